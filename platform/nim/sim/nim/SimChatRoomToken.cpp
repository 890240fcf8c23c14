// libnim: the chat-room plug-in's enter tokens.
#include "../SimCore.h"

using namespace sim;

// Answers with the op's code and a token: the script's {"token": text} when
// one is set, else "sim-token-<room id>" for 200 and none for other codes.
NIMSIM_NATIVE void nim_plugin_chatroom_request_enter_async(int64_t room_id, const char *json_extension,
                                                           nim_json_cb_func cb, const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["room_id"] = Json::Int64(room_id);
    args["json_extension"] = Text(json_extension);
    Record("nim_plugin_chatroom_request_enter_async", args);
    const Json::Value script = Script("nim_plugin_chatroom_request_enter_async");
    Answer(Lib::Nim, "nim_plugin_chatroom_request_enter_async", 200, [room_id, script, cb, user_data](int code) {
        Json::Value json(Json::objectValue);
        json["error_code"] = code;
        if (script.isObject() && script.isMember("token"))
            json["token"] = script["token"];
        else
            json["token"] = code == 200 ? "sim-token-" + std::to_string(room_id) : std::string();
        Call(cb, user_data, json);
    });
}
