import QtQuick 2.12

// What the message centre's model layer does for the buttons of a session
// page: its menu, the sticker and gift choosers open at the button, and a
// chosen picture, sticker or gift goes out through the im library
// (imModelLayer, the host's model layer).
QtObject {
    // The peer's user card lies outside the client.
    function onAvaClicked() {
        hostAnswers.unavailable()
    }

    function showMenu(point) {
        _open("SessionMenu", point.x, point.y)
    }

    function openEmoji(point) {
        _open("StickerChooser", point.x, point.y, true)
    }

    function openImageSelect(point) {
        hostAnswers.choosePicture(function(path) {
            if (path !== "")
                imModelLayer.sendImage(path)
        })
    }

    function openGift(point) {
        _open("GiftChooser", point.x, point.y, true)
    }

    // The host's window of that name (platform/host/windows/), made on first
    // use; above: it opens over the point (the buttons under the input), else
    // under it (the header's menu).
    function _open(name, x, y, above) {
        var window = hostAnswers.madeWindow(name)
        if (!window)
            return
        var top = above ? y - window.height - 4 : y
        // On the screen of the button: a menu under a button at a maximised
        // window's right edge opens leftwards instead of off the screen.
        var screens = Qt.application.screens
        for (var i = 0; i < screens.length; ++i) {
            var s = screens[i]
            if (x >= s.virtualX && x < s.virtualX + s.width && y >= s.virtualY && y < s.virtualY + s.height) {
                x = Math.max(s.virtualX, Math.min(x, s.virtualX + s.width - window.width))
                top = Math.max(s.virtualY, Math.min(top, s.virtualY + s.height - window.height))
                break
            }
        }
        window.x = x
        window.y = top
        window.show()
        window.requestActivate()
    }
}
