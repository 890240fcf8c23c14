// libnim: real-time data sessions.
#include "../SimCore.h"

using namespace sim;

namespace {

// Writes each byte as two lower-case hex digits, high half first: the bytes 0x0A and 0xFF give
// "0aff", and size 0 gives "".
std::string hex(const char *data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        // The cast stops bytes above 0x7F from turning negative where char is signed, so both
        // indices stay within 0 to 15.
        const auto byte = static_cast<unsigned char>(data[i]);
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

} // namespace

NIMSIM_NATIVE void nim_rts_create_conf(const char *name, const char *custom_info, const char *json_extension,
                                       nim_json_cb_func cb, const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["name"] = Text(name);
    args["custom_info"] = Text(custom_info);
    args["json_extension"] = Text(json_extension);
    Record("nim_rts_create_conf", args);
    // The callback gets only the error code; cb and user_data are captured by value, so the answer
    // needs nothing from this call's frame.
    Answer(Lib::Nim, "nim_rts_create_conf", 200, [cb, user_data](int code) {
        Json::Value json(Json::objectValue);
        json["error_code"] = code;
        Call(cb, user_data, json);
    });
}

NIMSIM_NATIVE void nim_rts_join_conf(const char *name, const char *session_id, bool record,
                                     const char *json_extension, nim_json_cb_func cb, const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["name"] = Text(name);
    args["session_id"] = Text(session_id);
    args["record"] = record;
    args["json_extension"] = Text(json_extension);
    Record("nim_rts_join_conf", args);
    // session_id is copied into a std::string here because the caller's pointer need not outlive
    // this call.
    Answer(Lib::Nim, "nim_rts_join_conf", 200, [session = Text(session_id), cb, user_data](int code) {
        Json::Value json(Json::objectValue);
        json["error_code"] = code;
        json["session_id"] = session;
        // The channel id is 1 only when the answer is 200, and 0 otherwise.
        json["channel_id"] = Json::Int64(code == 200 ? 1 : 0);
        json["custom_info"] = "";
        Call(cb, user_data, json);
    });
}

// Recorded with the bytes as lower-case hexadecimal ("data_hex").
NIMSIM_NATIVE void nim_rts_send_data(const char *session_id, int channel_type, const char *data, size_t size,
                                     const char *json_extension)
{
    Json::Value args(Json::objectValue);
    args["session_id"] = Text(session_id);
    args["channel_type"] = channel_type;
    // A null data pointer counts as no bytes, giving an empty "data_hex" whatever size says;
    // nothing is answered for a send.
    args["data_hex"] = hex(data, data ? size : 0);
    args["json_extension"] = Text(json_extension);
    Record("nim_rts_send_data", args);
}
