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

    // Sends a message JSON (sending form); the acknowledgement arrives through
    // the callback of RegSendMsgCb. The kit reports no upload progress.
    static void SendMsg(const std::string &jsonMsg, const std::string &jsonExtension = "");

    // Message JSONs of the sending form for SendMsg.
    static std::string CreateTextMessage(const std::string &receiverId, NIMSessionType sessionType,
                                         const std::string &clientMsgId, const std::string &content,
                                         const MessageSetting &msgSetting, int64_t timetag = 0,
                                         int32_t subType = 0);
    static std::string CreateImageMessage(const std::string &receiverId, NIMSessionType sessionType,
                                          const std::string &clientMsgId, const IMImage &image,
                                          const std::string &filePath, const MessageSetting &msgSetting,
                                          int64_t timetag = 0, int32_t subType = 0);

    // Reads a message JSON; false (msg untouched) when it is not a JSON object.
    static bool ParseIMMessage(const std::string &jsonMsg, IMMessage &msg);
};

} // namespace nim
