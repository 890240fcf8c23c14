#pragma once
// nim::Talk: one-to-one messages.
#include "NimTalkTypes.h"

namespace nim {

class Talk
{
public:
    using SendMsgAckCallback = std::function<void(const SendMessageArc &)>;
    using ReceiveMsgCallback = std::function<void(const IMMessage &)>;

    static void RegSendMsgCb(const SendMsgAckCallback &cb, const std::string &jsonExtension = "");
    static void RegReceiveCb(const ReceiveMsgCallback &cb, const std::string &jsonExtension = "");
};

} // namespace nim
