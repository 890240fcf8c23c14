import QtQuick 2.12
import "../../Common"

// A talent who took the voice order: pull them onto a seat, or hold and
// release them for the boss.
Item {
    id: root

    property var proAvaUrl
    property var proNickName
    property var proHvlNo
    property var proUid
    property var proIsZvGod: false
    property var proCanEditPrice
    property var proUserIsOnSeat
    property bool proTaken: false
    property bool statusAbnormal: false
    // The list row's `isAbnormal`: the talent cannot be ordered.
    property bool isAbnormal: false

    function hasUid() {
        return proUid !== undefined && proUid !== null && proUid !== "" && proUid !== "undefined"
    }

    // The outlined blue tag after the nickname.
    component OrderTag: Rectangle {
        property alias text: label.text

        width: 56
        height: 16
        radius: 8
        color: "transparent"
        border.color: "#FF16AEF0"

        PlainText {
            id: label

            anchors.centerIn: parent
            color: "#FF16AEF0"
            font.pixelSize: 12
        }
    }

    width: 352
    height: 51

    Row {
        y: 4
        spacing: 12

        AnimationAvaItem {
            width: 36
            height: 36
            avaImageSource: root.proAvaUrl ? root.proAvaUrl : ""
        }

        Column {
            spacing: 2

            Row {
                spacing: nick.implicitWidth > 100 ? -10 : 4

                PlainText {
                    id: nick
                    objectName: "nickName"

                    width: Math.min(implicitWidth, 100)
                    text: root.proNickName !== undefined && root.proNickName !== null ? root.proNickName : ""
                    color: "#FFE8E8E9"
                    font.pixelSize: 14
                    elide: Text.ElideRight
                }

                OrderTag {
                    objectName: "zvGodTag"

                    anchors.verticalCenter: parent.verticalCenter
                    visible: !!root.proIsZvGod
                    text: qsTr("Zelvani大神")
                }

                OrderTag {
                    objectName: "onSeatTag"

                    anchors.verticalCenter: parent.verticalCenter
                    visible: !!root.proUserIsOnSeat && !root.proIsZvGod
                    text: qsTr("已在麦上")
                }
            }

            PlainText {
                text: "ID:" + root.proHvlNo
                color: "#7FFFFFFF"
                font.pixelSize: 12
            }

            PlainText {
                objectName: "abnormalLine"

                visible: root.isAbnormal
                text: qsTr("该大神状态异常，无法下单")
                color: "#F35542"
                font.pixelSize: 12
            }
        }
    }

    TextButton {
        objectName: "holdOnButton"

        x: 210
        y: 6
        width: 74
        height: 28
        enabled: !root.proUserIsOnSeat
        textStr: qsTr("抱上麦")
        textFont: 12
        fontWeight: Font.Normal
        recRadius: 14
        borderWidth: 0
        backColorNormal: "#0DFFFFFF"
        textColorNormal: "#FFD4D4D5"
        textColorDisable: "#FF46474B"
        onClicked: PushVoiceQmlModel.holdOnGod(root.proUid)
    }

    TextButton {
        objectName: "takeButton"

        x: 292
        y: 6
        width: 60
        height: 28
        textStr: root.proTaken ? qsTr("取消") : qsTr("暂留")
        textFont: 12
        fontWeight: Font.Normal
        recRadius: 14
        borderColorNormal: "#FFA2A3A5"
        backColorHover: "#0CFFFFFF"
        textColorNormal: "#FFA2A3A5"
        onClicked: {
            if (root.hasUid())
                PushVoiceQmlModel.saveTakenRecord(root.proAvaUrl, root.proNickName, root.proHvlNo, root.proUid,
                                                  !root.proTaken)
        }
    }
}
