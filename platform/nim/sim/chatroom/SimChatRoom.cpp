// libnim_chatroom: start and stop, the chat room's global callbacks, entering,
// leaving, messages and members.
#include "../SimCore.h"

using namespace sim;

// Records the arguments, with null pointers recorded as text through Text, and then starts the
// chat room's lanes. The result is Start's, so it is false when the library is told to fail.
// Because the call is recorded first, a failed init still shows in nimsim_calls.
NIMSIM_NATIVE bool nim_chatroom_init(const char *app_install_dir, const char *json_extension)
{
    Json::Value args(Json::objectValue);
    args["app_install_dir"] = Text(app_install_dir);
    args["json_extension"] = Text(json_extension);
    Record("nim_chatroom_init", args);
    return Start(Lib::ChatRoom);
}

// Recording comes before Stop. After Stop, the chat room's earlier registrations and held answers
// are gone, so a new init must register its callbacks again.
NIMSIM_NATIVE void nim_chatroom_cleanup(const char *json_extension)
{
    Json::Value args(Json::objectValue);
    args["json_extension"] = Text(json_extension);
    Record("nim_chatroom_cleanup", args);
    Stop(Lib::ChatRoom);
}

// Each expansion exports a function named after its first argument. That name, as text, becomes
// the registration name, and event is the name that CallGlobal and nimsim_deliver later look up.
#define NIMSIM_CHATROOM_REG(name, event)                                                                       \
    NIMSIM_NATIVE void name(const char *json_extension, nim_json_cb_func cb, const void *user_data)             \
    {                                                                                                          \
        RegisterGlobal(Lib::ChatRoom, #name, event, json_extension, cb, user_data);                            \
    }

NIMSIM_CHATROOM_REG(nim_chatroom_reg_receive_msg_cb, "chatroom_receive_msg")
NIMSIM_CHATROOM_REG(nim_chatroom_reg_send_msg_ack_cb, "chatroom_send_msg_ack")
NIMSIM_CHATROOM_REG(nim_chatroom_reg_enter_cb, "chatroom_enter")
NIMSIM_CHATROOM_REG(nim_chatroom_reg_exit_cb, "chatroom_exit")
NIMSIM_CHATROOM_REG(nim_chatroom_reg_receive_notification_cb, "chatroom_notification")
NIMSIM_CHATROOM_REG(nim_chatroom_reg_link_condition_cb, "chatroom_link_condition")

// ---- entering, leaving, messages, members -------------------------------------

namespace {

// The room id is stored as Json::Int64, so ids above the 32-bit range keep their full value in
// every event built on this object.
Json::Value roomEvent(int64_t roomId)
{
    Json::Value json(Json::objectValue);
    json["room_id"] = Json::Int64(roomId);
    return json;
}

} // namespace

// Answers with the enter steps on the enter callback: the script of
// "nim_chatroom_enter" ([{"step": int, "error_code": int}, ...]) or steps 1 to
// 4 with 200 and step 5 with the op's code.
NIMSIM_NATIVE bool nim_chatroom_enter(int64_t room_id, const char *request_enter_data, const char *enter_info,
                                      const char *json_extension)
{
    Json::Value args(Json::objectValue);
    args["room_id"] = Json::Int64(room_id);
    args["request_enter_data"] = Text(request_enter_data);
    args["enter_info"] = Parse(enter_info);
    args["json_extension"] = Text(json_extension);
    Record("nim_chatroom_enter", args);

    // The script is read at call time and captured by value, so a script set after this call does
    // not change this answer.
    const Json::Value script = Script("nim_chatroom_enter");
    Answer(Lib::ChatRoom, "nim_chatroom_enter", 200, [room_id, script](int code) {
        Json::Value steps = script;
        // Without an array script, five reports are built. For example, with the op's code set to
        // 408, the callback sees steps 1 to 4 with 200 and then step 5 with 408.
        if (!steps.isArray()) {
            steps = Json::Value(Json::arrayValue);
            for (int step = 1; step <= 5; ++step) {
                Json::Value report(Json::objectValue);
                report["step"] = step;
                report["error_code"] = step == 5 ? code : 200;
                steps.append(report);
            }
        }
        // Each report becomes its own call of the global enter callback, in array order. A
        // two-entry script therefore gives exactly two calls.
        for (const Json::Value &report : steps) {
            Json::Value json = roomEvent(room_id);
            json["step"] = report["step"];
            json["error_code"] = report["error_code"];
            // Indexing creates the nested room_info and member_info objects, so both carry the
            // room id even though the report has neither.
            json["room_info"]["id"] = Json::Int64(room_id);
            json["member_info"]["room_id"] = Json::Int64(room_id);
            // If no "chatroom_enter" callback is registered, CallGlobal returns false and the
            // reports are dropped without any error.
            CallGlobal("chatroom_enter", json);
        }
    });
    // The return is true whatever the code or answer mode, so failure reaches the caller only
    // through the enter callback.
    return true;
}

// Answers on the exit callback with reason 0 and the op's code.
NIMSIM_NATIVE void nim_chatroom_exit(int64_t room_id, const char *json_extension)
{
    Json::Value args(Json::objectValue);
    args["room_id"] = Json::Int64(room_id);
    args["json_extension"] = Text(json_extension);
    Record("nim_chatroom_exit", args);
    // The exit event always has reason 0. Only error_code follows the op's code, which defaults to
    // 200.
    Answer(Lib::ChatRoom, "nim_chatroom_exit", 200, [room_id](int code) {
        Json::Value json = roomEvent(room_id);
        json["error_code"] = code;
        json["exit_reason"] = 0;
        CallGlobal("chatroom_exit", json);
    });
}

// Acknowledges the message on the acknowledgement callback with the op's code.
NIMSIM_NATIVE void nim_chatroom_send_msg(int64_t room_id, const char *msg, const char *json_extension)
{
    // The message is parsed once. It is recorded exactly as sent, before room_id is added below.
    Json::Value message = Parse(msg);
    Json::Value args(Json::objectValue);
    args["room_id"] = Json::Int64(room_id);
    args["msg"] = message;
    args["json_extension"] = Text(json_extension);
    Record("nim_chatroom_send_msg", args);
    if (message.isObject())
        message["room_id"] = Json::Int64(room_id);
    // The lambda captures a copy of the message that includes room_id when the message is an
    // object. A message that is not an object, such as text that failed to parse, is echoed
    // unchanged.
    Answer(Lib::ChatRoom, "nim_chatroom_send_msg", 200, [room_id, message](int code) {
        Json::Value json = roomEvent(room_id);
        json["error_code"] = code;
        json["msg"] = message;
        CallGlobal("chatroom_send_msg_ack", json);
    });
}

// The answer goes to this call's own callback, not to a global one, with only room_id and
// error_code. The kicked id and notify_ext are recorded but are not part of the answer.
NIMSIM_NATIVE void nim_chatroom_kick_member_async(int64_t room_id, const char *id, const char *notify_ext,
                                                  const char *json_extension, nim_json_cb_func cb,
                                                  const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["room_id"] = Json::Int64(room_id);
    args["id"] = Text(id);
    args["notify_ext"] = Text(notify_ext);
    args["json_extension"] = Text(json_extension);
    Record("nim_chatroom_kick_member_async", args);
    Answer(Lib::ChatRoom, "nim_chatroom_kick_member_async", 200, [room_id, cb, user_data](int code) {
        Json::Value json = roomEvent(room_id);
        json["error_code"] = code;
        Call(cb, user_data, json);
    });
}
