import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtGraphicalEffects 1.12
import "../../Common"
import "./ActiveBanner"
import "../Effect"
import "../Guard"
import "../VurAdir"
import "../Game/guess"
import "../LeftArea/Intimate"

// The right column of the room page: the blurred room background, the chat
// feed over the input row, the room buttons, banners and effects, and the
// windows of intimate mode and personal-room orders. It keeps no state but
// whether it is too narrow for button texts.
Item {
    id: main

    // Narrow columns show the room buttons' icons only.
    property bool tooSmall: width < 700

    CommonImage {
        id: backImage

        anchors.fill: parent
        cacheSource: RoomLeftQmlModel.backImage
        fillMode: Image.PreserveAspectCrop
        // Drawn only through the blur below.
        visible: false
    }

    FastBlur {
        anchors.fill: parent
        source: backImage
        radius: 140
    }

    Rectangle {
        anchors.fill: parent
        color: "#4D000000"
    }

    CpEnterEffect {
        width: main.width
        y: 105
        z: 1
    }

    PersonalEnterEffect {
        width: main.width
        y: 105
        z: 1
    }

    NobleEnterEffect {
        width: main.width
        y: 105
        z: 1
    }

    ListOneEnterEffect {
        width: main.width
        y: 105
        z: 1
    }

    GoldGuardEnterEffect {
        width: main.width
        y: 105
        z: 1
    }

    DiamondEnterEffect {
        width: main.width
        y: 105
        z: 1
    }

    AircraftBannerView {
        id: aircraft
        objectName: "aircraft"

        anchors.top: parent.top
        anchors.topMargin: 105
        anchors.left: parent.left
        width: main.width
        z: 2

        // The combo card moves out of the banner's way while it shows.
        onVisibleChanged: {
            if (visible) {
                giftCountUp.stop()
                giftCountDown.start()
            } else {
                giftCountDown.stop()
                giftCountUp.start()
            }
        }
    }

    GiftCountView {
        id: giftCount
        objectName: "giftCount"

        x: 0
        y: 120
        z: 1
    }

    NumberAnimation {
        id: giftCountDown

        target: giftCount
        property: "y"
        to: 189
        duration: 500
        easing.type: Easing.InQuad
    }

    NumberAnimation {
        id: giftCountUp

        target: giftCount
        property: "y"
        to: 120
        duration: 500
        easing.type: Easing.InQuad
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RoomMsgFlowArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#0DFFFFFF"
        }

        Loader {
            id: input
            objectName: "input"

            Layout.fillWidth: true
            Layout.preferredHeight: 160
            asynchronous: true
            sourceComponent: Component {
                RoomInputArea {
                }
            }
        }
    }

    Row {
        objectName: "roomButtons"
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        spacing: 12

        RadiusImageButton {
            id: inviteBtn
            objectName: "inviteBtn"

            visible: vuradirLogicHandler.isSnaproom && vuradirLogicHandler.ffIdentidy === 0
            backColorHover: "#33FFFFFF"
            imageNormal: "qrc:/resource/chatroom/toolBar/icon_chatroom_invite.png"
            imageHover: "qrc:/resource/chatroom/toolBar/icon_chatroom_invite_hover.png"
            textStr: main.tooSmall ? "" : qsTr("邀请")
            onReleased: inviteGodList.showAndActive()

            CommonToolTip {
                btnName: inviteBtn
                text: qsTr("邀请")
            }

            VurAdirInviteGodList {
                id: inviteGodList
                objectName: "inviteGodList"
            }
        }

        RadiusImageButton {
            id: recordBtn
            objectName: "recordBtn"

            backColorHover: "#33FFFFFF"
            imageNormal: "qrc:/resource/chatroom/toolBar/icon_chatroom_recording_nor.png"
            imageHover: "qrc:/resource/chatroom/toolBar/icon_chatroom_recording_hover.png"
            imgVisible: !RoomRightQmlModel.recorded
            textStr: !RoomRightQmlModel.recorded && main.tooSmall ? "" : RoomRightQmlModel.recordText
            onClicked: RoomRightQmlModel.onRecordClicked()

            Rectangle {
                objectName: "recordDot"
                width: 6
                height: 6
                radius: 3
                anchors.top: parent.top
                anchors.topMargin: 11
                anchors.right: parent.right
                anchors.rightMargin: 75
                color: "#F35542"
                visible: RoomRightQmlModel.recorded
            }

            CommonToolTip {
                btnName: recordBtn
                text: RoomRightQmlModel.recordText
            }

            RoomRecordArea {
                id: recordArea
                objectName: "recordArea"

                x: recordBtn.width / 2 - width / 2
                y: recordBtn.height + 5
            }
        }

        RadiusImageButton {
            id: noticeBtn
            objectName: "noticeBtn"

            visible: !vuradirLogicHandler.isSnaproom
            checkable: true
            checked: noticeArea.visible
            backColorHover: "#33FFFFFF"
            imageNormal: "qrc:/resource/chatroom/toolBar/icon_chatroom_notice.png"
            imageHover: "qrc:/resource/chatroom/toolBar/icon_chatroom_notice_hover.png"
            textStr: main.tooSmall ? "" : qsTr("公告")
            // A click toggles the check; it follows the pop-up again right away.
            onToggled: checked = Qt.binding(function() { return noticeArea.visible })
            onReleased: {
                noticeArea.open()
                RoomRightQmlModel.onAnnouncementClicked()
            }

            CommonToolTip {
                btnName: noticeBtn
                text: qsTr("公告")
            }

            RoomNoticeArea {
                id: noticeArea
                objectName: "noticeArea"

                x: noticeBtn.width / 2 - width / 2
                y: noticeBtn.height + 5
            }
        }

        RadiusImageButton {
            id: collectBtn
            objectName: "collectBtn"

            visible: !vuradirLogicHandler.isSnaproom
            backColorHover: "#33FFFFFF"
            imageNormal: "qrc:/resource/chatroom/toolBar/icon_chatroom_collect.png"
            imageHover: "qrc:/resource/chatroom/toolBar/icon_chatroom_collect_hover.png"
            imgVisible: !RoomRightQmlModel.collected
            innerMargin: RoomRightQmlModel.collected ? 14 : 11
            textStr: RoomRightQmlModel.collected ? qsTr("已收藏") : main.tooSmall ? "" : qsTr("收藏")
            onClicked: RoomRightQmlModel.onColletedClicked()

            CommonToolTip {
                btnName: collectBtn
                text: RoomRightQmlModel.collected ? qsTr("已收藏") : qsTr("收藏")
            }
        }

        RadiusImageButton {
            id: roomsetBtn
            objectName: "roomsetBtn"

            backColorHover: "#33FFFFFF"
            imageNormal: "qrc:/resource/chatroom/toolBar/icon_chatroom_setting.png"
            imageHover: "qrc:/resource/chatroom/toolBar/icon_chatroom_setting_hover.png"
            textStr: main.tooSmall ? "" : qsTr("房间设置")
            onClicked: RoomRightQmlModel.onSettingClicked()

            CommonToolTip {
                btnName: roomsetBtn
                text: qsTr("房间设置")
            }
        }

        RadiusImageButton {
            id: miniBtn
            objectName: "miniBtn"

            backColorHover: "#33FFFFFF"
            imageNormal: "qrc:/resource/chatroom/close.png"
            imageHover: "qrc:/resource/chatroom/close-hover.png"
            textStr: main.tooSmall ? "" : qsTr("关闭")
            onClicked: {
                // The input row loads asynchronously: until it has, there is
                // no emoji panel to close, and the room still closes.
                var emojiBar = input.item ? input.item.emojiBar : null
                if (emojiBar) {
                    emojiBar.close()
                    emojiBar.dialogShowing = true
                }
                if (RoomRightQmlModel.roomCloseTip)
                    RoomRightQmlModel.onRoomCloseTipClick()
                RoomRightQmlModel.closeRoomClick()
            }

            CommonToolTip {
                btnName: miniBtn
                text: qsTr("关闭")
            }

            Item {
                objectName: "closeTip"
                width: 333
                height: 60
                x: miniBtn.width / 2 + 32 - width
                y: miniBtn.height + 4
                visible: RoomRightQmlModel.roomCloseTip

                Image {
                    anchors.fill: parent
                    source: "qrc:/resource/chatroom/bg_pop.png"
                }

                Image {
                    width: 22
                    height: 22
                    anchors.top: parent.top
                    anchors.topMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    source: "qrc:/resource/common/icon_whiteclose_nor.png"

                    MouseArea {
                        objectName: "closeTipClose"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: RoomRightQmlModel.onRoomCloseTipClick()
                    }
                }
            }
        }
    }

    GiftEffect {
        anchors.top: parent.top
        anchors.topMargin: 60
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 161
        anchors.right: parent.right
        anchors.rightMargin: 132
    }

    ActiveBanner {
        anchors.top: parent.top
        anchors.topMargin: 200
        anchors.right: parent.right
        anchors.rightMargin: 20
        bannerModel: activityBannerQmlModel
        visible: activityBannerQmlModel.visible
    }

    ActiveBanner {
        anchors.top: parent.top
        anchors.topMargin: 430
        anchors.right: parent.right
        anchors.rightMargin: 20
        bannerModel: boxEntryQmlModel
        visible: boxEntryQmlModel.visible
    }

    GuessTray {
        anchors.top: parent.top
        anchors.topMargin: 74
        anchors.right: parent.right
    }

    Loader {
        objectName: "singEntry"
        anchors.top: parent.top
        anchors.topMargin: 93
        anchors.right: parent.right
        anchors.rightMargin: 16
        // Switched by active, the source following: a source emptied while the
        // page is still being built would leave the Loader asking for an empty
        // address once it completes.
        active: RoomRightQmlModel.showSingEntry
        source: active ? "qrc:/qml/ChatRoom/SingList/SingListEntry.qml" : ""
    }

    CommonButton {
        objectName: "sleepLinkButton"
        width: 84
        height: 112
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 201
        anchors.right: parent.right
        anchors.rightMargin: 16
        visible: ChatRoomIntimatModel.inviteLinkSleepVisible && !ChatRoomIntimatModel.isSleepLink
                 && RoomToolBarQmlModel.isIntimate
        backImageNormal: "qrc:/resource/chatroom/intimate/pic_continuous_sleep.png"
        onClicked: {
            introduce.show()
            // An in-page panel has no native window to activate.
            if (typeof introduce.requestActivate === "function")
                introduce.requestActivate()
        }

        CommonText {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("连睡")
            color: "#FBF2D0"
            font.pixelSize: 14
        }
    }

    TextButton {
        objectName: "orderInfoButton"
        width: 77
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 172
        anchors.right: parent.right
        anchors.rightMargin: 16
        visible: RoomRightQmlModel.showOrderInfo
        recRadius: 12
        backColorNormal: "#FF16AEF0"
        borderWidth: 0
        textStr: ""
        onClicked: {
            personalTalentArea.showAndActive()
            personalRoomOrderListModel.onQueryPersonalTalenter()
        }

        CommonText {
            x: 10
            y: 3
            text: qsTr("点单信息")
            color: "white"
            font.pixelSize: 12
            font.weight: Font.Medium
        }

        Image {
            anchors.top: parent.top
            anchors.topMargin: 7
            anchors.right: parent.right
            anchors.rightMargin: 7
            source: "qrc:/resource/common/qv_icon_arrow_up.png"
        }
    }

    PersonalTalenterArea {
        id: personalTalentArea
        objectName: "personalTalentArea"
    }

    PersonalReceiveOrder {
        id: personalReceive
        objectName: "personalReceive"
    }

    SleepLinkControlPanel {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 201
        anchors.right: parent.right
        anchors.rightMargin: 16
        visible: ChatRoomIntimatModel.isSleepLink
    }

    SleepLinkIntroduce {
        id: introduce
        objectName: "introduce"
    }

    OnSleepInvite {
        id: invite
        objectName: "invite"
    }

    LinkSleepResult {
        id: res
        objectName: "res"
    }

    InviteRewardView {
        id: inviteReward
        objectName: "inviteReward"

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 161
        anchors.right: parent.right
        anchors.rightMargin: 10
        visible: false
        onVisibleChanged: {
            if (!visible)
                rewardTip.close()
        }

        Popup {
            id: rewardTip
            objectName: "rewardTip"

            width: 198
            height: 87
            x: inviteReward.width / 2 - 198 + 38
            y: -91
            padding: 0
            background: Image {
                source: "qrc:/resource/chatroom/fastReward/pic_sendgift_tips.png"
            }

            MouseArea {
                objectName: "rewardTipClose"
                width: 20
                height: 20
                x: parent.width - 10
                y: -10
                cursorShape: Qt.PointingHandCursor
                onClicked: rewardTip.close()
            }
        }
    }

    GuardLevelUpAnim {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -20
    }

    Loader {
        objectName: "orderInfoEntry"
        anchors.top: parent.top
        anchors.topMargin: 77
        anchors.right: parent.right
        anchors.rightMargin: 16
        active: HvlChatroomQmlModel.isDispatch
        source: active ? "qrc:/qml/ChatRoom/Order/OrderInfoEntry.qml" : ""
    }

    Connections {
        target: RoomRightQmlModel

        function onSigRecordEnd() {
            recordArea.open()
        }
    }

    Connections {
        target: ChatRoomIntimatModel

        function onInvitedLinkSleep(nickName) {
            invite.nickName = nickName
            invite.show()
        }
        function onLinkSleepResultCard() {
            res.show()
        }
    }

    Connections {
        target: personalRoomOrderListModel

        function onShowReceiveOrderCard() {
            personalReceive.timerStart()
        }
    }

    Connections {
        target: fastRewardListModel

        function onShowFastReward() {
            inviteReward.visible = true
            inviteReward.timerStart()
            rewardTip.open()
        }
        function onCloseFastReward() {
            if (inviteReward.visible)
                inviteReward.visible = false
        }
    }
}
