#pragma once
// Control interface of the simulated IM service (exported from libnim), for
// tests and the demo. The service answers the native calls of libnim and
// libnim_chatroom in memory and calls back from its own threads: each library
// has NIMSIM_LANES callback threads ("lanes"), started by its init and joined
// by its cleanup.
//
// Names used below:
// - lib: "nim" or "nim_chatroom".
// - op: a native function that answers once per call (its callback given with
//   the call), e.g. "nim_client_login", "nim_client_logout".
// - event: a global callback to deliver: "disconnect", "kickout", "talk_ack",
//   "talk_receive", "msg_status_changed", "sysmsg", "chatroom_receive_msg",
//   "chatroom_send_msg_ack", "chatroom_enter", "chatroom_exit",
//   "chatroom_notification", "chatroom_link_condition". The JSON layouts are
//   in platform/nim/abi/NimNativeApi.h.
#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NIMSIM_LANES 4

enum NimSimAnswerMode {
    NIMSIM_ANSWER_LATER = 0,         // on a lane, after the call returns (the default)
    NIMSIM_ANSWER_BEFORE_RETURN = 1, // on a lane, and the call returns only after it
    NIMSIM_ANSWER_HOLD = 2,          // kept until nimsim_release
    NIMSIM_ANSWER_SILENT = 3,        // never
};

// Back to defaults: both libraries start, every op answers later with its
// default code, no scripts; forgets recorded calls and held answers. The
// running service (started libraries, registrations) is not touched.
void nimsim_reset(void);

// The next init of lib returns false (errno ECONNREFUSED) while fail is true.
void nimsim_fail_start(const char *lib, bool fail);
bool nimsim_started(const char *lib);

// How op answers from now on; code is the result code it answers with
// (-1: the op's own default, 200 for most).
void nimsim_set_answer(const char *op, int mode, int code);
// Answers held for op are given now, each on a lane; returns after they were
// delivered, with their number.
int nimsim_release(const char *op);

// A JSON script for op; "nim_client_login" takes an array of reports
// [{"err_code": int, "login_step": int}, ...] delivered in order on one lane
// (default: steps 1, 2 and 3 with 200). An empty text restores the default.
void nimsim_set_script(const char *op, const char *json);

// Delivers event with json on lane (0..NIMSIM_LANES-1) of the library that
// registered it; false when nothing is registered or the library is stopped.
bool nimsim_deliver(const char *event, const char *json, int lane);
// Returns when every lane of both libraries is idle.
void nimsim_wait_idle(void);
// True on one of the service's callback threads.
bool nimsim_on_sim_thread(void);
// Steady-clock time (ns) just before the latest delivered event's callback ran.
uint64_t nimsim_last_callback_ns(void);

// Every native call so far, in order, as a JSON array of {"name", "args"}
// (only those named name, when name is neither null nor empty). The text stays
// valid until the next nimsim_calls on the same thread.
const char *nimsim_calls(const char *name);
int nimsim_call_count(const char *name);
void nimsim_clear_calls(void);

#ifdef __cplusplus
}
#endif
