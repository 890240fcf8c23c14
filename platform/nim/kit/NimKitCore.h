#pragma once
// The wrapper kit's shared pieces: result codes and the callback dispatcher.
#include <functional>

// Result codes of the SDK (any other value passes through as a number). The
// kit's enumerations that hold numbers from the service have int as their
// underlying type, so that every int the service sends is a valid value.
enum NIMResCode : int {
    kNIMResSuccess = 200,
    kNIMResNotExist = 404,
    kNIMResTimeoutError = 408,
    kNIMResParameterError = 414,
    kNIMResExist = 417,
    kNIMResUnknownError = 500,
};

namespace nim {

using Task = std::function<void()>;
using CallbackDispatcher = std::function<void(const Task &)>;

// Once set, every callback of the kit, global or per call, is handed to the
// dispatcher as a closure instead of running on the SDK's own thread. An empty
// dispatcher restores running on the SDK's thread. nim::Client::Cleanup2
// clears it, so it never outlives the SDK it was set for.
void SetCallbackDispatcher(const CallbackDispatcher &dispatcher);

} // namespace nim
