// libnim: the local message history.
#include "../SimCore.h"
#include "../../abi/NimTalkApi.h"
#include "SimTalkStore.h"

using namespace sim;

// The callback is registered under the event "msg_status_changed", which is the name used to fire
// it later.
NIMSIM_NATIVE void nim_msglog_reg_status_changed_cb(const char *json_extension, nim_json_cb_func cb,
                                                    const void *user_data)
{
    RegisterGlobal(Lib::Nim, "nim_msglog_reg_status_changed_cb", "msg_status_changed", json_extension, cb,
                   user_data);
}

// The account id is copied into a std::string before Answer, so an answer that fires later does
// not read the caller's buffer.
NIMSIM_NATIVE void nim_msglog_query_msg_async(const char *account_id, int to_type, int limit_count,
                                              int64_t anchor_msg_time, const char *json_extension,
                                              nim_json_cb_func cb, const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["account_id"] = Text(account_id);
    args["to_type"] = to_type;
    args["limit_count"] = limit_count;
    args["anchor_msg_time"] = Json::Int64(anchor_msg_time);
    args["json_extension"] = Text(json_extension);
    Record("nim_msglog_query_msg_async", args);
    const std::string id = Text(account_id);
    Answer(Lib::Nim, "nim_msglog_query_msg_async", 200,
           [cb, user_data, id, to_type, limit_count, anchor_msg_time](int code) {
               Json::Value result(Json::objectValue);
               result["source"] = 0;
               // The history is queried when the answer fires, not at call time, so messages
               // stored in between are included. to_type is only echoed back and does not filter
               // the query.
               result["content"] = talk::Query(id, limit_count, anchor_msg_time);
               result["count"] = result["content"].size();
               Json::Value res(Json::objectValue);
               res["rescode"] = code;
               res["id"] = id;
               res["to_type"] = to_type;
               res["content"] = result;
               Call(cb, user_data, res);
           });
}

// The lookup happens at call time. The default code is 404 when no message has this id and 200
// otherwise, though a code set for the op replaces either.
NIMSIM_NATIVE void nim_msglog_query_msg_by_id_async(const char *client_msg_id, const char *json_extension,
                                                    nim_json_cb_func cb, const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["client_msg_id"] = Text(client_msg_id);
    args["json_extension"] = Text(json_extension);
    Record("nim_msglog_query_msg_by_id_async", args);
    const std::string id = Text(client_msg_id);
    const Json::Value msg = talk::Find(id);
    Answer(Lib::Nim, "nim_msglog_query_msg_by_id_async", msg.isNull() ? 404 : 200, [cb, user_data, id, msg](int code) {
        Json::Value res(Json::objectValue);
        res["rescode"] = code;
        res["msg_id"] = id;
        // A missing message is answered with an empty object rather than null.
        res["content"] = msg.isNull() ? Json::Value(Json::objectValue) : msg;
        Call(cb, user_data, res);
    });
}

NIMSIM_NATIVE void nim_msglog_send_receipt_async(const char *json_msg, const char *json_extension,
                                                 nim_json_cb_func cb, const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["json_msg"] = Text(json_msg);
    args["json_extension"] = Text(json_extension);
    args["has_cb"] = cb != nullptr;
    Record("nim_msglog_send_receipt_async", args);
    // Without a callback, the call is only recorded and nothing is answered.
    if (!cb)
        return;
    const Json::Value msg = Parse(json_msg);
    Json::Value entry(Json::objectValue);
    entry["status"] = talk::kStatusRead;
    // Fields are taken from the parsed message. Text that is not a JSON object gives talk_id ""
    // and msg_timetag 0.
    entry["talk_id"] = msg.isObject() ? msg["from_id"] : Json::Value("");
    entry["msg_timetag"] = msg.isObject() ? msg["time"] : Json::Value(0);
    Answer(Lib::Nim, "nim_msglog_send_receipt_async", 200, [cb, user_data, entry](int code) {
        Json::Value res(Json::objectValue);
        res["rescode"] = code;
        res["content"].append(entry);
        Call(cb, user_data, res);
    });
}

// This call is synchronous and records the call without going through Answer. Unparsable or
// non-object text returns false.
NIMSIM_NATIVE bool nim_msglog_query_be_readed(const char *json_msg, const char *json_extension)
{
    Json::Value args(Json::objectValue);
    args["json_msg"] = Text(json_msg);
    args["json_extension"] = Text(json_extension);
    Record("nim_msglog_query_be_readed", args);
    const Json::Value msg = Parse(json_msg);
    return msg.isObject() && talk::BeReaded(msg);
}

NIMSIM_NATIVE void nim_msglog_batch_status_read_async(const char *account_id, int to_type, const char *json_extension,
                                                      nim_json_cb_func cb, const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["account_id"] = Text(account_id);
    args["to_type"] = to_type;
    args["json_extension"] = Text(json_extension);
    args["has_cb"] = cb != nullptr;
    Record("nim_msglog_batch_status_read_async", args);
    const std::string id = Text(account_id);
    // The history is marked read at call time, whether or not a callback is given and whatever
    // answer mode or code is set for the op.
    talk::MarkRead(id);
    if (!cb)
        return;
    Answer(Lib::Nim, "nim_msglog_batch_status_read_async", 200, [cb, user_data, id, to_type](int code) {
        Json::Value res(Json::objectValue);
        res["rescode"] = code;
        res["id"] = id;
        res["to_type"] = to_type;
        Call(cb, user_data, res);
    });
}
