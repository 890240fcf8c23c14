#pragma once
// The C interface between the wrapper kit (platform/nim/kit) and the native
// libraries (libnim.so, libnim_chatroom.so; here the simulated service in
// platform/nim/sim). The kit never links the native libraries: it loads them
// by bare name and resolves every function below by its exported name, so a
// library without one of them still loads and only that call does nothing.
//
// Conventions:
// - Every text in or out is UTF-8; structured data travels as compact JSON.
// - "json_extension" arguments are optional JSON objects ("" for none).
// - Results come back through a nim_json_cb_func with a JSON text and the
//   user_data given with the call; the text is only valid during the call.
//   The native side may call back on any of its own threads, several times
//   for one registration, and even before the call that registered returns.
// - A global callback stays registered until its library is cleaned up or the
//   same registration function is called again.
#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*nim_json_cb_func)(const char *json, const void *user_data);

// ---- libnim: client ----------------------------------------------------------
// json_config: {"app_key": text, "global_config": {settings}}; true when started.
typedef bool (*nim_client_init_func)(const char *app_data_dir, const char *app_install_dir,
                                     const char *json_config);
// Returns when the SDK has stopped: no callback of libnim follows.
typedef void (*nim_client_cleanup2_func)(const char *json_extension);
// One report per login step and per failure: {"err_code": int, "login_step": int, "relogin": bool}.
typedef void (*nim_client_login_func)(const char *app_key, const char *account, const char *token,
                                      const char *json_extension, nim_json_cb_func cb, const void *user_data);
// One answer: {"err_code": int}.
typedef void (*nim_client_logout_func)(int logout_type, const char *json_extension, nim_json_cb_func cb,
                                       const void *user_data);

// Every global callback registration has this shape:
//   nim_client_reg_disconnect_cb          {}
//   nim_client_reg_kickout_cb             {"client_type": int, "kick_reason": int}
//   nim_talk_reg_ack_cb                   {"talk_id", "msg_id": text, "rescode": int, "msg_timetag": int64}
//   nim_talk_reg_receive_cb               {"rescode": int, "feature": int, "content": message}
//   nim_msglog_reg_status_changed_cb      {"rescode": int, "content": [{"status", "talk_id", "msg_timetag"}]}
//   nim_sysmsg_reg_sysmsg_cb              {"rescode", "feature", "total_unread_count": int, "content": sysmsg}
// and in libnim_chatroom (every text carries "room_id": int64):
//   nim_chatroom_reg_receive_msg_cb       {"room_id", "msg": message}
//   nim_chatroom_reg_send_msg_ack_cb      {"room_id", "error_code": int, "msg": message}
//   nim_chatroom_reg_enter_cb             {"room_id", "step", "error_code": int, "room_info", "member_info"}
//   nim_chatroom_reg_exit_cb              {"room_id", "error_code", "exit_reason": int}
//   nim_chatroom_reg_receive_notification_cb {"room_id", "notification": object}
//   nim_chatroom_reg_link_condition_cb    {"room_id", "link_condition": int}
typedef void (*nim_reg_cb_func)(const char *json_extension, nim_json_cb_func cb, const void *user_data);

// ---- libnim_chatroom -----------------------------------------------------------
typedef bool (*nim_chatroom_init_func)(const char *app_install_dir, const char *json_extension);
// Returns when the chat-room SDK has stopped: no callback of libnim_chatroom follows.
typedef void (*nim_chatroom_cleanup_func)(const char *json_extension);

#ifdef __cplusplus
}
#endif
