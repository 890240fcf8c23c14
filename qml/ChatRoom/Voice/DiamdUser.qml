import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// A held talent's diamond price in the price window. Talents paid by coin or
// reward get a hint instead of the field.
Item {
    id: root

    property var proAvaUrl
    property var proNickName
    property var proHvlNo
    property var proUid
    property bool proNeedPay: true
    property string proPrice

    width: 352
    height: 54

    AnimationAvaItem {
        y: 2
        width: 36
        height: 36
        avaImageSource: root.proAvaUrl ? root.proAvaUrl : ""
    }

    PlainText {
        x: 48
        text: root.proNickName !== undefined && root.proNickName !== null ? root.proNickName : ""
        color: "#FFE8E8E9"
        font.pixelSize: 14
    }

    PlainText {
        x: 48
        y: 22
        text: "ID:" + root.proHvlNo
        color: "#80FFFFFF"
        font.pixelSize: 12
    }

    Rectangle {
        objectName: "priceBox"

        x: 187
        y: 3
        width: 165
        height: 34
        color: "#FF333439"
        visible: root.proNeedPay

        TextField {
            id: priceField
            objectName: "priceField"

            width: 120
            height: parent.height
            leftPadding: 12
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            text: root.proPrice
            placeholderText: qsTr("请输入大神价格")
            placeholderTextColor: "#FF747578"
            color: "#E8E8E9"
            font.pixelSize: 14
            selectByMouse: true
            maximumLength: 10
            validator: RegExpValidator { regExp: /[0-9]{0,9}/ }
            background: null
            onTextChanged: {
                PushVoiceQmlModel.onPayDiamondChanged(root.proUid, text)
                if (root.proNeedPay)
                    warning.visible = Number(text === "" ? 0 : text) < OrderDataTransfer.curLowestPrice
            }
        }

        PlainText {
            x: 125
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("钻石")
            color: "#FFD4D4D5"
            font.pixelSize: 14
        }
    }

    PlainText {
        objectName: "coinHint"

        x: 197
        y: 8
        visible: !root.proNeedPay
        text: qsTr("需通过Zelvani币或打赏点单")
        color: "#FF747578"
        font.pixelSize: 14
    }

    PlainText {
        id: warning
        objectName: "priceWarning"

        x: 186
        y: 37
        visible: false
        text: qsTr("低于品类最低价格") + OrderDataTransfer.curLowestPrice + qsTr("钻石")
        color: "#FFDB4C3B"
        font.pixelSize: 12
    }

    Connections {
        target: PushVoiceQmlModel
        function onSigClosePriceSendInterface() {
            priceField.text = ""
        }
    }
}
