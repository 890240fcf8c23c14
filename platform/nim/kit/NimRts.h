#pragma once
// nim::Rts: real-time data sessions (the games' conferences) of libnim.
#include "NimKitCore.h"

#include <cstdint>
#include <string>

enum NIMRtsChannelType : int {
    kNIMRtsChannelTypeNone = 0,
    kNIMRtsChannelTypeTcp = 1,
};

namespace nim {

class Rts
{
public:
    using CreateConfCallback = std::function<void(int code)>;
    using JoinConfCallback = std::function<void(int code, const std::string &sessionId, int64_t channelId,
                                                const std::string &customInfo)>;

    // Creates the conference name; cb gets 200, or 417 when it exists already.
    static void CreateConf(const std::string &name, const std::string &customInfo, const CreateConfCallback &cb,
                           const std::string &jsonExtension = "");
    // Joins the conference name under sessionId (record: the service keeps a recording).
    static void JoinConf(const std::string &name, const std::string &sessionId, bool record,
                         const JoinConfCallback &cb, const std::string &jsonExtension = "");
    // Sends data (any bytes) into the session; there is no answer.
    static void SendData(const std::string &sessionId, int channelType, const std::string &data,
                         const std::string &jsonExtension = "");
};

} // namespace nim
