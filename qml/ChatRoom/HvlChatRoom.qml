import QtQuick 2.12
import QtQuick.Layouts 1.12
import "./LeftArea"
import "./RightArea"
import "./Effect"
import "./Noble"
import "./PopupWindow"

// The chat room page over the main view: the left and right areas, the
// room-wide overlays and one loader per room pop-up, each loaded while its
// flag holds. Loaded and nested documents reach `hvlChatroom`,
// `innerChatroom`, `musicPlayer` and `categoryPanel` by name.
Item {
    id: hvlChatroom

    width: 1280
    height: 708

    Rectangle {
        id: innerChatroom
        objectName: "innerChatroom"

        anchors.fill: parent
        color: "#1D1D33"
        // Minimising shrinks the page toward its bottom-left corner.
        transformOrigin: Item.BottomLeft
        enabled: !HvlChatroomQmlModel.roomFreeze

        RowLayout {
            anchors.fill: parent
            spacing: 0

            RoomLeftArea {
                Layout.fillHeight: true
                Layout.preferredWidth: 425
            }

            RoomRightArea {
                Layout.fillHeight: true
                Layout.fillWidth: true
            }
        }

        AnnouncementItem {
            width: innerChatroom.width
            anchors.top: parent.top
            anchors.topMargin: 61
        }

        WorldRedPacket {
            width: innerChatroom.width
            anchors.top: parent.top
            anchors.topMargin: 61
        }

        NoblePopupView {
            parentWin: innerChatroom
        }

        CPInviteLetterView {
        }

        ParallelAnimation {
            id: mini
            objectName: "miniAnimation"

            OpacityAnimator {
                target: innerChatroom
                from: 1
                to: 0.1
                duration: 200
                easing.type: Easing.OutCubic
            }
            ScaleAnimator {
                target: innerChatroom
                from: 1
                to: 0
                duration: 300
                easing.type: Easing.OutCubic
            }

            onFinished: mainView.chatRoomVisible = false
        }

        ParallelAnimation {
            id: max
            objectName: "maxAnimation"

            OpacityAnimator {
                target: innerChatroom
                from: 0.5
                to: 1
                duration: 300
                easing.type: Easing.OutQuad
            }
            ScaleAnimator {
                target: innerChatroom
                from: 0
                to: 1
                duration: 300
                easing.type: Easing.OutQuad
            }

            onFinished: {
                innerChatroom.visible = true
                mainView.chatRoomVisible = true
            }
        }

        Connections {
            target: mainView

            // A new room: the page shows at full size at once.
            function onRoomUpdate() {
                innerChatroom.visible = true
                innerChatroom.x = 0
                innerChatroom.y = 0
                innerChatroom.opacity = 1
                innerChatroom.scale = 1
            }
            function onShowMiniSize() {
                mini.start()
            }
            function onShowMaxSize() {
                max.start()
            }
        }

        Connections {
            target: RoomRightQmlModel

            function onShowMiniSize() {
                mini.start()
            }
        }

        Connections {
            target: templateModel

            // Taking a seat brings a hidden room back; a shown one stays as it is.
            function onSelfUpSeat() {
                if (!innerChatroom.visible)
                    max.start()
            }
        }

        PopupLoader {
            anchors.centerIn: parent
        }
    }

    Loader {
        width: 400
        height: 400
        anchors.centerIn: parent
        asynchronous: true
        // Switched by active, the source following: a source emptied while the
        // page is still being built would leave the Loader asking for an empty
        // address once it completes.
        active: giftTreeEntry.needGuide
        source: active ? "qrc:/qml/ChatRoom/Guide/GiftTreeGuidePopup.qml" : ""
    }

    Loader {
        width: 280
        height: 370
        anchors.centerIn: parent
        asynchronous: true
        active: guardMission.visible
        source: active ? "qrc:/qml/ChatRoom/Guard/GuardMissionFinishPopup.qml" : ""
    }

    Loader {
        width: 400
        height: 300
        anchors.centerIn: parent
        asynchronous: true
        active: newYearModel.visible
        source: active ? "qrc:/qml/ChatRoom/PopupWindow/NewYearPopup.qml" : ""
    }

    Loader {
        width: 312
        height: 415
        anchors.centerIn: parent
        asynchronous: true
        active: stayGodModel.visible
        source: active ? "qrc:/qml/ChatRoom/Order/StayGodList.qml" : ""
    }

    Loader {
        width: 312
        height: 290
        anchors.centerIn: parent
        asynchronous: true
        active: voiceGuideModel.isVisible
        source: active ? "qrc:/qml/ChatRoom/Voice/VoiceOrderGuide.qml" : ""
    }

    Loader {
        width: 400
        height: 289
        anchors.centerIn: parent
        asynchronous: true
        active: globalImNotify.voiceVisible
        source: active ? "qrc:/qml/ChatRoom/Voice/VoiceOrderReceive.qml" : ""
    }

    // Loaded for the page's whole life once the music logic is set; the
    // window stays hidden until something calls `musicPlayer.item.show()`.
    Loader {
        id: musicPlayer

        property var model: MusicLogicHandler

        active: model !== undefined && model !== null
        source: active ? "qrc:/qml/ChatRoom/LeftArea/MusicPlayer/MusicPlayer.qml" : ""
    }

    Loader {
        id: gameOrderBill

        active: HvlChatroomQmlModel.isDispatch
        source: active ? "qrc:/qml/ChatRoom/Voice/GameOrderBillView.qml" : ""
    }

    Loader {
        asynchronous: true
        active: sendRedPacket.visible
        source: active ? "qrc:/qml/ChatRoom/RedPacket/SendRedPacket.qml" : ""
    }

    Loader {
        anchors.centerIn: parent
        asynchronous: true
        active: orderSongModel.visible
        source: active ? "qrc:/qml/ChatRoom/SingList/OrderSong.qml" : ""
    }

    UserPendantList {
        id: pendantList
    }

    Loader {
        id: categoryPanel

        x: 16
        y: 55
        active: HvlChatroomQmlModel.isDispatch
        source: active ? "qrc:/qml/ChatRoom/LeftArea/CategoryPanel.qml" : ""
    }

    Loader {
        anchors.fill: parent
        active: HvlChatroomQmlModel.isDispatch
        source: active ? "qrc:/qml/ChatRoom/DispatchNoob/NoobGuidance.qml" : ""
    }

    Loader {
        active: HvlChatroomQmlModel.isPersonal
        source: active ? "qrc:/qml/ChatRoom/PopupWindow/CreatePremade.qml" : ""
    }

    Loader {
        active: HvlChatroomQmlModel.isBlindate
        source: active ? "qrc:/qml/ChatRoom/PopupWindow/SelectBlindTime.qml" : ""
    }

    Loader {
        active: HvlChatroomQmlModel.isBlindate
        source: active ? "qrc:/qml/ChatRoom/PopupWindow/BlindPKResult.qml" : ""
    }
}
