#pragma once
// nim::Session: the recent sessions (one per peer) and their unread counts.
#include "NimTalkTypes.h"

namespace nim {

// A session placed on top of the list ("stick_top_info").
struct StickTopInfo {
    bool top = false;       // "top"
    std::string ext;        // "ext"
    int64_t createTime = 0; // "create_time"
    int64_t updateTime = 0; // "update_time"
};

// A recent session with its latest message; its JSON form has the member
// beside each field.
struct SessionData {
    std::string id;                 // "id": the peer's account
    int type = kNIMSessionTypeP2P;  // "type"
    int unreadCount = 0;            // "unread_counts"
    int command = 0;                // "command": the change that reported it (0: added or updated)
    std::string msgId;              // "msg_client_id"
    std::string msgSenderAccid;     // "msg_from_account"
    int64_t msgTimetag = 0;         // "msg_time"
    int msgType = 0;                // "msg_type"
    std::string msgContent;         // "msg_body"
    std::string msgAttach;          // "msg_attach"
    int msgStatus = 0;              // "msg_status"
    int msgSubStatus = 0;           // "msg_sub_status"
    bool lastUpdatedMsg = false;    // "last_updated_msg"
    bool placedOnTop = false;       // "top"
    std::string extendData;         // "extend_data"
    bool isRobotSession = false;    // "robot_session"
    StickTopInfo stickTopInfo;      // "stick_top_info"

    Json::Value ToJsonValue() const;
    void ParseFromJsonValue(const Json::Value &json);
};

struct SessionDataList {
    int count = 0;
    int unreadCount = 0; // over all sessions
    std::vector<SessionData> sessions;
};

class Session
{
public:
    using QuerySessionListCallback = std::function<void(int rescode, const SessionDataList &)>;
    using SetUnreadCountZeroCallback = std::function<void(NIMResCode, const SessionData &, int totalUnreadCounts)>;

    // Every recent session, the latest first. False when the SDK does not have the call.
    static bool QueryAllRecentSessionAsync(const QuerySessionListCallback &cb, const std::string &jsonExtension = "");
    static bool SetUnreadCountZeroAsync(NIMSessionType toType, const std::string &id,
                                        const SetUnreadCountZeroCallback &cb, const std::string &jsonExtension = "");
};

} // namespace nim
