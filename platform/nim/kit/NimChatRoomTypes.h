#pragma once
// Chat-room types of the kit, as the chat-room SDK reports them.
#include "NimKitCore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Json {
class Value;
}

enum NIMChatRoomEnterStep {
    kNIMChatRoomEnterStepInit = 1,
    kNIMChatRoomEnterStepServerConnecting = 2,
    kNIMChatRoomEnterStepServerConnectOver = 3,
    kNIMChatRoomEnterStepRoomAuthing = 4,
    kNIMChatRoomEnterStepRoomAuthOver = 5,
};

enum NIMChatRoomExitReason {
    kNIMChatRoomExitReasonExit = 0, // left on request
    kNIMChatRoomExitReasonRoomInvalid = 1,
    kNIMChatRoomExitReasonKickByManager = 2,
    kNIMChatRoomExitReasonKickByMultiSpot = 3,
};

enum NIMChatRoomLinkCondition {
    kNIMChatRoomLinkConditionAlive = 0,
    kNIMChatRoomLinkConditionDeadAndRetry = 1,
    kNIMChatRoomLinkConditionDead = 2,
};

namespace nim_chatroom {

struct ChatRoomMessage {
    int64_t roomId = 0;
    int msgType = 0;
    std::string msgAttach;
    std::string clientMsgId;
    std::string body;

    void ParseFromJsonValue(const Json::Value &json);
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
    std::vector<std::string> targetIds;

    void ParseFromJsonValue(const Json::Value &json);
};

} // namespace nim_chatroom
