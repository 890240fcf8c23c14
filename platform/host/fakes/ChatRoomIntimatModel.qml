import QtQml 2.12

// Intimate mode and sleep link.
QtObject {
    // White noise is off.
    property bool isNoiseClose: true
    property bool isSleepLink: false
    property bool inviteLinkSleepVisible: false

    signal invitedLinkSleep(string nickName)
    signal linkSleepResultCard()
}
