#include "NimChatRoomTypes.h"

#include "NimKitInternal.h"

namespace nim_chatroom {

void ChatRoomMessage::ParseFromJsonValue(const Json::Value &json)
{
    roomId = json["room_id"].asInt64();
    msgType = json["msg_type"].asInt();
    msgAttach = json["msg_attach"].asString();
    clientMsgId = json["client_msg_id"].asString();
    body = json["body"].asString();
}

void ChatRoomInfo::ParseFromJsonValue(const Json::Value &json)
{
    id = json["id"].asInt64();
    name = json["name"].asString();
}

void ChatRoomMemberInfo::ParseFromJsonValue(const Json::Value &json)
{
    roomId = json["room_id"].asInt64();
    accountId = json["account_id"].asString();
    nick = json["nick"].asString();
}

void ChatRoomNotification::ParseFromJsonValue(const Json::Value &json)
{
    id = json["id"].asInt();
    ext = json["ext"].asString();
    operatorId = json["operator"].asString();
    targetIds.clear();
    for (const Json::Value &target : json["target"])
        targetIds.push_back(target.asString());
}

} // namespace nim_chatroom
