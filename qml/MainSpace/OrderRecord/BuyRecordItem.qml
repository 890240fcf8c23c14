import QtQuick 2.12
import "../../Common"

// A bought order in the order record window: when and from whom, the price,
// the state of its complaint or appeal and the actions that state allows.
// An order without complaint can be complained about from its "more" menu.
Rectangle {
    id: root

    readonly property int complaintStatus: model.complaintStatus
    readonly property int appealStatus: model.appealStatus
    readonly property int refundStatus: model.refundStatus
    readonly property bool expired: model.isExpired === 1
    readonly property bool hasState: complaintStatus !== 0 || appealStatus !== 0
    // The state line's text and colour, by the first rule that matches.
    // Without a match (a success whose refund state is unknown) the line
    // keeps what it showed.
    readonly property var stateMatch: stateOf(complaintStatus, appealStatus, refundStatus)
    property string stateText: ""
    property string stateColor: ""

    signal openComplant(string orderId, string unionId, string text, string color)

    function stateOf(complaint, appeal, refund) {
        var refundText = { 1: qsTr("退款中"), 2: qsTr("退款成功"), 3: qsTr("退款失败") }
        if (complaint === 1)
            return [qsTr("投诉处理中"), "#8016AEF0"]
        if (complaint === 2 && refundText[refund])
            return [qsTr("投诉成功，") + refundText[refund], "#8031A76F"]
        if (complaint === 4)
            return [qsTr("投诉已撤销"), "#80747578"]
        if (complaint === 3 && appeal === 0)
            return [qsTr("投诉失败"), "#80DB4C3B"]
        if (appeal === 1)
            return [qsTr("申诉处理中"), "#8016AEF0"]
        if (appeal === 2 && refundText[refund])
            return [qsTr("申诉成功，") + refundText[refund], "#8031A76F"]
        if (appeal === 3)
            return [qsTr("申诉失败"), "#80DB4C3B"]
        if (appeal === 4)
            return [qsTr("申诉已撤销"), "#80747578"]
        return null
    }

    function takeState() {
        if (!stateMatch)
            return
        stateText = stateMatch[0]
        stateColor = stateMatch[1]
    }

    // Whether a click at (xPos, yPos) of the window falls on the open menu
    // (left and top edges included, right and bottom excluded).
    function menuHolds(xPos, yPos) {
        var topLeft = menu.mapToItem(null, 0, 0)
        return xPos >= topLeft.x && xPos < topLeft.x + menu.width
                && yPos >= topLeft.y && yPos < topLeft.y + menu.height
    }

    width: 400
    height: hasState ? 125 : 89
    color: "#FF2D2E33"

    onStateMatchChanged: takeState()
    Component.onCompleted: takeState()

    Connections {
        target: orderRecordModel
        function onSigWindowClick(xPos, yPos) {
            if (menu.visible && !root.menuHolds(xPos, yPos))
                menu.visible = false
        }
    }

    Item {
        id: content
        x: 24
        y: 12
        width: parent.width - 48
        height: parent.height - y

        Item {
            id: headRow
            width: parent.width
            height: payTimeText.height

            PlainText {
                id: payTimeText
                objectName: "payTimeText"
                width: 130
                elide: Text.ElideRight
                text: model.payTime
                color: "#FF747578"
                font.pixelSize: 12
            }

            PlainText {
                objectName: "stateLine"
                anchors.right: parent.right
                width: 130
                horizontalAlignment: Text.AlignRight
                visible: root.hasState
                text: root.stateText
                color: root.stateColor
                font.pixelSize: 12
            }

            CommonButton {
                id: moreButton
                objectName: "moreButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                visible: !root.hasState && !root.expired
                backImageNormal: "qrc:/resource/im/icon_btn_more.png"
                backImageHover: "qrc:/resource/im/icon_btn_more_hover.png"
                backImagePressed: "qrc:/resource/im/icon_btn_more_hover.png"
                onClicked: {
                    var left = moreButton.mapToItem(root, 0, 0).x + moreButton.width - menu.width
                    menu.x = left
                    menu.y = 37
                    menu.visible = true
                }
            }
        }

        Item {
            id: personRow
            y: headRow.height + 6
            width: parent.width
            height: 36

            RadiusImage {
                id: avatar
                objectName: "avatar"
                width: 36
                height: 36
                radius: 18
                crop: true
                url: model.avatar
            }

            PlainText {
                objectName: "nicknameText"
                anchors.left: avatar.right
                anchors.leftMargin: 7
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 180)
                elide: Text.ElideRight
                text: model.nickname
                color: "#FFE8E8E9"
                font.pixelSize: 14
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                PlainText {
                    objectName: "priceText"
                    anchors.baseline: diamondText.baseline
                    text: model.payPrice
                    color: root.refundStatus === 2 ? "#FF46474B" : "#FFE8E8E9"
                    font.family: "DIN Alternate Bold"
                    font.pixelSize: 18
                    font.bold: true
                }

                PlainText {
                    id: diamondText
                    objectName: "diamondText"
                    text: qsTr("钻石")
                    color: root.refundStatus === 2 ? "#FF46474B" : "#FFE8E8E9"
                    font.pixelSize: 14
                    font.bold: true
                }
            }
        }

        Row {
            objectName: "actions"
            anchors.right: parent.right
            y: personRow.y + personRow.height + 5
            height: 28
            spacing: 8
            visible: root.hasState

            TextButton {
                objectName: "detailButton"
                width: 88
                height: 28
                textStr: qsTr("查看详情")
                textFont: 12
                fontWeight: Font.Normal
                recRadius: 14
                borderWidth: 0
                textColorNormal: "white"
                backColorNormal: "#FF16AEF0"
                backColorHover: "#FF3EC4FF"
                onClicked: root.openComplant(String(model.orderId), String(model.unionId),
                                             root.stateText, root.stateColor)
            }

            TextButton {
                objectName: "revokeComplaintButton"
                width: 88
                height: 28
                visible: root.complaintStatus === 1 && !root.expired
                textStr: qsTr("撤回投诉")
                textFont: 12
                fontWeight: Font.Normal
                recRadius: 14
                textColorNormal: "#FFA2A3A5"
                borderColorNormal: "#FFA2A3A5"
                onClicked: orderRecordModel.RevokeComplaint(model.complaintDisputeId, model.orderId)
            }

            TextButton {
                objectName: "appealButton"
                width: 88
                height: 28
                visible: root.complaintStatus === 3 && root.appealStatus === 0 && !root.expired
                textStr: qsTr("平台申诉")
                textFont: 12
                fontWeight: Font.Normal
                recRadius: 14
                textColorNormal: "#FFA2A3A5"
                borderColorNormal: "#FFA2A3A5"
                onClicked: orderRecordModel.InitiateAppeal(model.complaintDisputeId, model.orderId)
            }

            TextButton {
                objectName: "revokeAppealButton"
                width: 88
                height: 28
                visible: root.appealStatus === 1 && !root.expired
                textStr: qsTr("撤回申诉")
                textFont: 12
                fontWeight: Font.Normal
                recRadius: 14
                textColorNormal: "#FFA2A3A5"
                borderColorNormal: "#FFA2A3A5"
                onClicked: orderRecordModel.RevokeAppeal(model.appealDisputeId, model.orderId)
            }

            TextButton {
                objectName: "expiredButton"
                width: 101
                height: 28
                enabled: false
                visible: root.complaintStatus === 3 && root.appealStatus === 0 && root.expired
                textStr: qsTr("申诉期已过")
                textFont: 12
                fontWeight: Font.Normal
                recRadius: 14
                borderWidth: 0
                textColorNormal: "#99747578"
                backColorNormal: "#19FFFFFF"
            }
        }
    }

    Image {
        objectName: "refundStamp"
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 28
        width: 61
        height: 61
        fillMode: Image.PreserveAspectFit
        visible: root.refundStatus === 2
        source: "qrc:/resource/main/Refund.png"
    }

    Item {
        id: menu
        objectName: "menu"
        width: 52
        height: 53
        visible: false
        z: 1

        Image {
            x: 33
            y: 1
            width: 12
            height: 6
            source: "qrc:/resource/common/popup_arrow_up.png"
        }

        Rectangle {
            y: 7
            width: 52
            height: 46
            color: "#FF2F3035"

            Button2 {
                objectName: "complainButton"
                anchors.fill: parent
                topPadding: 10
                bottomPadding: 10
                borderWidth: 0
                text: qsTr("投诉")
                font.pixelSize: 14
                font.weight: Font.Normal
                normalTextColor: "#FFE8E8E9"
                hoverTextColor: "#FF16AEF0"
                hoverBackgroundColor: "#FF424449"
                onClicked: {
                    editor.showAndActive()
                    menu.visible = false
                }
            }
        }
    }

    // This row's editor for a first complaint.
    EditComplaintView {
        id: editor
        objectName: "editor"
        orderid: String(model.orderId)
        unionid: String(model.unionId)
    }
}
