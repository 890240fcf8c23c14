import QtQuick 2.12
import QtQuick.Controls 2.12

// The room's one tip pop-up, filled with a view by the tip, emoji and
// template models' signals. The views reach `popupLoader` by name to close
// it; the host-mode choice makes it modal until confirmed.
Popup {
    id: popupLoader

    readonly property string viewRoot: "qrc:/qml/ChatRoom/PopupWindow/"
    // Tip types of `windowTipsModel.popupShow`.
    readonly property var tipViews: ({ 1: "NewAvatar.qml", 2: "ConverBlind.qml", 3: "GetEmojiTip.qml" })
    property alias content: loader

    // The same view named again keeps its item and only reopens.
    function showView(name) {
        loader.source = viewRoot + name
        open()
    }

    width: 400
    height: 350
    padding: 0
    modal: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {
    }

    Loader {
        id: loader
        objectName: "popupContent"

        anchors.centerIn: parent
        source: popupLoader.viewRoot + "FMPlayTypeSelected.qml"
    }

    // The pop-up is the room page's, but it stands in the window's overlay:
    // it does not go when the page is hidden. Hiding the page takes it away
    // as a press outside it does, also when it opened while the page was
    // shrinking away; else it would stay over the lobby and take its clicks.
    // A choice that must be confirmed stays.
    Connections {
        target: mainView
        function onChatRoomVisibleChanged() {
            if (!mainView.chatRoomVisible && (popupLoader.closePolicy & Popup.CloseOnPressOutside))
                popupLoader.close()
        }
    }

    Connections {
        target: windowTipsModel
        function onPopupShow(type) {
            var name = popupLoader.tipViews[type]
            if (name !== undefined)
                popupLoader.showView(name)
        }
    }

    Connections {
        target: emojiModel
        function onPopupShow() {
            popupLoader.showView("UnlockTips.qml")
        }
    }

    Connections {
        target: templateModel
        function onSelectFmModel() {
            popupLoader.modal = true
            popupLoader.closePolicy = Popup.NoAutoClose
            popupLoader.showView("FMPlayTypeSelected.qml")
        }
    }
}
