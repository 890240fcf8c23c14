#pragma once
// nim::ChatRoom: start and stop of the chat-room SDK (libnim_chatroom) and its
// global callbacks.
#include "NimChatRoomTypes.h"

namespace nim {

class ChatRoom
{
public:
    using ReceiveMsgCallback = std::function<void(int64_t roomId, const nim_chatroom::ChatRoomMessage &)>;
    using SendMsgAckCallback =
            std::function<void(int64_t roomId, int errorCode, const nim_chatroom::ChatRoomMessage &)>;
    using EnterCallback =
            std::function<void(int64_t roomId, NIMChatRoomEnterStep step, int errorCode,
                               const nim_chatroom::ChatRoomInfo &, const nim_chatroom::ChatRoomMemberInfo &)>;
    using ExitCallback = std::function<void(int64_t roomId, int errorCode, NIMChatRoomExitReason)>;
    using NotificationCallback = std::function<void(int64_t roomId, const nim_chatroom::ChatRoomNotification &)>;
    using LinkConditionCallback = std::function<void(int64_t roomId, NIMChatRoomLinkCondition)>;

    // Loads libnim_chatroom (from appInstallDir, or by bare name when it is
    // empty) and starts the chat-room SDK; true when it started.
    static bool Init(const std::string &appInstallDir, const std::string &jsonExtension = "");
    // Stops the chat-room SDK (returns when it has stopped) and unloads it.
    static void Cleanup(const std::string &jsonExtension = "");

    static void RegReceiveMsgCb(const ReceiveMsgCallback &cb, const std::string &jsonExtension = "");
    static void RegSendMsgAckCb(const SendMsgAckCallback &cb, const std::string &jsonExtension = "");
    static void RegEnterCb(const EnterCallback &cb, const std::string &jsonExtension = "");
    static void RegExitCb(const ExitCallback &cb, const std::string &jsonExtension = "");
    static void RegNotificationCb(const NotificationCallback &cb, const std::string &jsonExtension = "");
    static void RegLinkConditionCb(const LinkConditionCallback &cb, const std::string &jsonExtension = "");

    // Forgets every callback the kit keeps for libnim_chatroom.
    static void UnregChatroomCb();
};

} // namespace nim
