#pragma once
// Control interface of the simulated service's one-to-one side (exported from
// libnim), for tests and the demo: messages from peers, read receipts, system
// messages and the stored history behind nim_msglog_* and nim_session_*.
//
// The service keeps one session per peer account. "The client's account" is
// the account of the latest recorded nim_client_login (kept when the record
// is cleared afterwards). Messages travel as message JSONs (see
// platform/nim/abi/NimTalkApi.h); a send (nim_talk_send_msg) is stored and
// acknowledged through the "talk_ack" callback as op "nim_talk_send_msg"
// answers (nimsim_set_answer), with status 6 (sent) on 200 and 5 (failed)
// otherwise.
#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Forgets every stored message and session.
void nimsim_talk_clear(void);

// A message from a peer ("from_id"): stored in that peer's session, counted
// unread, and delivered to the client as a received message with feature (0
// live, 1 offline, 2 roamed, 3 from another own device, 4 from the service)
// on lane. Members left out get the service's values: "to_accid" the client's
// account, "time" now (ms), "client_msg_id" and "server_msg_id" new ids,
// "talk_id" the sender, "log_status" 1 (unread). False when the client has no
// receive callback (the message is stored all the same).
bool nimsim_talk_receive(const char *json_msg, int feature, int lane);

// Puts a message into the history without delivering it: one whose "from_id"
// is an account other than the client's counts as received (and unread), any
// other as sent by the client to "to_accid" ("log_status" 6, sent, when left
// out). Other members as for nimsim_talk_receive.
void nimsim_talk_store(const char *json_msg);

// The peer account has read the client's messages up to timetag (ms): the
// sent ones get status 7, nim_msglog_query_be_readed answers true for them,
// and the client gets a status-change report with the one entry
// {"status": 7, "talk_id": account, "msg_timetag": timetag} on lane. False
// when that report could not be delivered.
bool nimsim_talk_peer_read(const char *account, int64_t timetag, int lane);

// A system message (system-message JSON: "to_account", "from_account",
// "msg_type", "attach", "msg", "client_msg_id", "msg_time", "msg_id", ...)
// arrives on lane.
bool nimsim_sysmsg_receive(const char *json_sysmsg, int lane);

// A session's stored history, oldest first, as a JSON array of message JSONs
// ("[]" when there is none); valid until the next call on this thread.
const char *nimsim_talk_history(const char *session_id);
// A session's unread count (0 for a session the service does not know).
int nimsim_talk_unread(const char *session_id);

#ifdef __cplusplus
}
#endif
