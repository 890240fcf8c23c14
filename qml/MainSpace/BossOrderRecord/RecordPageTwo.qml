import QtQuick 2.12
import "../../Common"

// Page 2 of the buyer's order window: order a talent again. Shows the
// talent, the identity, the unit price (editable) and the count with the
// totals, and pays or recharges. Every edit goes to `createPurcharse`.
Item {
    id: root

    Column {
        id: cards
        x: 16
        topPadding: 16
        spacing: 12

        Rectangle {
            objectName: "talentCard"
            width: root.width - 32
            height: 132
            radius: 2
            color: "#FF333439"

            RadiusImage {
                x: 16
                y: 16
                width: 48
                height: 48
                radius: 24
                crop: true
                url: createPurcharse.avatar
            }

            PlainText {
                objectName: "nicknameText"
                x: 76
                y: 30
                width: 200
                elide: Text.ElideRight
                text: createPurcharse.nickname
                color: "#FFE8E8E9"
                font.pixelSize: 14
                font.weight: Font.Medium
            }

            ImageButton {
                objectName: "chatIcon"
                x: 291
                y: 31
                normalImage: "qrc:/resource/main/icon_relation_16.png"
                onClicked: BossOrderRecordModel.openChat(createPurcharse.uid)
            }

            TextButton {
                objectName: "chatLink"
                x: 311
                y: 28
                width: 41
                textStr: qsTr("联系ta")
                textColorNormal: "#FF16AEF0"
                borderWidth: 0
                horizonTextPadding: 0
                onClicked: BossOrderRecordModel.openChat(createPurcharse.uid, true)
            }

            Rectangle {
                x: 16
                y: 80
                width: parent.width - 32
                height: 1
                color: "#0DFFFFFF"
            }

            PlainText {
                x: 16
                y: 96
                text: qsTr("达人身份")
                color: "#FFA2A3A5"
                font.pixelSize: 14
                font.weight: Font.Medium
            }

            PlainText {
                objectName: "talentLabel"
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 96
                text: createPurcharse.selectedTalentLabelName
                color: "#FFE8E8E9"
                font.pixelSize: 14
            }
        }

        Rectangle {
            id: priceCard
            objectName: "priceCard"
            width: root.width - 32
            height: 156
            radius: 2
            color: "#FF333439"

            PlainText {
                x: 16
                y: 16
                text: qsTr("购买单价")
                color: "#FFA2A3A5"
                font.pixelSize: 14
                font.weight: Font.Medium
            }

            Rectangle {
                id: priceBox
                anchors.right: parent.right
                anchors.rightMargin: 73
                y: 14
                width: 70
                height: 24
                radius: 2
                color: "transparent"
                border.width: 0.5
                border.color: "#FF747578"

                TextInput {
                    id: priceField
                    objectName: "priceField"
                    anchors.fill: parent
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignBottom
                    clip: true
                    selectByMouse: true
                    maximumLength: 10
                    // Whole numbers from 0 to 10000000: a keystroke leaving anything else is refused.
                    validator: RegExpValidator {
                        regExp: /^(0|[1-9][0-9]{0,6}|10000000)$/
                    }
                    color: "white"
                    font.family: "Alibaba PuHuiTi M"
                    font.pixelSize: 14
                    property bool filled: false

                    text: createPurcharse.defaultPrice !== undefined ? String(createPurcharse.defaultPrice) : ""
                    // Every change once the page stands, the model's own too;
                    // the first fill is the model's value, not a change.
                    onTextChanged: {
                        if (filled)
                            createPurcharse.onDefaultPriceChanged(text)
                    }
                    Component.onCompleted: filled = true
                }
            }

            PlainText {
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 16
                text: qsTr("钻石/次")
                color: "#FFE8E8E9"
                font.pixelSize: 14
                font.weight: Font.Medium
            }

            Rectangle {
                x: 16
                y: 52
                width: parent.width - 32
                height: 1
                color: "#0DFFFFFF"
            }

            PlainText {
                x: 16
                y: 68
                text: qsTr("购买次数")
                color: "#FFA2A3A5"
                font.pixelSize: 14
                font.weight: Font.Medium
            }

            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 66
                width: 76
                height: 24
                radius: 2
                color: "transparent"
                border.width: 0.5
                border.color: "#FF747578"

                Row {
                    anchors.fill: parent

                    ImageButton {
                        objectName: "minusButton"
                        width: 24
                        height: 24
                        normalImage: "qrc:/resource/main/qv_icon_minus.png"
                        onClicked: createPurcharse.onCountDecrease()
                    }

                    PlainText {
                        objectName: "countText"
                        width: 28
                        height: 24
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: createPurcharse.curCount
                        color: "white"
                        font.pixelSize: 14
                        font.weight: Font.Medium
                    }

                    ImageButton {
                        objectName: "plusButton"
                        width: 24
                        height: 24
                        normalImage: "qrc:/resource/main/qv_icon_add.png"
                        onClicked: createPurcharse.onCountIncrease()
                    }
                }
            }

            Rectangle {
                x: 16
                y: 104
                width: parent.width - 32
                height: 1
                color: "#0DFFFFFF"
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 120
                spacing: 0

                PlainText {
                    anchors.baseline: countSum.baseline
                    text: qsTr("数量:")
                    color: "#FFA2A3A5"
                    font.pixelSize: 14
                }

                PlainText {
                    id: countSum
                    objectName: "countSum"
                    text: createPurcharse.curCount
                    color: "white"
                    font.pixelSize: 16
                }

                Item {
                    width: 20
                    height: 1
                }

                PlainText {
                    anchors.baseline: countSum.baseline
                    text: qsTr("总计: ")
                    color: "#FFA2A3A5"
                    font.pixelSize: 14
                }

                PlainText {
                    objectName: "priceSum"
                    text: createPurcharse.sumPrice
                    color: "white"
                    font.pixelSize: 16
                }

                PlainText {
                    anchors.baseline: countSum.baseline
                    text: qsTr("钻石")
                    color: "#FFA2A3A5"
                    font.pixelSize: 14
                }
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15
        height: 32

        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter

            PlainText {
                anchors.baseline: totalText.baseline
                text: qsTr("总额: ")
                color: "#FFD4D4D5"
                font.pixelSize: 14
                font.weight: Font.Medium
            }

            PlainText {
                id: totalText
                objectName: "totalText"
                text: createPurcharse.sumPrice
                color: "white"
                font.family: "DIN Alternate Bold"
                font.pixelSize: 20
            }

            PlainText {
                anchors.baseline: totalText.baseline
                text: qsTr("钻石")
                color: "#FFD4D4D5"
                font.pixelSize: 14
                font.weight: Font.Medium
            }
        }

        TextButton {
            objectName: "orderButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            height: 32
            recRadius: 16
            horizonTextPadding: 40
            verticalTextPadding: 12
            fontWeight: Font.Medium
            borderWidth: 0
            textStr: createPurcharse.priceEnough ? qsTr("支付并下单") : qsTr("余额不足,立即充值")
            textColorNormal: "white"
            backColorNormal: "#FF16AEF0"
            backColorHover: "#FF3EC4FF"
            onClicked: createPurcharse.createOrder()
        }
    }

    BubbleTip {
        id: priceTip
        objectName: "priceTip"
        // Its right edge 54 right of the price field's left edge, its top 119 under the field's top.
        x: cards.x + priceCard.x + priceBox.x + 54 - width
        y: cards.y + priceCard.y + priceBox.y + 119
        proText: qsTr("与达人沟通后可以改动价格哦~")
        bClose: true
        proHorizontalPadding: 12
        onCloseClicked: BossOrderRecordModel.onStep2Disappear()
    }

    // The tip's close button hides it by assignment; it shows again whenever
    // the model raises step2 again.
    Binding {
        target: priceTip
        property: "visible"
        value: BossOrderRecordModel.step2
    }

    TalenterSelectView {
        id: talentChooser
        objectName: "talentChooser"
        onCateClicked: createPurcharse.setCurCate(name, id)
    }
}
