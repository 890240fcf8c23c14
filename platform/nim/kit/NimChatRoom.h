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
    using KickMemberCallback = std::function<void(int64_t roomId, int errorCode)>;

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

    // Enters roomId with the token of nim::PluginIn::ChatRoomRequestEnterAsync
    // (requestEnterData); the progress arrives through RegEnterCb's callback.
    // False when the SDK refused the call at once.
    static bool Enter(int64_t roomId, const std::string &requestEnterData,
                      const nim_chatroom::ChatRoomEnterInfo &info = {}, const std::string &jsonExtension = "");
    // Leaves roomId; the end arrives through RegExitCb's callback.
    static void Exit(int64_t roomId, const std::string &jsonExtension = "");
    // Sends a message built by CreateRoomMessage; the acknowledgement arrives
    // through RegSendMsgAckCb's callback.
    static void SendMsg(int64_t roomId, const std::string &msg, const std::string &jsonExtension = "");
    // The JSON of a room message to send.
    static std::string CreateRoomMessage(NIMChatRoomMsgType type, const std::string &clientMsgId,
                                         const std::string &attach, const std::string &body,
                                         const nim_chatroom::ChatRoomMessageSetting &setting, int64_t timetag = 0,
                                         int32_t subType = 0);
    // Removes the member id from roomId; cb (when set) gets the SDK's answer.
    static void KickMemberAsync(int64_t roomId, const std::string &id, const std::string &notifyExt,
                                const KickMemberCallback &cb, const std::string &jsonExtension = "");
};

} // namespace nim
