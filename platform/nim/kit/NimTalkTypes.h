#pragma once
// One-to-one message types of the kit, as the SDK reports them.
#include "NimKitCore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace nim {

// Acknowledgement of a sent one-to-one message.
struct SendMessageArc {
    std::string talkId;
    std::string msgId; // client message id
    NIMResCode resCode = kNIMResSuccess;
    int64_t msgTimetag = 0;

    void ParseFromJsonValue(const Json::Value &json);
};

// A one-to-one message; feature is the SDK's message-feature value of the report.
struct IMMessage {
    int feature = 0;
    int sessionType = 0;
    std::string receiverAccid;
    std::string senderAccid;
    int64_t timetag = 0;
    int type = 0;
    std::string content;
    std::string attach;
    std::string clientMsgId;

    // Reads the message members of a message JSON ("to_accid", "from_id", ...).
    void ParseFromJsonValue(const Json::Value &json);
};

struct MessageStatusChanged {
    int status = 0;
    std::string talkId;
    int64_t msgTimetag = 0;
};

struct MessageStatusChangedResult {
    NIMResCode resCode = kNIMResSuccess;
    std::vector<MessageStatusChanged> results;

    void ParseFromJsonValue(const Json::Value &json);
};

struct SysMessage {
    std::string receiverAccid;
    std::string senderAccid;
    int type = 0;
    std::string attach;
    std::string content;
    std::string clientMsgId;
    int64_t timetag = 0;
    int64_t id = 0;
    int status = 0;

    void ParseFromJsonValue(const Json::Value &json);
};

} // namespace nim
