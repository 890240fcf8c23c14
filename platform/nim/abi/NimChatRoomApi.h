#pragma once
// The C interface of the chat-room side (libnim_chatroom, and the enter-token
// request of libnim's chat-room plug-in) and of the real-time data sessions
// (libnim). Conventions as in NimNativeApi.h.
//
// JSON forms shared by the calls below:
//   room message   the message JSON of nim_chatroom::ChatRoomMessage
//                  (NimChatRoomTypes.h): "room_id", "from_id", "from_nick",
//                  "time", "msg_type", "msg_attach", "client_msg_id",
//                  "local_res_path", "res_id", "body",
//                  "third_party_callback_ext", "msg_sub_type" and the
//                  message-setting members "resend_flag", "ext",
//                  "anti_spam_enable", "anti_spam_content",
//                  "anti_spam_business_id", "history_save",
//                  "anti_spam_using_yidun", "yidun_anti_cheating", "env_config"
//   notification   "id", "ext", "operator", "opeNick", "tarNick" and "target"
//                  (arrays of texts), "muteDuration", "muted", "tempMuted",
//                  "queueChange"
//   enter info     "nick", "avatar", "ext", "notify_ext" (the last two: JSON
//                  texts)
#include "NimNativeApi.h"

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---- libnim: the chat-room plug-in -----------------------------------------
// Asks the service for a token to enter room_id. One answer:
//   {"error_code": int, "token": text}
typedef void (*nim_plugin_chatroom_request_enter_async_func)(int64_t room_id, const char *json_extension,
                                                              nim_json_cb_func cb, const void *user_data);

// ---- libnim_chatroom ---------------------------------------------------------
// Enters room_id with the token of the plug-in (request_enter_data) and the
// enter info; false when the call was refused at once. The progress arrives
// through the callback of nim_chatroom_reg_enter_cb (steps 1 to 5; step 5
// carries the outcome).
typedef bool (*nim_chatroom_enter_func)(int64_t room_id, const char *request_enter_data,
                                        const char *enter_info, const char *json_extension);
// Leaves room_id; the end arrives through nim_chatroom_reg_exit_cb (reason 0).
typedef void (*nim_chatroom_exit_func)(int64_t room_id, const char *json_extension);
// Sends a room message (msg: room message); the acknowledgement arrives
// through nim_chatroom_reg_send_msg_ack_cb.
typedef void (*nim_chatroom_send_msg_func)(int64_t room_id, const char *msg, const char *json_extension);
// Removes the member id from room_id. One answer: {"room_id": int64, "error_code": int}
typedef void (*nim_chatroom_kick_member_async_func)(int64_t room_id, const char *id, const char *notify_ext,
                                                    const char *json_extension, nim_json_cb_func cb,
                                                    const void *user_data);

// ---- libnim: real-time data sessions -----------------------------------------
// Creates the conference name. One answer: {"error_code": int} (417: it exists)
typedef void (*nim_rts_create_conf_func)(const char *name, const char *custom_info, const char *json_extension,
                                         nim_json_cb_func cb, const void *user_data);
// Joins the conference name under session_id. One answer:
//   {"error_code": int, "session_id": text, "channel_id": int64, "custom_info": text}
typedef void (*nim_rts_join_conf_func)(const char *name, const char *session_id, bool record,
                                       const char *json_extension, nim_json_cb_func cb, const void *user_data);
// Sends size bytes of data (any bytes) into the session on channel_type; no answer.
typedef void (*nim_rts_send_data_func)(const char *session_id, int channel_type, const char *data, size_t size,
                                       const char *json_extension);

#ifdef __cplusplus
}
#endif
