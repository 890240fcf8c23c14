import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../../../Common"

// The bar at the bottom of the left column. Left: speaker and microphone
// with their volume sliders, the music box, the room-mode switch and the
// master's music entry. Right: the up-seat buttons the room logic describes
// in JSON, the dispatch button and the leave-seat button.
Rectangle {
    id: root

    property string seatConfigs: RoomToolBarQmlModel.seatConfigs
    readonly property bool hostAtRoom: vuradirLogicHandler.ffCurHostIsAtRoom

    // Rebuilds the up-seat row from a text {"info": {"seatUpConfigs": [...]}};
    // a text that is not such an object leaves the row empty.
    function buildUpSeatButtons(configs) {
        var old = upSeatRow.children
        for (var i = old.length - 1; i >= 0; --i) {
            var button = old[i]
            upSeatGroup.removeButton(button)
            button.parent = null
            button.destroy()
        }

        var elements
        try {
            var parsed = JSON.parse(configs)
            elements = parsed && parsed.info ? parsed.info.seatUpConfigs : undefined
        } catch (error) {
            return
        }
        if (!Array.isArray(elements))
            return

        var component = Qt.createComponent("qrc:/qml/ChatRoom/LeftArea/Toolbar/UpSeatBtn.qml")
        if (component.status !== Component.Ready)
            return
        for (var j = 0; j < elements.length; ++j) {
            var element = elements[j]
            if (element === null || typeof element !== "object")
                continue
            var created = component.createObject(upSeatRow, {
                "textStr": element.takeName === undefined ? "" : String(element.takeName),
                "btnId": element.seatType,
                "Layout.alignment": Qt.AlignVCenter
            })
            if (created)
                upSeatGroup.addButton(created)
        }
    }

    function openMusicPlayer() {
        if (musicPlayer.item)
            musicPlayer.item.show()
        MusicLogicHandler.onEntryClicked()
    }

    width: 375
    height: 50
    color: "#1AFFFFFF"

    onSeatConfigsChanged: buildUpSeatButtons(seatConfigs)
    Component.onCompleted: buildUpSeatButtons(seatConfigs)

    Connections {
        target: RoomToolBarQmlModel
        function onSigAddUpSeatButton(configs) {
            root.buildUpSeatButtons(configs)
        }
    }

    ButtonGroup {
        id: upSeatGroup

        exclusive: false
        onClicked: function(button) {
            var corner = button.mapToGlobal(0, 0)
            RoomToolBarQmlModel.onUpSeatClicked(button.btnId, corner.x, corner.y)
        }
    }

    Row {
        objectName: "leftRow"

        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20

        CommonButton {
            id: speakBtn
            objectName: "speakBtn"

            width: 28
            height: 28
            checkable: true
            checked: RoomToolBarQmlModel.speakVolume === 0
            enabled: root.hostAtRoom
            backImageNormal: "qrc:/resource/toolbar/icon_sound_normal.png"
            backImageHover: "qrc:/resource/toolbar/icon_sound_hover.png"
            backImageDisabled: "qrc:/resource/toolbar/icon_sound_disabled.png"
            backImageNormalChecked: "qrc:/resource/toolbar/icon_chatroom_loudspeaker_off.png"
            backImageHoverChecked: "qrc:/resource/toolbar/icon_sound_check.png"
            onHoveredChanged: {
                if (!hovered)
                    return
                micAdjuster.close()
                speakAdjuster.open()
            }
            onReleased: RoomToolBarQmlModel.onSoundBtnClicked(checked)

            VolumeAdjuster {
                id: speakAdjuster
                objectName: "speakAdjuster"

                x: (speakBtn.width - width) / 2
                y: -height
                vol: RoomToolBarQmlModel.speakVolume
                onVolumeChanged: function(volume) {
                    RoomToolBarQmlModel.OnSpeakVolumeChanged(volume)
                    // The speaker shows muted exactly while its volume is 0.
                    speakBtn.checked = volume === 0
                }
            }
        }

        CommonButton {
            id: micBtn
            objectName: "micBtn"

            width: 28
            height: 28
            checkable: true
            checked: RoomToolBarQmlModel.micMute
            visible: RoomToolBarQmlModel.micBtnVisible
            enabled: RoomToolBarQmlModel.micBtnEnble && root.hostAtRoom
            backImageNormal: "qrc:/resource/toolbar/icon_mic_normal.png"
            backImageHover: "qrc:/resource/toolbar/icon_mic_hover.png"
            backImageDisabled: "qrc:/resource/toolbar/icon_mic_disbaled.png"
            backImageNormalChecked: "qrc:/resource/toolbar/icon_chatroom_micphone_off.png"
            backImageHoverChecked: "qrc:/resource/toolbar/icon_mic_check.png"
            onHoveredChanged: {
                if (!hovered)
                    return
                speakAdjuster.close()
                micAdjuster.open()
            }
            onReleased: RoomToolBarQmlModel.onMicBtnClicked(checked)

            VolumeAdjuster {
                id: micAdjuster
                objectName: "micAdjuster"

                x: (micBtn.width - width) / 2
                y: -height
                vol: RoomToolBarQmlModel.micVolume
                onVolumeChanged: function(volume) {
                    RoomToolBarQmlModel.OnMicVolumeChanged(volume)
                }
            }
        }

        CommonButton {
            id: musicBoxBtn
            objectName: "musicBoxBtn"

            width: 28
            height: 28
            checked: musicBox.visible
            visible: RoomToolBarQmlModel.musicboxVisible
            enabled: root.hostAtRoom
            backImageNormal: "qrc:/resource/toolbar/icon_box_normal.png"
            backImageHover: "qrc:/resource/toolbar/icon_box_hover.png"
            backImageDisabled: "qrc:/resource/toolbar/icon_box_disabled.png"
            backImageNormalChecked: "qrc:/resource/toolbar/icon_box_hover.png"
            onReleased: musicBox.open()

            MusicBox {
                id: musicBox
                objectName: "musicBox"

                x: (musicBoxBtn.width - width) / 2
                y: -height
                onBtnClicked: function(index) {
                    RoomToolBarQmlModel.OnMusicBoxClicked(index)
                    close()
                }
            }
        }

        CommonButton {
            objectName: "roomModeBtn"

            width: 28
            height: 28
            visible: RoomToolBarQmlModel.switchModelBtnVisible
            backImageNormal: "qrc:/resource/chatroom/toolBar/icon_personroomsetting_Normal.png"
            backImageHover: "qrc:/resource/chatroom/toolBar/icon_personroomsetting_Hover.png"
            onReleased: {
                if (roomModeWindow.item)
                    roomModeWindow.item.show()
            }

            Loader {
                id: roomModeWindow
                objectName: "roomModeWindow"

                // Switched by active, the source following: a source emptied while the
                // page is still being built would leave the Loader asking for an empty
                // address once it completes.
                readonly property string documentUrl: HvlChatroomQmlModel.isPersonal
                        ? "qrc:/qml/ChatRoom/PopupWindow/SwitchPersonalMode.qml"
                        : HvlChatroomQmlModel.isBlindate
                          ? "qrc:/qml/ChatRoom/PopupWindow/SwitchBlindMode.qml" : ""

                active: documentUrl !== ""
                source: documentUrl
            }
        }

        CommonButton {
            objectName: "musicBtn"

            width: 28
            height: 28
            visible: HvlChatroomQmlModel.isPersonal && RoomToolBarQmlModel.isRoomMaster
                     && !RoomTitileBarQmlModel.isPremadeMode
            backImageNormal: "qrc:/resource/toolbar/icon_listen.png"
            backImageHover: "qrc:/resource/toolbar/icon_listen_hovered.png"
            onReleased: {
                // With white noise on, the logic opens the player once it may.
                if (ChatRoomIntimatModel.isNoiseClose)
                    root.openMusicPlayer()
                else
                    MusicLogicHandler.ensureWhiteNoise(root.openMusicPlayer)
            }

            Rectangle {
                objectName: "redPoint"
                anchors.top: parent.top
                anchors.right: parent.right
                width: 8
                height: 8
                radius: 4
                color: "#F35542"
                visible: MusicLogicHandler.showRedPoint
            }
        }
    }

    RowLayout {
        objectName: "rightRow"

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        RowLayout {
            id: upSeatRow
            objectName: "upSeatRow"

            visible: RoomToolBarQmlModel.upSeatVisible
            enabled: root.hostAtRoom
            spacing: 10
        }

        UpSeatBtn {
            objectName: "dispatchBtn"

            Layout.alignment: Qt.AlignVCenter
            textStr: qsTr("开始派单")
            visible: RoomToolBarQmlModel.patchVisible
            onClicked: {
                if (OrderDataTransfer.roomType === 2) {
                    OrderDataTransfer.sigInitDisptop()
                    if (voiceOrderWindow.item)
                        voiceOrderWindow.item.showAndActive()
                } else if (orderWindow.item) {
                    orderWindow.item.showAndActive()
                }
            }
        }

        UpSeatBtn {
            objectName: "downSeatBtn"

            Layout.alignment: Qt.AlignVCenter
            textStr: qsTr("下麦")
            enabled: root.hostAtRoom
            // In a premade room the master keeps the seat.
            visible: RoomToolBarQmlModel.downSeatVisible
                     && !(RoomTitileBarQmlModel.isPremadeMode && RoomToolBarQmlModel.isRoomMaster)
            onClicked: RoomToolBarQmlModel.onDownSeatClicked()
        }
    }

    Loader {
        id: voiceOrderWindow
        objectName: "voiceOrderWindow"

        active: HvlChatroomQmlModel.isDispatch
        source: active ? "qrc:/qml/ChatRoom/Voice/PushVoiceOrderView.qml" : ""
    }

    Loader {
        id: orderWindow
        objectName: "orderWindow"

        active: HvlChatroomQmlModel.isDispatch
        source: active ? "qrc:/qml/ChatRoom/Order/PushOrderView.qml" : ""
    }
}
