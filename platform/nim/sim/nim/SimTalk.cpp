// libnim: one-to-one messages.
#include "../SimCore.h"
#include "../NimSimTalk.h"
#include "../../abi/NimTalkApi.h"
#include "SimDemoPeers.h"
#include "SimTalkStore.h"

#include <mutex>

using namespace sim;

namespace {

// The acknowledgement callback, kept here as well so that an answer can call
// it on its own lane at once (a send answered "before return" acknowledges
// before nim_talk_send_msg returns).
struct AckCallback {
    std::mutex mutex;
    nim_json_cb_func cb = nullptr;
    const void *userData = nullptr;
};

AckCallback &ackCallback()
{
    // Allocated once and never freed, like the message store.
    static AckCallback *a = new AckCallback;
    return *a;
}

void acknowledge(const Json::Value &arc)
{
    AckCallback &a = ackCallback();
    nim_json_cb_func cb;
    const void *userData;
    {
        std::lock_guard<std::mutex> lock(a.mutex);
        cb = a.cb;
        userData = a.userData;
    }
    // The callback is copied under the lock and called after the lock is released, so a callback
    // that registers again does not block on the same mutex; nothing is called before a callback
    // is registered or while "nim" is not started.
    if (cb && nimsim_started("nim"))
        Call(cb, userData, arc);
}

} // namespace

NIMSIM_NATIVE void nim_talk_reg_ack_cb(const char *json_extension, nim_json_cb_func cb, const void *user_data)
{
    RegisterGlobal(Lib::Nim, "nim_talk_reg_ack_cb", "talk_ack", json_extension, cb, user_data);
    AckCallback &a = ackCallback();
    std::lock_guard<std::mutex> lock(a.mutex);
    // A later registration replaces both values, and a null cb stops acknowledgements.
    a.cb = cb;
    a.userData = user_data;
}

NIMSIM_NATIVE void nim_talk_reg_receive_cb(const char *json_extension, nim_json_cb_func cb, const void *user_data)
{
    RegisterGlobal(Lib::Nim, "nim_talk_reg_receive_cb", "talk_receive", json_extension, cb, user_data);
}

NIMSIM_NATIVE void nim_talk_send_msg(const char *json_msg, const char *json_extension,
                                     nim_talk_upload_prg_cb_func prg_cb, const void *prg_user_data)
{
    (void)prg_user_data;
    Json::Value args(Json::objectValue);
    args["json_msg"] = Text(json_msg);
    args["json_extension"] = Text(json_extension);
    args["progress"] = prg_cb != nullptr;
    Record("nim_talk_send_msg", args);

    // The service refuses what is not a message.
    const Json::Value msg = Parse(json_msg);
    Json::Value arc(Json::objectValue);
    // A message that is not a JSON object is not stored and is answered 414 by default; an object
    // is stored with the sending status and is answered 200 by default.
    int defaultCode = 414;
    if (msg.isObject()) {
        const Json::Value stored = talk::Add(msg, false);
        arc["talk_id"] = stored["talk_id"];
        arc["msg_id"] = stored["client_msg_id"];
        arc["msg_timetag"] = stored["time"];
        defaultCode = 200;
    }
    // mutable lets the lambda set "rescode" on its own copy of arc.
    Answer(Lib::Nim, "nim_talk_send_msg", defaultCode, [arc, msg](int code) mutable {
        // Only a stored send carries "msg_id"; its status follows the answer: sent on 200, send
        // failed on any other code.
        if (arc.isMember("msg_id"))
            talk::SetStatus(arc["msg_id"].asString(), code == 200 ? talk::kStatusSent : talk::kStatusSendFailed);
        arc["rescode"] = code;
        acknowledge(arc);
        if (code == 200 && msg.isObject())
            demo::Sent(msg);
    });
}

NIMSIM_NATIVE bool nimsim_talk_receive(const char *json_msg, int feature, int lane)
{
    Json::Value msg = Parse(json_msg);
    if (!msg.isObject())
        msg = Json::Value(Json::objectValue);
    Json::Value report(Json::objectValue);
    report["rescode"] = 200;
    report["feature"] = feature;
    // The message is stored as received whatever its "from_id" says, which raises its session's
    // unread count; a body that is not an object is stored as an empty one, with ids and time
    // filled in.
    report["content"] = talk::Add(msg, true);
    return nimsim_deliver("talk_receive", Write(report).c_str(), lane);
}

NIMSIM_NATIVE bool nimsim_talk_peer_read(const char *account, int64_t timetag, int lane)
{
    // The account serves both as the session id and as the "talk_id" of the single status entry
    // delivered.
    talk::PeerRead(Text(account), timetag);
    Json::Value entry(Json::objectValue);
    entry["status"] = talk::kStatusReceipt;
    entry["talk_id"] = Text(account);
    entry["msg_timetag"] = Json::Int64(timetag);
    Json::Value report(Json::objectValue);
    report["rescode"] = 200;
    report["content"].append(entry);
    return nimsim_deliver("msg_status_changed", Write(report).c_str(), lane);
}
