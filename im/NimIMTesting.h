#pragma once
// For tests of the NIM back-end only.
#include "IMGlobal.h"

#include <functional>

// Replaces the 100 ms pause between NimIM::Logout's checks for the SDK's
// answer (the argument is the pause in ms); an empty function restores it.
IM_EXPORT void nimImSetLogoutPause(std::function<void(int ms)> pause);

// Lets a test see and change the chat-room enter time-out: adjust gets the
// time-out in ms (10000) at each ChatRoomEnter and returns the one to use; an
// empty function restores it.
IM_EXPORT void nimImSetEnterTimeout(std::function<int(int ms)> adjust);
