#pragma once
// One-to-one message types of the kit, as the SDK reports them, and their
// JSON forms (the message JSON, the message and system-message settings).
#include "NimKitCore.h"

#include <cstdint>
#include <json/json.h>
#include <string>
#include <vector>

enum NIMSessionType : int {
    kNIMSessionTypeP2P = 0,
    kNIMSessionTypeTeam = 1,
};

enum NIMMessageType : int {
    kNIMMessageTypeText = 0,
    kNIMMessageTypeImage = 1,
    kNIMMessageTypeCustom = 100,
};

// How a received message reached the client (the "feature" of a report).
enum NIMMessageFeature : int {
    kNIMMessageFeatureDefault = 0,    // delivered live
    kNIMMessageFeatureLeaveMsg = 1,   // kept for an offline client
    kNIMMessageFeatureRoamMsg = 2,    // roamed from the service
    kNIMMessageFeatureSyncMsg = 3,    // sent by this account on another device
    kNIMMessageFeatureCustomized = 4, // sent through the service's interface
};

// Local status of a message ("log_status").
enum NIMMsgLogStatus : int {
    kNIMMsgLogStatusNone = 0,
    kNIMMsgLogStatusUnread = 1,
    kNIMMsgLogStatusRead = 2,
    kNIMMsgLogStatusDeleted = 3,
    kNIMMsgLogStatusSending = 4,
    kNIMMsgLogStatusSendFailed = 5,
    kNIMMsgLogStatusSent = 6,
    kNIMMsgLogStatusReceipt = 7, // the peer has read it
};

namespace nim {

// A setting that may be left unset: only set ones are written.
enum BoolStatus : int {
    BS_NOT_INIT = -1,
    BS_FALSE = 0,
    BS_TRUE = 1,
};

// Acknowledgement of a sent one-to-one message.
struct SendMessageArc {
    std::string talkId;
    std::string msgId; // client message id
    NIMResCode resCode = kNIMResSuccess;
    int64_t msgTimetag = 0;

    void ParseFromJsonValue(const Json::Value &json);
};

// Settings of a message. Written into the message JSON under the key beside
// each member, integers only when set, texts and JSON values only when not
// empty; the JSON values are written as compact JSON texts.
struct MessageSetting {
    BoolStatus resendFlag = BS_NOT_INIT;            // "resend_flag"
    BoolStatus serverHistorySaved = BS_NOT_INIT;    // "cloud_history"
    BoolStatus roamingFlag = BS_NOT_INIT;           // "roam_msg"
    BoolStatus selfSyncFlag = BS_NOT_INIT;          // "sync_msg"
    BoolStatus needPushBadge = BS_NOT_INIT;         // "push_need_badge"
    BoolStatus needPush = BS_NOT_INIT;              // "push_enable"
    BoolStatus pushNeedPrefix = BS_NOT_INIT;        // "push_prefix"
    BoolStatus routable = BS_NOT_INIT;              // "routable_msg"
    BoolStatus needOffline = BS_NOT_INIT;           // "offline_msg"
    Json::Value pushPayload;                        // "push_payload"
    std::string pushContent;                        // "push_content"
    Json::Value serverExt;                          // "server_ext"
    std::string localExt;                           // "local_ext"
    BoolStatus isForcePush = BS_NOT_INIT;           // "is_force_push"
    std::string forcePushContent;                   // "force_push_content"
    std::vector<std::string> forcePushIdsList;      // "force_push_list" (a JSON array as text)
    BoolStatus antiSpamEnable = BS_NOT_INIT;        // "anti_spam_enable"
    std::string antiSpamContent;                    // "anti_spam_content"
    std::string antiSpamBizId;                      // "anti_spam_business_id"
    BoolStatus antiSpamUsingYidun = BS_NOT_INIT;    // "anti_spam_using_yidun"
    BoolStatus clientAntiSpamHitting = BS_NOT_INIT; // "client_anti_spam_hitting"
    BoolStatus teamMsgNeedAck = BS_NOT_INIT;        // "team_msg_ack"
    BoolStatus teamMsgAckSent = BS_NOT_INIT;        // "team_msg_ack_sent"
    int teamMsgUnreadCount = -1;                    // "team_msg_unread_count" (-1: unset)
    BoolStatus isUpdateSession = BS_NOT_INIT;       // "is_update_session"
    std::string yidunAntiCheating;                  // "yidun_anti_cheating"
    std::string envConfig;                          // "env_config"

    // Adds the set members to a message JSON object.
    void ToJsonValue(Json::Value &message) const;
    void ParseMessageSetting(const Json::Value &message);
};

// A reply or thread a message belongs to ("thread_info").
struct IMMessageThreadInfo {
    std::string replyMsgFromAccount;  // "reply_msg_from_account"
    std::string replyMsgToAccount;    // "replymsg_to_account"
    uint64_t replyMsgTime = 0;        // "reply_msg_time"
    uint64_t replyMsgIdServer = 0;    // "reply_msg_id_server"
    std::string replyMsgIdClient;     // "reply_msg_id_client"
    std::string threadMsgFromAccount; // "thread_msg_from_account"
    std::string threadMsgToAccount;   // "thread_msg_to_account"
    uint64_t threadMsgTime = 0;       // "thread_msg_time"
    uint64_t threadMsgIdServer = 0;   // "thread_msg_id_server"
    std::string threadMsgIdClient;    // "thread_msg_id_client"
    int deleted = 0;                  // "deleted"
};

// A one-to-one message. feature is the SDK's message-feature value of the
// report that brought it; it is not part of the message JSON.
struct IMMessage {
    int feature = kNIMMessageFeatureDefault;
    int sessionType = kNIMSessionTypeP2P; // "to_type"
    std::string receiverAccid;            // "to_accid"
    std::string senderAccid;              // "from_id"
    int64_t timetag = 0;                  // "time" (ms)
    int type = kNIMMessageTypeText;       // "msg_type"
    std::string content;                  // "msg_body"
    std::string attach;                   // "msg_attach"
    std::string clientMsgId;              // "client_msg_id"
    std::string localResPath;             // "local_res_path"
    std::string localTalkId;              // "talk_id"
    std::string localResId;               // "res_id"
    int status = kNIMMsgLogStatusNone;    // "log_status"
    int subStatus = 0;                    // "log_sub_status"
    int subType = 0;                      // "msg_sub_type"
    int readonlySenderClientType = 0;     // "from_client_type"
    std::string readonlySenderDeviceId;   // "from_device_id"
    std::string readonlySenderNickname;   // "from_nick"
    int64_t readonlyServerId = 0;         // "server_msg_id"
    std::string thirdPartyCallbackExt;    // "third_party_callback_ext"
    IMMessageThreadInfo threadInfo;       // "thread_info"
    MessageSetting msgSetting;

    // The message JSON. The sending form (useToSend) leaves out what only the
    // service fills in: "from_client_type", "from_device_id", "from_nick",
    // "server_msg_id" and "third_party_callback_ext".
    Json::Value ToJsonValue(bool useToSend) const;
    std::string ToJsonString(bool useToSend) const;
    // Reads a message JSON; members that are missing or of another type keep
    // their defaults.
    void ParseFromJsonValue(const Json::Value &json);
};

// The description of an image message's picture (its attachment).
struct IMImage {
    std::string md5;           // "md5"
    int64_t size = 0;          // "size"
    int width = 0;             // "w"
    int height = 0;            // "h"
    std::string url;           // "url"
    std::string displayName;   // "name"
    std::string fileExtension; // "ext"
    std::string uploadTag;     // "upload_tag": the storage scene of the upload

    std::string ToJsonString() const;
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

// Settings of a system message, written like MessageSetting's.
struct SysMessageSetting {
    BoolStatus needPushBadge = BS_NOT_INIT;  // "push_need_badge"
    BoolStatus needPush = BS_NOT_INIT;       // "push_enable"
    BoolStatus pushNeedPrefix = BS_NOT_INIT; // "push_prefix"
    BoolStatus needOffline = BS_NOT_INIT;    // "custom_save_flag"
    Json::Value pushPayload;                 // "push_payload"
    std::string pushContent;                 // "custom_apns_text"
    BoolStatus antiSpamEnable = BS_NOT_INIT; // "anti_spam_enable"
    std::string antiSpamContent;             // "anti_spam_content"
    std::string envConfig;                   // "env_config"

    void ToJsonValue(Json::Value &message) const;
    void ParseSetting(const Json::Value &message);
};

struct SysMessage {
    std::string receiverAccid; // "to_account"
    std::string senderAccid;   // "from_account"
    int type = 0;              // "msg_type"
    std::string attach;        // "attach"
    std::string content;       // "msg"
    std::string clientMsgId;   // "client_msg_id"
    int64_t timetag = 0;       // "msg_time"
    int64_t id = 0;            // "msg_id"
    int status = 0;            // "log_status"
    SysMessageSetting msgSetting;

    void ParseFromJsonValue(const Json::Value &json);
};

} // namespace nim
