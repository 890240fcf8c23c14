import QtQuick 2.12
import "../../Common"

// One order of the buyer: when and in what state, the talent, the category,
// the price, the complaint or appeal note, the countdown of an order that
// waits, and the buttons its state allows. Finished orders also have a menu
// with "投诉".
Rectangle {
    id: root

    property int proStatus
    property int proComplaintStatus
    property int proAppealStatus
    property int proRemainTime
    property int proCount
    property int proIsExpired
    property string proComplaintId
    property string proAppealId
    property string proOrderId
    property string proCreateTime
    property string proStatusName
    property string proStatusColor
    property string proUid
    property string proAvatar
    property string proNickname
    property string proCateInfo
    property string proLabelIcon
    property string proPrice
    property string proComplaintAndAppealText
    property string proComplaintAndAppealColor
    // The model's button texts, read from the list row this order is.
    readonly property var buttonTexts: typeof btnsmodel !== "undefined" && btnsmodel ? btnsmodel : []
    readonly property bool menuShown: menu.visible
    readonly property bool untroubled: proComplaintStatus === 0 && proAppealStatus === 0

    // "mm:ss" of s seconds, hours dropped; empty below 0.
    function sec_to_time(s) {
        if (s < 0)
            return ""
        var minutes = Math.floor(s / 60) % 60
        var seconds = s % 60
        return (minutes < 10 ? "0" : "") + minutes + ":" + (seconds < 10 ? "0" : "") + seconds
    }

    // One second less; at 0 the countdown ends and the list of the current
    // tab is asked again. The answer may recreate the rows at once, this one
    // with them: the request is the last thing the row does.
    function tick() {
        proRemainTime -= 1
        countdownText.text = sec_to_time(proRemainTime)
        if (proRemainTime === 0) {
            countdown.stop()
            BossOrderRecordModel.getXdList(BossOrderRecordModel.curTabNo)
        }
    }

    width: 368
    height: 160
    radius: 2
    color: "#FF333439"

    Timer {
        id: countdown
        objectName: "countdown"
        interval: 1000
        repeat: true
        triggeredOnStart: true
        onTriggered: root.tick()
    }

    // A row with no time left has nothing to count down: it shows no
    // countdown and must never ask for the list again.
    Component.onCompleted: {
        if (proRemainTime > 0)
            countdown.start()
    }

    MouseArea {
        anchors.fill: parent
        onClicked: BossOrderRecordModel.sendClickEvent()
    }

    PlainText {
        id: createTime
        objectName: "createTimeText"
        x: 16
        y: 10
        text: root.proCreateTime
        color: "#747578"
        font.pixelSize: 14
        font.weight: Font.Medium
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 10
        spacing: 4

        PlainText {
            id: countdownText
            objectName: "countdownText"
            color: root.proStatusColor
            font.pixelSize: 14
            font.weight: Font.Medium
        }

        PlainText {
            objectName: "statusText"
            text: root.proStatusName
            color: root.proStatusColor
            font.pixelSize: 14
            font.weight: Font.Medium
        }
    }

    Rectangle {
        id: headLine
        y: createTime.y + createTime.height + 10
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    Item {
        id: middle
        x: 16
        y: headLine.y + 1 + 16
        width: parent.width - 32
        height: 48

        RadiusImage {
            id: avatar
            objectName: "avatar"
            width: 48
            height: 48
            radius: 24
            crop: true
            url: root.proAvatar
        }

        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Row {
                spacing: 4

                PlainText {
                    objectName: "nicknameText"
                    width: Math.min(implicitWidth, 120)
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: root.proNickname
                    color: "#E8E8E9"
                    font.pixelSize: 14
                }

                CommonImage {
                    anchors.verticalCenter: parent.verticalCenter
                    height: 14
                    width: implicitHeight > 0 ? implicitWidth * 14 / implicitHeight : 0
                    fillMode: Image.PreserveAspectFit
                    cacheSource: root.proLabelIcon
                }
            }

            PlainText {
                objectName: "cateText"
                text: root.proCateInfo
                color: "#A2A3A5"
                font.pixelSize: 12
            }
        }

        Column {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            PlainText {
                objectName: "priceText"
                anchors.right: parent.right
                text: (Number(root.proPrice) * root.proCount) + qsTr("钻石")
                color: "#E8E8E9"
                font.pixelSize: 14
            }

            PlainText {
                objectName: "noteText"
                anchors.right: parent.right
                text: root.proComplaintAndAppealText
                color: root.proComplaintAndAppealColor
                font.pixelSize: 12
            }
        }
    }

    Row {
        id: buttons
        objectName: "buttons"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        height: 28
        spacing: 12

        TextButton {
            id: moreButton
            objectName: "moreButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.proStatus === 3 && root.untroubled && root.proIsExpired === 0
            textStr: qsTr("更多")
            textColorNormal: "#FFA2A3A5"
            fontWeight: Font.Normal
            horizonTextPadding: 0
            borderWidth: 0
            onClicked: {
                var place = moreButton.mapToItem(null, 0, 0)
                menu.x = place.x - 32
                menu.y = 140
                menu.visible = true
            }
        }

        Repeater {
            model: root.buttonTexts

            RadiusBlueButton {
                readonly property bool lapsed: modelData === "申诉期已过"

                objectName: "modelButton" + index
                width: 88
                height: 28
                enabled: !lapsed
                textStr: modelData
                fontWeight: Font.Medium
                horizonTextPadding: 0
                textColorNormal: "#A2A3A5"
                textColorDisable: "#80A2A3A5"
                borderColorNormal: "#A2A3A5"
                borderColorDisable: "#80A2A3A5"
                backColorNormal: "transparent"
                backColorHover: "transparent"
                onClicked: BossOrderRecordModel.btnClicked(modelData, root.proOrderId, root.proComplaintId,
                                                           root.proAppealId)
            }
        }

        RadiusBlueButton {
            objectName: "cancelButton"
            width: 73
            height: 28
            visible: root.proStatus === 1 || root.proStatus === 2
            textStr: qsTr("取消下单")
            fontWeight: Font.Medium
            horizonTextPadding: 0
            textColorNormal: "#A2A3A5"
            borderColorNormal: "#A2A3A5"
            backColorNormal: "transparent"
            backColorHover: "transparent"
            onClicked: BossOrderRecordModel.cancelRepurchase(root.proOrderId)
        }

        RadiusBlueButton {
            objectName: "contactButton"
            width: 73
            height: 28
            textStr: qsTr("联系ta")
            fontWeight: Font.Medium
            horizonTextPadding: 0
            textColorNormal: "#A2A3A5"
            borderColorNormal: "#A2A3A5"
            backColorNormal: "transparent"
            backColorHover: "transparent"
            onClicked: BossOrderRecordModel.openChat(root.proUid, false)
        }

        RadiusBlueButton {
            objectName: "payButton"
            width: 87
            height: 28
            visible: root.proStatus === 1
            textStr: qsTr("立即支付")
            fontWeight: Font.Medium
            horizonTextPadding: 0
            borderColorNormal: "transparent"
            backColorNormal: "#16AEF0"
            backColorHover: "#16AEF0"
            onClicked: createPurcharse.onItemPayPrice(root.proPrice, root.proCount, root.proOrderId)
        }

        RadiusBlueButton {
            objectName: "againButton"
            width: 87
            height: 28
            visible: root.proStatus !== 1 && root.proStatus !== 2 && (root.proStatus !== 3 || root.untroubled)
            textStr: qsTr("再找ta玩")
            fontWeight: Font.Medium
            horizonTextPadding: 0
            borderColorNormal: "transparent"
            backColorNormal: "#16AEF0"
            backColorHover: "#16AEF0"
            onClicked: BossOrderRecordModel.turn_writeorder_page(root.proUid, root.proOrderId, false, 0)
        }
    }

    Item {
        id: menu
        objectName: "menu"
        width: 52
        height: 36
        visible: false

        Image {
            x: 33
            source: "qrc:/resource/common/popup_arrow_up.png"
        }

        Rectangle {
            y: 6
            width: 52
            height: 30
            color: "#FF2F3035"

            Button2 {
                objectName: "complainButton"
                anchors.fill: parent
                borderWidth: 0
                text: qsTr("投诉")
                font.pixelSize: 12
                font.weight: Font.Normal
                normalTextColor: "#FFE8E8E9"
                hoverTextColor: "#FF16AEF0"
                normalBackgroundColor: "transparent"
                hoverBackgroundColor: "#FF424449"
                onClicked: {
                    BossOrderRecordModel.turn_wComplaint_page(root.proOrderId, false)
                    menu.visible = false
                }
            }
        }
    }

    Connections {
        target: BossOrderRecordModel
        function onSigWindowClick() {
            menu.visible = false
        }
    }
}
