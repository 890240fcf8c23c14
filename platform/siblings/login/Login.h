#pragma once
// Stand-in for the outside login library.
#include <functional>

// Shows the first window. Here: signs in the demo account (see LoginCache) and
// hands over to the host set with setLoginHost; without a host a small window
// says that the client runs. QUORVEL_QUIT_AFTER_MS asks the application to
// quit after that many milliseconds (used by tests and timed demo runs).
void ShowLoginForm();

namespace LoginStandIn {
// What happens after the demo sign-in (the host creates the main window).
void setLoginHost(std::function<void()> host);
} // namespace LoginStandIn
