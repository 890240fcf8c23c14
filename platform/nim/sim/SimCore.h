#pragma once
// Inside the simulated service: what the native functions of both libraries
// share. One source file per area (client, talk, msglog, sysmsg, chat room,
// ...) implements that area's native functions on top of this.
#include "../abi/NimJsonText.h"
#include "../abi/NimNativeApi.h"
#include "NimSim.h"

#include <functional>
#include <json/json.h>
#include <string>

// A native export of libnim / libnim_chatroom.
#define NIMSIM_NATIVE extern "C" __attribute__((visibility("default")))

namespace sim {

enum class Lib { Nim = 0, ChatRoom = 1 };

// A library's init: starts its lanes; false when told to fail.
bool Start(Lib lib);
// A library's cleanup: forgets its registrations and held answers, drops the
// work queued on its lanes and joins them. No callback of it follows.
void Stop(Lib lib);

// Keeps a native call and its arguments for nimsim_calls.
void Record(const char *name, const Json::Value &args);

// A global callback registration; event names it for nimsim_deliver.
void RegisterGlobal(Lib lib, const char *regName, const char *event, const char *jsonExtension,
                    nim_json_cb_func cb, const void *userData);

// The one answer of a call of op: fire runs on a lane of lib as op's answer
// mode says (now, later, when released or never), with op's code (or
// defaultCode when none was set).
void Answer(Lib lib, const char *op, int defaultCode, std::function<void(int code)> fire);

// op's script (null when none was set).
Json::Value Script(const char *op);

// Calls a native callback with json (on the current thread).
void Call(nim_json_cb_func cb, const void *userData, const Json::Value &json);

// Calls the global callback registered for event with json (on the current
// thread, e.g. inside an Answer); false when none is registered.
bool CallGlobal(const char *event, const Json::Value &json);

std::string Text(const char *s); // null-safe
Json::Value Parse(const char *text);
std::string Write(const Json::Value &value);

} // namespace sim
