#pragma once
// The main window the outside libraries open after sign-in: a frameless Qt
// Quick window whose engine carries the outside modules and the fakes, showing
// "qrc:/qml/MainSpace/MainWindow.qml". The login stand-in hands over to it
// (registered from HostWindow.cpp), so the program itself needs no step.
//
// The fake `mainWindow` follows the real window: its x, y, width and height
// are the window's, and the item it is given as `titleBar` drags the window.
// The fake `mainTitleBar`'s `minimized` minimises the window; its `close`,
// and the window manager's close request (Alt+F4), follow the settings' close
// choice (`closeOpt` of `sysSettingModel`): 1 hides the window to a system
// tray icon where the desktop offers one (a click on the icon brings it
// back), else minimises it; 2 quits.
//
// QUORVEL_FIRST_FRAME_MARK=1 prints "first-frame <ns>" on standard output
// when the first frame is on screen (<ns>: the monotonic clock, as
// std::chrono::steady_clock reads it), then "peak-kb <KB>", the peak resident
// size until then; QUORVEL_FIRST_FRAME_MARK=quit also
// quits then. The start-up benchmark reads it.

#include <QSize>

class FramelessQuickWindow;
class QSystemTrayIcon;
class QWindow;

namespace Host {

// Creates and shows the main window; it lives until the application's event
// loop ends, when it is destroyed with its QML engine (and the windows
// dragged out of it) before exec returns.
FramelessQuickWindow *showMainWindow();

// The smallest size of the main window, at which nothing overlaps.
QSize mainWindowMinimumSize();

// The title bar's close, by the close choice (1 to the tray, 2 quit; any
// other value quits). trayAvailable: whether the desktop offers a tray
// (QSystemTrayIcon::isSystemTrayAvailable). Returns the window's tray icon
// when the window went there (created once, kept as the window's child).
QSystemTrayIcon *closeMainWindow(QWindow *window, int closeOpt, bool trayAvailable);

} // namespace Host
