#pragma once
// Chat-room types of the kit, as the chat-room SDK reports them.
#include "NimKitCore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Json {
class Value;
}

enum NIMChatRoomEnterStep : int {
    kNIMChatRoomEnterStepInit = 1,
    kNIMChatRoomEnterStepServerConnecting = 2,
    kNIMChatRoomEnterStepServerConnectOver = 3,
    kNIMChatRoomEnterStepRoomAuthing = 4,
    kNIMChatRoomEnterStepRoomAuthOver = 5,
};

enum NIMChatRoomExitReason : int {
    kNIMChatRoomExitReasonExit = 0, // left on request
    kNIMChatRoomExitReasonRoomInvalid = 1,
    kNIMChatRoomExitReasonKickByManager = 2,
    kNIMChatRoomExitReasonKickByMultiSpot = 3,
};

enum NIMChatRoomLinkCondition : int {
    kNIMChatRoomLinkConditionAlive = 0,
    kNIMChatRoomLinkConditionDeadAndRetry = 1,
    kNIMChatRoomLinkConditionDead = 2,
};

// Room message types the kit builds (others pass through as numbers).
enum NIMChatRoomMsgType : int {
    kNIMChatRoomMsgTypeText = 0,
    kNIMChatRoomMsgTypeCustom = 100,
};

namespace nim_chatroom {

// How the service treats a room message; written into the message JSON.
struct ChatRoomMessageSetting {
    bool resendFlag = false;        // "resend_flag" (0 or 1)
    std::string ext;                // "ext"
    bool antiSpamEnable = false;    // "anti_spam_enable" (0 or 1)
    std::string antiSpamContent;    // "anti_spam_content"
    std::string antiSpamBizId;      // "anti_spam_business_id", only when not empty
    bool historySave = true;        // "history_save" (0 or 1)
    int antiSpamUsingYidun = 1;     // "anti_spam_using_yidun"
    std::string yidunAntiCheating;  // "yidun_anti_cheating", only when not empty
    std::string envConfig;          // "env_config", only when not empty

    // Adds the setting's members to message.
    void ToJsonValue(Json::Value &message) const;
    void ParseFromJsonValue(const Json::Value &message);
};

struct ChatRoomMessage {
    int64_t roomId = 0;
    std::string fromId;
    std::string fromNick;
    int64_t timetag = 0;
    int msgType = 0;
    std::string msgAttach;
    std::string clientMsgId;
    std::string localResPath;
    std::string resId;
    std::string body;
    std::string thirdPartyCallbackExt;
    int msgSubType = 0;
    ChatRoomMessageSetting msgSetting;

    void ParseFromJsonValue(const Json::Value &json);
};

// What a member shows of itself in the room; ext and notifyExt are JSON texts.
struct ChatRoomEnterInfo {
    std::string nick;      // "nick"
    std::string avatar;    // "avatar"
    std::string ext;       // "ext"
    std::string notifyExt; // "notify_ext"

    std::string ToJsonString() const;
};

struct ChatRoomInfo {
    int64_t id = 0;
    std::string name;

    void ParseFromJsonValue(const Json::Value &json);
};

struct ChatRoomMemberInfo {
    int64_t roomId = 0;
    std::string accountId;
    std::string nick;

    void ParseFromJsonValue(const Json::Value &json);
};

struct ChatRoomNotification {
    int id = 0;
    std::string ext;
    std::string operatorId;
    std::string operatorNick;
    std::vector<std::string> targetNicks;
    std::vector<std::string> targetIds;
    int64_t muteDuration = 0;
    bool muted = false;
    bool tempMuted = false;
    std::string queueChange;

    void ParseFromJsonValue(const Json::Value &json);
};

} // namespace nim_chatroom
