#pragma once
// The main window the outside libraries open after sign-in: a frameless Qt
// Quick window whose engine carries the outside modules and the fakes, showing
// "qrc:/qml/MainSpace/MainWindow.qml". The login stand-in hands over to it
// (registered from HostWindow.cpp), so the program itself needs no step.
//
// The fake `mainWindow` follows the real window: its x, y, width and height
// are the window's, and the item it is given as `titleBar` drags the window.
// The fake `mainTitleBar`'s `minimized` and `close` minimise the window and
// quit the application.
//
// QUORVEL_FIRST_FRAME_MARK=1 prints "first-frame <ns>" on standard output
// when the first frame is on screen (<ns>: the monotonic clock, as
// std::chrono::steady_clock reads it), then "peak-kb <KB>", the peak resident
// size until then; QUORVEL_FIRST_FRAME_MARK=quit also
// quits then. The start-up benchmark reads it.

#include <QSize>

class FramelessQuickWindow;

namespace Host {

// Creates and shows the main window; it lives until the application ends.
FramelessQuickWindow *showMainWindow();

// The smallest size of the main window, at which nothing overlaps.
QSize mainWindowMinimumSize();

} // namespace Host
