#pragma once
// Inside libnim: the simulated service's one-to-one messages, kept per
// session (one session per peer account), with unread counts and what the
// peers have read. Shared by the talk, message-log, session and system-message
// areas; every function locks the store on its own.
#include <json/json.h>
#include <string>

namespace sim::talk {

// Local statuses of messages ("log_status", as the kit's NIMMsgLogStatus).
constexpr int kStatusUnread = 1;
constexpr int kStatusRead = 2;
constexpr int kStatusSending = 4;
constexpr int kStatusSendFailed = 5;
constexpr int kStatusSent = 6;
constexpr int kStatusReceipt = 7;

// The account of the latest login (empty before any).
std::string OwnAccount();
int64_t NowMs();

// Stores a message JSON object, filling in what the service sets (time,
// client and server ids, "talk_id", "from_id"/"to_accid", "log_status"), and
// returns the stored form. A received message counts as unread while its
// status is unread.
Json::Value Add(Json::Value msg, bool received);
// True when msg (a message JSON object) came from a peer.
bool IsReceived(const Json::Value &msg);
void SetStatus(const std::string &clientMsgId, int status);

// The limit newest messages of a session older than anchor (0: all), newest first.
Json::Value Query(const std::string &session, int limit, int64_t anchor);
// The stored message with that client id; null when there is none.
Json::Value Find(const std::string &clientMsgId);
// Whether the peer has read the client's own message msg.
bool BeReaded(const Json::Value &msg);
// The peer of session has read the client's messages up to timetag.
void PeerRead(const std::string &session, int64_t timetag);
// The client has read the received messages of session (their status becomes read).
void MarkRead(const std::string &session);
// Sets the session's unread count to 0 and returns the session JSON; total
// receives the unread count left over all sessions.
Json::Value ZeroUnread(const std::string &session, int *total);
// Every session with a message, the latest first; total as above.
Json::Value Sessions(int *total);
// A session's history, oldest first.
Json::Value History(const std::string &session);
int Unread(const std::string &session);
void Clear();

} // namespace sim::talk
