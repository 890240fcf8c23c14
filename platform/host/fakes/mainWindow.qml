import QtQml 2.12

// The native main window. The host keeps x, y, width and height in step with
// the real window and makes `titleBar` its drag area.
QtObject {
    property int x: 0
    property int y: 0
    property int width: 1280
    property int height: 760
    // Set by the title bar document once it is complete.
    property var titleBar: null

    // Emitted by the main window document on every click in it.
    signal sigWindowClick()
    // Requests to open the guild, order-record and premium-dispatch windows.
    signal sigShowMyGuid()
    signal sigShowInviteGuid()
    signal sigShowOrderRecord()
    signal sigShowBossOrderRecord()
    signal sigShowVurAdirGuid(bool guideVisible)
}
