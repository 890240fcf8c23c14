#pragma once
// nim::MsgLog: the local message history.
#include "NimTalkTypes.h"

namespace nim {

class MsgLog
{
public:
    using MessageStatusChangedCallback = std::function<void(const MessageStatusChangedResult &)>;

    static void RegMessageStatusChangedCb(const MessageStatusChangedCallback &cb,
                                          const std::string &jsonExtension = "");
};

} // namespace nim
