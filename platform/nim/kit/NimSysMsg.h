/*
 * Declares the registration of the one global callback that delivers system messages.
 */
#pragma once
// nim::SystemMsg: system messages.
#include "NimTalkTypes.h"

namespace nim {

class SystemMsg
{
public:
    using ReceiveSysmsgCallback = std::function<void(const SysMessage &)>;

    static void RegSysmsgCb(const ReceiveSysmsgCallback &cb, const std::string &jsonExtension = "");
};

} // namespace nim
