#include "NimChatRoom.h"

#include "NimKitInternal.h"

namespace nim {

using kit::Library;
using namespace nim_chatroom;

bool ChatRoom::Init(const std::string &appInstallDir, const std::string &jsonExtension)
{
    if (!kit::Load(Library::ChatRoom, appInstallDir))
        return false;
    auto init = kit::Function<nim_chatroom_init_func>(Library::ChatRoom, "nim_chatroom_init");
    return init && init(appInstallDir.c_str(), jsonExtension.c_str());
}

void ChatRoom::Cleanup(const std::string &jsonExtension)
{
    if (auto cleanup = kit::Function<nim_chatroom_cleanup_func>(Library::ChatRoom, "nim_chatroom_cleanup"))
        cleanup(jsonExtension.c_str());
    kit::Unload(Library::ChatRoom);
}

void ChatRoom::RegReceiveMsgCb(const ReceiveMsgCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_receive_msg_cb",
            [cb](const Json::Value &json) {
                if (!cb)
                    return;
                const int64_t roomId = json["room_id"].asInt64();
                ChatRoomMessage msg;
                msg.ParseFromJsonValue(json["msg"]);
                kit::Dispatch([cb, roomId, msg] { cb(roomId, msg); });
            },
            jsonExtension);
}

void ChatRoom::RegSendMsgAckCb(const SendMsgAckCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_send_msg_ack_cb",
            [cb](const Json::Value &json) {
                if (!cb)
                    return;
                const int64_t roomId = json["room_id"].asInt64();
                const int code = json["error_code"].asInt();
                ChatRoomMessage msg;
                msg.ParseFromJsonValue(json["msg"]);
                kit::Dispatch([cb, roomId, code, msg] { cb(roomId, code, msg); });
            },
            jsonExtension);
}

void ChatRoom::RegEnterCb(const EnterCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_enter_cb",
            [cb](const Json::Value &json) {
                if (!cb)
                    return;
                const int64_t roomId = json["room_id"].asInt64();
                const auto step = static_cast<NIMChatRoomEnterStep>(json["step"].asInt());
                const int code = json["error_code"].asInt();
                ChatRoomInfo info;
                info.ParseFromJsonValue(json["room_info"]);
                ChatRoomMemberInfo member;
                member.ParseFromJsonValue(json["member_info"]);
                kit::Dispatch([cb, roomId, step, code, info, member] { cb(roomId, step, code, info, member); });
            },
            jsonExtension);
}

void ChatRoom::RegExitCb(const ExitCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_exit_cb",
            [cb](const Json::Value &json) {
                if (!cb)
                    return;
                const int64_t roomId = json["room_id"].asInt64();
                const int code = json["error_code"].asInt();
                const auto reason = static_cast<NIMChatRoomExitReason>(json["exit_reason"].asInt());
                kit::Dispatch([cb, roomId, code, reason] { cb(roomId, code, reason); });
            },
            jsonExtension);
}

void ChatRoom::RegNotificationCb(const NotificationCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_receive_notification_cb",
            [cb](const Json::Value &json) {
                if (!cb)
                    return;
                const int64_t roomId = json["room_id"].asInt64();
                ChatRoomNotification notification;
                notification.ParseFromJsonValue(json["notification"]);
                kit::Dispatch([cb, roomId, notification] { cb(roomId, notification); });
            },
            jsonExtension);
}

void ChatRoom::RegLinkConditionCb(const LinkConditionCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_link_condition_cb",
            [cb](const Json::Value &json) {
                if (!cb)
                    return;
                const int64_t roomId = json["room_id"].asInt64();
                const auto condition = static_cast<NIMChatRoomLinkCondition>(json["link_condition"].asInt());
                kit::Dispatch([cb, roomId, condition] { cb(roomId, condition); });
            },
            jsonExtension);
}

void ChatRoom::UnregChatroomCb()
{
    kit::RemoveAll(Library::ChatRoom);
}

} // namespace nim
