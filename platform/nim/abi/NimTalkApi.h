#pragma once
// The C interface of libnim's one-to-one side: sending, the local message
// history and the recent sessions. Conventions as in NimNativeApi.h.
//
// JSON forms shared by the calls below:
//   message   the message JSON of nim::IMMessage (NimTalkTypes.h): "to_type",
//             "to_accid", "from_id", "time", "msg_type", "msg_body",
//             "msg_attach", "client_msg_id", "talk_id", "log_status", ... and
//             the message-setting members ("server_ext", "push_payload" as
//             compact JSON texts, "push_enable", ...)
//   session   the session JSON of nim::SessionData (NimSession.h): "id",
//             "type", "unread_counts", "msg_client_id", "msg_time", ...
//   sysmsg    the system-message JSON of nim::SysMessage: "to_account",
//             "from_account", "msg_type", "attach", "msg", "client_msg_id",
//             "msg_time", "msg_id", "log_status" and the setting members
#include "NimNativeApi.h"

#ifdef __cplusplus
extern "C" {
#endif

// Upload progress of a message with a file (the kit passes none).
typedef void (*nim_talk_upload_prg_cb_func)(int64_t uploaded_size, int64_t total_size, const void *user_data);

// Sends a message (json_msg: message). The acknowledgement arrives through the
// callback of nim_talk_reg_ack_cb.
typedef void (*nim_talk_send_msg_func)(const char *json_msg, const char *json_extension,
                                       nim_talk_upload_prg_cb_func prg_cb, const void *prg_user_data);

// The limit_count newest messages of a session older than anchor_msg_time (0:
// now), newest first. One answer:
//   {"rescode": int, "id": text, "to_type": int, "content": {"count": int, "source": int, "content": [message]}}
typedef void (*nim_msglog_query_msg_async_func)(const char *account_id, int to_type, int limit_count,
                                                int64_t anchor_msg_time, const char *json_extension,
                                                nim_json_cb_func cb, const void *user_data);

// A message by its client message id. One answer:
//   {"rescode": int, "msg_id": text, "content": message}
typedef void (*nim_msglog_query_msg_by_id_async_func)(const char *client_msg_id, const char *json_extension,
                                                      nim_json_cb_func cb, const void *user_data);

// Tells the peer that the session has been read up to the received message
// json_msg. One answer (when cb is set):
//   {"rescode": int, "content": [{"status": int, "talk_id": text, "msg_timetag": int64}]}
typedef void (*nim_msglog_send_receipt_async_func)(const char *json_msg, const char *json_extension,
                                                   nim_json_cb_func cb, const void *user_data);

// Whether the peer has read the own message json_msg; answers at once.
typedef bool (*nim_msglog_query_be_readed_func)(const char *json_msg, const char *json_extension);

// Marks every received message of a session as read. One answer (when cb is set):
//   {"rescode": int, "id": text, "to_type": int}
typedef void (*nim_msglog_batch_status_read_async_func)(const char *account_id, int to_type,
                                                        const char *json_extension, nim_json_cb_func cb,
                                                        const void *user_data);

// Every recent session, the latest first. One answer:
//   {"rescode": int, "count": int, "unread_counts": int (total), "content": [session]}
typedef void (*nim_session_query_all_recent_session_async_func)(const char *json_extension, nim_json_cb_func cb,
                                                                const void *user_data);

// Sets a session's unread count to 0. One answer (when cb is set):
//   {"rescode": int, "content": session, "unread_counts": int (total left)}
typedef void (*nim_session_set_unread_count_zero_async_func)(int to_type, const char *id,
                                                             const char *json_extension, nim_json_cb_func cb,
                                                             const void *user_data);

#ifdef __cplusplus
}
#endif
