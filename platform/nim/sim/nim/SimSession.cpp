// libnim: the recent sessions, and the message store behind the talk,
// message-log and session areas.
#include "../SimCore.h"
#include "../NimSimTalk.h"
#include "../../abi/NimTalkApi.h"
#include "SimTalkStore.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <vector>

using namespace sim;

namespace sim::talk {
namespace {

// There is one Session per session id; unread rises with each received unread message and drops
// back only through ZeroUnread, while peerReadTime only grows.
struct Session {
    std::vector<Json::Value> messages; // in the order stored
    int unread = 0;
    int64_t peerReadTime = 0; // the peer has read the client's messages up to here
};

// One mutex guards the session map and both id counters; server ids are handed out from 1000 up
// and client ids from 1 up, as "sim-1", "sim-2" and so on.
struct Store {
    std::mutex mutex;
    std::map<std::string, Session> sessions;
    int64_t nextServerId = 1000;
    int64_t nextClientId = 1;
};

Store &store()
{
    static Store *s = new Store; // lanes may still use it at process exit
    return *s;
}

// A missing key, or a value that is not a string, gives an empty string.
std::string text(const Json::Value &msg, const char *key)
{
    const Json::Value &v = msg[key];
    return v.isString() ? v.asString() : std::string();
}

int64_t int64(const Json::Value &msg, const char *key)
{
    const Json::Value &v = msg[key];
    return v.isInt64() ? v.asInt64() : 0;
}

// An explicit "talk_id" wins; otherwise a received message belongs to its sender and a sent one to
// its recipient, so {"from_id":"bob"} received and {"to_accid":"bob"} sent land in the same
// session "bob".
std::string sessionOf(const Json::Value &msg, bool received)
{
    const std::string talkId = text(msg, "talk_id");
    if (!talkId.empty())
        return talkId;
    return received ? text(msg, "from_id") : text(msg, "to_accid");
}

// The latest message of a session (by time, then by order stored).
const Json::Value *latest(const Session &session)
{
    const Json::Value *best = nullptr;
    for (const Json::Value &msg : session.messages) {
        // ">=" lets a later-stored message replace an earlier one of equal time: times 5, 7, 7
        // pick the third, and an empty session gives null.
        if (!best || int64(msg, "time") >= int64(*best, "time"))
            best = &msg;
    }
    return best;
}

Json::Value sessionJson(const std::string &id, const Session &session)
{
    Json::Value json(Json::objectValue);
    json["id"] = id;
    json["type"] = 0;
    json["unread_counts"] = session.unread;
    json["command"] = 0;
    const Json::Value *last = latest(session);
    // When there are no messages, an empty object stands in, so every message field of the session
    // comes out as "" or 0.
    const Json::Value none(Json::objectValue);
    const Json::Value &msg = last ? *last : none;
    json["msg_client_id"] = text(msg, "client_msg_id");
    json["msg_from_account"] = text(msg, "from_id");
    json["msg_time"] = Json::Int64(int64(msg, "time"));
    json["msg_type"] = msg["msg_type"].isInt() ? msg["msg_type"].asInt() : 0;
    json["msg_body"] = text(msg, "msg_body");
    json["msg_attach"] = text(msg, "msg_attach");
    json["msg_status"] = msg["log_status"].isInt() ? msg["log_status"].asInt() : 0;
    json["msg_sub_status"] = msg["log_sub_status"].isInt() ? msg["log_sub_status"].asInt() : 0;
    json["last_updated_msg"] = true;
    json["top"] = false;
    json["extend_data"] = "";
    json["robot_session"] = false;
    Json::Value stick(Json::objectValue);
    stick["top"] = false;
    stick["ext"] = "";
    stick["create_time"] = 0;
    stick["update_time"] = 0;
    json["stick_top_info"] = stick;
    return json;
}

// The caller must already hold the store's mutex.
int totalUnread(const Store &s)
{
    int total = 0;
    for (const auto &entry : s.sessions)
        total += entry.second.unread;
    return total;
}

} // namespace

std::string OwnAccount()
{
    // Read from the recorded calls; kept once seen, so that clearing the
    // record does not make the client a stranger in its own sessions.
    static std::mutex mutex;
    static std::string account;
    // The call record is parsed before the lock is taken; the static account changes only while
    // logins are on record, and then takes the latest one's "account".
    const Json::Value logins = Parse(nimsim_calls("nim_client_login"));
    std::lock_guard<std::mutex> lock(mutex);
    if (logins.isArray() && !logins.empty())
        account = text(logins[logins.size() - 1]["args"], "account");
    return account;
}

int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool IsReceived(const Json::Value &msg)
{
    const std::string from = text(msg, "from_id");
    // A message without "from_id", or from the client's own account, counts as sent by the client.
    return !from.empty() && from != OwnAccount();
}

Json::Value Add(Json::Value msg, bool received)
{
    // The own account is fetched before the store lock is taken, so its lock and the call-record
    // read never run inside the store lock.
    const std::string own = OwnAccount();
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (received && text(msg, "to_accid").empty())
        msg["to_accid"] = own;
    if (!received && text(msg, "from_id").empty())
        msg["from_id"] = own;
    if (int64(msg, "time") <= 0)
        msg["time"] = Json::Int64(NowMs());
    if (text(msg, "client_msg_id").empty())
        msg["client_msg_id"] = "sim-" + std::to_string(s.nextClientId++);
    if (int64(msg, "server_msg_id") <= 0)
        msg["server_msg_id"] = Json::Int64(s.nextServerId++);
    const std::string id = sessionOf(msg, received);
    // The session id is written back into the message, so later lookups through sessionOf find
    // this session for either direction.
    msg["talk_id"] = id;
    // A status of 0, or one that is not an integer, counts as unset: received messages become
    // unread and sent ones sending.
    if (!msg["log_status"].isInt() || msg["log_status"].asInt() == 0)
        msg["log_status"] = received ? kStatusUnread : kStatusSending;
    Session &session = s.sessions[id];
    // Only a received message that is still unread raises the count; one stored with the read
    // status does not.
    if (received && msg["log_status"].asInt() == kStatusUnread)
        ++session.unread;
    // On a fresh store, a send of {"to_accid":"bob"} alone is stored with the own account as
    // from_id, the current time, "sim-1", server id 1000, talk_id "bob" and the sending status.
    session.messages.push_back(msg);
    return msg;
}

void SetStatus(const std::string &clientMsgId, int status)
{
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Every message that carries the client id changes, in any session; an id that matches none
    // changes nothing.
    for (auto &entry : s.sessions) {
        for (Json::Value &msg : entry.second.messages) {
            if (text(msg, "client_msg_id") == clientMsgId)
                msg["log_status"] = status;
        }
    }
}

Json::Value Query(const std::string &session, int limit, int64_t anchor)
{
    std::vector<Json::Value> found;
    {
        Store &s = store();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.sessions.find(session);
        if (it != s.sessions.end()) {
            for (const Json::Value &msg : it->second.messages) {
                // An anchor of 0 or less takes the whole session; otherwise only messages strictly
                // older than the anchor are taken.
                if (anchor <= 0 || int64(msg, "time") < anchor)
                    found.push_back(msg);
            }
        }
    }
    // Newest first; of equal times the one stored later first.
    std::reverse(found.begin(), found.end());
    // Reversing first puts later-stored messages ahead among equal times, and the stable sort
    // keeps them there: stored A at 5, B at 7 and C at 7 come out as C, B, A.
    std::stable_sort(found.begin(), found.end(), [](const Json::Value &a, const Json::Value &b) {
        return int64(a, "time") > int64(b, "time");
    });
    Json::Value result(Json::arrayValue);
    for (int i = 0; i < int(found.size()) && i < limit; ++i)
        result.append(found[i]);
    return result;
}

Json::Value Find(const std::string &clientMsgId)
{
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Sessions are searched in ascending id order, so among duplicate client ids the first one
    // found in that order is returned.
    for (const auto &entry : s.sessions) {
        for (const Json::Value &msg : entry.second.messages) {
            if (text(msg, "client_msg_id") == clientMsgId)
                return msg;
        }
    }
    return Json::Value();
}

bool BeReaded(const Json::Value &msg)
{
    // A message from a peer is never reported as read by the peer; IsReceived runs before the
    // store lock because it takes the account lock itself.
    if (IsReceived(msg))
        return false;
    const int64_t time = int64(msg, "time");
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sessions.find(sessionOf(msg, false));
    // With a peer read time of 100, a message at 100 counts as read and one at 101 does not; a
    // message without a time never does.
    return it != s.sessions.end() && time > 0 && time <= it->second.peerReadTime;
}

void PeerRead(const std::string &session, int64_t timetag)
{
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The session is created when absent, and std::max keeps the read time from going back: 200
    // followed by 150 leaves 200.
    Session &target = s.sessions[session];
    target.peerReadTime = std::max(target.peerReadTime, timetag);
    for (Json::Value &msg : target.messages) {
        // Only messages already sent turn into receipts; sending and failed ones stay as they are.
        if (msg["log_status"].asInt() == kStatusSent && int64(msg, "time") <= timetag)
            msg["log_status"] = kStatusReceipt;
    }
}

void MarkRead(const std::string &session)
{
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sessions.find(session);
    if (it == s.sessions.end())
        return;
    // Only statuses change here; the session's unread count stays until ZeroUnread.
    for (Json::Value &msg : it->second.messages) {
        if (msg["log_status"].asInt() == kStatusUnread)
            msg["log_status"] = kStatusRead;
    }
}

// An unknown session gives a null JSON value, yet total is still filled in; total must point to an
// int.
Json::Value ZeroUnread(const std::string &session, int *total)
{
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    Json::Value json;
    auto it = s.sessions.find(session);
    if (it != s.sessions.end()) {
        it->second.unread = 0;
        json = sessionJson(it->first, it->second);
    }
    *total = totalUnread(s);
    return json;
}

Json::Value Sessions(int *total)
{
    std::vector<Json::Value> list;
    {
        Store &s = store();
        std::lock_guard<std::mutex> lock(s.mutex);
        for (const auto &entry : s.sessions) {
            // Sessions that hold no messages, such as one created only by PeerRead, are left out.
            if (!entry.second.messages.empty())
                list.push_back(sessionJson(entry.first, entry.second));
        }
        *total = totalUnread(s);
    }
    // The latest message time comes first; the stable sort leaves equal times in ascending id
    // order.
    std::stable_sort(list.begin(), list.end(), [](const Json::Value &a, const Json::Value &b) {
        return a["msg_time"].asInt64() > b["msg_time"].asInt64();
    });
    Json::Value result(Json::arrayValue);
    for (Json::Value &session : list)
        result.append(std::move(session));
    return result;
}

Json::Value History(const std::string &session)
{
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    Json::Value result(Json::arrayValue);
    auto it = s.sessions.find(session);
    if (it != s.sessions.end()) {
        // Messages come in the order they were stored, not sorted by time; an unknown session
        // gives an empty array.
        for (const Json::Value &msg : it->second.messages)
            result.append(msg);
    }
    return result;
}

int Unread(const std::string &session)
{
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sessions.find(session);
    return it == s.sessions.end() ? 0 : it->second.unread;
}

void Clear()
{
    Store &s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Only the sessions are dropped: the id counters keep counting, so the next generated client
    // id follows the last one from before the clear.
    s.sessions.clear();
}

} // namespace sim::talk

NIMSIM_NATIVE void nim_session_query_all_recent_session_async(const char *json_extension, nim_json_cb_func cb,
                                                               const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["json_extension"] = Text(json_extension);
    Record("nim_session_query_all_recent_session_async", args);
    // The store is read when the answer runs, not when the query is made; "count" is the number of
    // sessions listed.
    Answer(Lib::Nim, "nim_session_query_all_recent_session_async", 200, [cb, user_data](int code) {
        int total = 0;
        Json::Value res(Json::objectValue);
        res["rescode"] = code;
        res["content"] = talk::Sessions(&total);
        res["count"] = res["content"].size();
        res["unread_counts"] = total;
        Call(cb, user_data, res);
    });
}

NIMSIM_NATIVE void nim_session_set_unread_count_zero_async(int to_type, const char *id, const char *json_extension,
                                                            nim_json_cb_func cb, const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["to_type"] = to_type;
    args["id"] = Text(id);
    args["json_extension"] = Text(json_extension);
    args["has_cb"] = cb != nullptr;
    Record("nim_session_set_unread_count_zero_async", args);
    int total = 0;
    // The unread count is zeroed at call time, whether or not a callback was given; without a
    // callback nothing is answered.
    const Json::Value session = talk::ZeroUnread(Text(id), &total);
    if (!cb)
        return;
    // The session and the total are captured now, so the answer reports the state right after
    // zeroing.
    Answer(Lib::Nim, "nim_session_set_unread_count_zero_async", 200, [cb, user_data, session, total](int code) {
        Json::Value res(Json::objectValue);
        res["rescode"] = code;
        res["content"] = session;
        res["unread_counts"] = total;
        Call(cb, user_data, res);
    });
}

NIMSIM_NATIVE void nimsim_talk_clear(void)
{
    talk::Clear();
}

NIMSIM_NATIVE void nimsim_talk_store(const char *json_msg)
{
    Json::Value msg = Parse(json_msg);
    if (!msg.isObject())
        return;
    const bool received = talk::IsReceived(msg);
    // A message of the client's own that has no integer status is stored as already sent, not as
    // sending as Add would make it.
    if (!received && !msg["log_status"].isInt())
        msg["log_status"] = talk::kStatusSent;
    talk::Add(msg, received);
}

NIMSIM_NATIVE const char *nimsim_talk_history(const char *session_id)
{
    // The returned pointer stays valid until the same thread calls this again.
    thread_local std::string result;
    result = Write(talk::History(Text(session_id)));
    return result.c_str();
}

NIMSIM_NATIVE int nimsim_talk_unread(const char *session_id)
{
    return talk::Unread(Text(session_id));
}
