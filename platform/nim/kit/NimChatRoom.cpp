/*
 * Binds ChatRoom to the chat-room shared library: each call looks up its SDK entry point by name
 * through kit::Function and, when that lookup fails, returns false or does nothing. Init loads the
 * library, so every other call depends on it, and Cleanup stops the SDK before unloading it. Each
 * global event is registered through kit::RegisterGlobal together with a lambda that turns the
 * SDK's JSON report into the callback's arguments. The enter, exit and link-condition lambdas
 * return an empty optional instead of arguments when their key number is unusable. KickMemberAsync
 * stores its callback for a single answer and passes the stored key to the SDK as user data.
 */
#include "NimChatRoom.h"

#include "NimJsonFields.h"
#include "NimKitInternal.h"
#include "../abi/NimChatRoomApi.h"

#include <cstdio>
#include <optional>

namespace nim {

using kit::Library;
using namespace nim_chatroom;

bool ChatRoom::Init(const std::string &appInstallDir, const std::string &jsonExtension)
{
    // If the load fails (file missing or dlopen refused it), false is returned before any symbol
    // is looked up.
    if (!kit::Load(Library::ChatRoom, appInstallDir))
        return false;
    auto init = kit::Function<nim_chatroom_init_func>(Library::ChatRoom, "nim_chatroom_init");
    // The pointer is tested first, so a library without nim_chatroom_init yields false instead of
    // a call through null.
    return init && init(appInstallDir.c_str(), jsonExtension.c_str());
}

void ChatRoom::Cleanup(const std::string &jsonExtension)
{
    // This runs before Unload because the function pointer points into the loaded library. After
    // dlclose it could dangle.
    if (auto cleanup = kit::Function<nim_chatroom_cleanup_func>(Library::ChatRoom, "nim_chatroom_cleanup"))
        cleanup(jsonExtension.c_str());
    // Unload runs even when nim_chatroom_cleanup was not found, so the handle is released either
    // way.
    kit::Unload(Library::ChatRoom);
}

namespace {

// What the service reports is read defensively: a member that is missing or
// of another type reads as its default (a room id that is not a 64-bit
// integer as 0, a message that is not an object as an empty message).
int64_t roomIdOf(const Json::Value &json)
{
    // A boolean member also reads as an integer here: true gives room id 1.
    return kit::field::Int64(json, "room_id");
}

int codeOf(const Json::Value &json)
{
    return kit::field::Int(json, "error_code");
}

ChatRoomMessage messageOf(const Json::Value &json)
{
    ChatRoomMessage msg;
    msg.ParseFromJsonValue(kit::field::Member(json, "msg"));
    return msg;
}

// The number an event is about (an enter step, an exit reason, a link
// condition). Without it the event means nothing, and guessing a value (0 is
// "left on request", "alive") would report something that did not happen: it
// is dropped with a log line.
std::optional<int> required(const Json::Value &json, const char *key, const char *event)
{
    // Unlike kit::field::Int, a boolean is not accepted, so a "step" of true never turns into step
    // 1.
    const Json::Value &value = kit::field::Member(json, key);
    if (value.isInt())
        return value.asInt();
    std::printf("nim_chatroom: %s report without a usable \"%s\" dropped\n", event, key);
    // Flushed at once so the line shows up even when stdout is buffered.
    std::fflush(stdout);
    return std::nullopt;
}

} // namespace

void ChatRoom::RegReceiveMsgCb(const ReceiveMsgCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_receive_msg_cb", cb,
            [](const Json::Value &json) { return std::make_tuple(roomIdOf(json), messageOf(json)); },
            jsonExtension);
}

void ChatRoom::RegSendMsgAckCb(const SendMsgAckCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_send_msg_ack_cb", cb,
            [](const Json::Value &json) {
                return std::make_tuple(roomIdOf(json), codeOf(json), messageOf(json));
            },
            jsonExtension);
}

void ChatRoom::RegEnterCb(const EnterCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_enter_cb", cb,
            [](const Json::Value &json) {
                using Args = std::tuple<int64_t, NIMChatRoomEnterStep, int, ChatRoomInfo, ChatRoomMemberInfo>;
                // A report without a usable step produces no callback, only the log line from
                // required.
                const std::optional<int> step = required(json, "step", "enter");
                if (!step)
                    return std::optional<Args>();
                // A missing or non-object "room_info" leaves info at its defaults, id 0 and an
                // empty name. The same holds for the member below.
                ChatRoomInfo info;
                info.ParseFromJsonValue(kit::field::Member(json, "room_info"));
                ChatRoomMemberInfo member;
                member.ParseFromJsonValue(kit::field::Member(json, "member_info"));
                // The step is cast as received: an int that matches none of the listed steps
                // reaches the callback with its number unchanged.
                return std::optional<Args>(Args(roomIdOf(json), static_cast<NIMChatRoomEnterStep>(*step),
                                                codeOf(json), info, member));
            },
            jsonExtension);
}

void ChatRoom::RegExitCb(const ExitCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_exit_cb", cb,
            [](const Json::Value &json) {
                using Args = std::tuple<int64_t, int, NIMChatRoomExitReason>;
                // The reason is required because its default, 0, would read as "left on request"
                // for a report that never said so.
                const std::optional<int> reason = required(json, "exit_reason", "exit");
                if (!reason)
                    return std::optional<Args>();
                return std::optional<Args>(
                        Args(roomIdOf(json), codeOf(json), static_cast<NIMChatRoomExitReason>(*reason)));
            },
            jsonExtension);
}

void ChatRoom::RegNotificationCb(const NotificationCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_receive_notification_cb", cb,
            [](const Json::Value &json) {
                ChatRoomNotification notification;
                // A notification has no required number; a missing "notification" object gives id
                // 0 and empty lists.
                notification.ParseFromJsonValue(kit::field::Member(json, "notification"));
                return std::make_tuple(roomIdOf(json), notification);
            },
            jsonExtension);
}

void ChatRoom::RegLinkConditionCb(const LinkConditionCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::ChatRoom, "nim_chatroom_reg_link_condition_cb", cb,
            [](const Json::Value &json) {
                using Args = std::tuple<int64_t, NIMChatRoomLinkCondition>;
                // Dropping the event is needed here because 0 would read as "alive".
                const std::optional<int> condition = required(json, "link_condition", "link condition");
                if (!condition)
                    return std::optional<Args>();
                return std::optional<Args>(Args(roomIdOf(json), static_cast<NIMChatRoomLinkCondition>(*condition)));
            },
            jsonExtension);
}

void ChatRoom::UnregChatroomCb()
{
    // RemoveAll drops every ChatRoom entry, both global and per-call. Later SDK reports carrying
    // their keys find nothing in the trampoline and are ignored.
    kit::RemoveAll(Library::ChatRoom);
}

bool ChatRoom::Enter(int64_t roomId, const std::string &requestEnterData, const ChatRoomEnterInfo &info,
                     const std::string &jsonExtension)
{
    auto enter = kit::Function<nim_chatroom_enter_func>(Library::ChatRoom, "nim_chatroom_enter");
    // The result is false when the symbol is missing or when the SDK's enter call returns false.
    // The info is passed as a JSON text with all four keys.
    return enter && enter(roomId, requestEnterData.c_str(), info.ToJsonString().c_str(), jsonExtension.c_str());
}

void ChatRoom::Exit(int64_t roomId, const std::string &jsonExtension)
{
    if (auto exit = kit::Function<nim_chatroom_exit_func>(Library::ChatRoom, "nim_chatroom_exit"))
        exit(roomId, jsonExtension.c_str());
}

void ChatRoom::SendMsg(int64_t roomId, const std::string &msg, const std::string &jsonExtension)
{
    if (auto send = kit::Function<nim_chatroom_send_msg_func>(Library::ChatRoom, "nim_chatroom_send_msg"))
        send(roomId, msg.c_str(), jsonExtension.c_str());
}

std::string ChatRoom::CreateRoomMessage(NIMChatRoomMsgType type, const std::string &clientMsgId,
                                        const std::string &attach, const std::string &body,
                                        const ChatRoomMessageSetting &setting, int64_t timetag, int32_t subType)
{
    // The setting's keys are added to this same object, so they sit at the top level beside
    // "msg_type". For a text message with timetag 0 this gives "msg_type":0, "time":0,
    // "resend_flag":0, "history_save":1 and "anti_spam_using_yidun":1 with default settings.
    Json::Value msg(Json::objectValue);
    msg["msg_type"] = static_cast<int>(type);
    msg["client_msg_id"] = clientMsgId;
    msg["msg_attach"] = attach;
    msg["body"] = body;
    // Json::Int64 picks the 64-bit constructor for timetag.
    msg["time"] = Json::Int64(timetag);
    msg["msg_sub_type"] = subType;
    setting.ToJsonValue(msg);
    return kit::WriteJson(msg);
}

void ChatRoom::KickMemberAsync(int64_t roomId, const std::string &id, const std::string &notifyExt,
                               const KickMemberCallback &cb, const std::string &jsonExtension)
{
    auto kick = kit::Function<nim_chatroom_kick_member_async_func>(Library::ChatRoom,
                                                                   "nim_chatroom_kick_member_async");
    // Returning before StoreCall means nothing is stored, and cb is never called.
    if (!kick)
        return;
    // Lifetime::Once makes the trampoline erase this entry on the first report, so cb runs at most
    // once.
    const void *userData = kit::StoreCall(
            Library::ChatRoom, cb,
            [](const Json::Value &json) {
                return std::make_tuple(kit::field::Int64(json, "room_id"), kit::field::Int(json, "error_code"));
            },
            kit::Lifetime::Once);
    // The same key goes to the SDK twice: as the data given to the trampoline and as the user data
    // argument.
    kick(roomId, id.c_str(), notifyExt.c_str(), jsonExtension.c_str(), kit::TrampolineFor(userData), userData);
}

} // namespace nim
