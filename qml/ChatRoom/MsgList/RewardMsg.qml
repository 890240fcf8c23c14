import QtQuick 2.12
import "../../Common"

// A gift was given: the sender, the room logic's gift text (rich text that
// brings its own colours) and the gift; blind-box gifts list what they
// opened; the price row and the return-gift button show as the data says.
Item {
    id: root

    // "给ta回礼": in the first row, or in the price row while the price shows.
    component ReturnGiftButton: Rectangle {
        signal clicked()

        width: 72
        height: 22
        radius: 11
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#F849DF" }
            GradientStop { position: 1; color: "#FE3D9C" }
        }

        CommonText {
            anchors.centerIn: parent
            text: qsTr("给ta回礼")
            color: "white"
            font.pixelSize: 14
            font.weight: Font.Medium
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: parent.clicked()
        }
    }

    property bool showPrice: !!itemData.showPrice
    property bool isBackGift: !!itemData.isBackGift
    property bool isNewGiftLight: !!itemData.isNewGiftLight
    property bool hasBuffs: itemData.rewardBuffs !== undefined && itemData.rewardBuffs !== null
                            && itemData.rewardBuffs !== ""

    width: sender.width + price.width + 50
    height: firstRow.height + (showPrice ? 22 : 0) + (hasBuffs ? buffs.height - 4 : 0)

    Row {
        id: firstRow
        objectName: "firstRow"

        height: Math.max(25, giftText.height)
        spacing: 0

        Image {
            objectName: "warning"
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            visible: !!itemData.showWarning
            source: "qrc:/resource/common/warning.png"
        }

        Item {
            width: 3
            height: 1
        }

        PlainText {
            id: sender
            objectName: "sender"
            anchors.verticalCenter: parent.verticalCenter
            text: itemData.rewardFromText || ""
            color: "white"
            font.pixelSize: 14
            font.weight: Font.DemiBold

            MouseArea {
                anchors.fill: parent
                onClicked: itemData.onAvaClicked(itemData.uid)
            }
        }

        CommonText {
            id: giftText
            objectName: "giftText"
            // Wraps rather than runs past the list: what is left of the row.
            width: Math.min(implicitWidth, Math.max(0, proMaxWidth - sender.width - 3 - 24))
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            text: itemData.textStr || ""
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }

        CommonImage {
            objectName: "gift"
            width: 24
            height: 24
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.PreserveAspectFit
            cacheSource: itemData.giftUrl || ""
        }

        Item {
            width: 4
            height: 1
            visible: newWallFirst.visible
        }

        CommonText {
            id: newWallFirst
            objectName: "newWallFirst"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isBackGift && root.isNewGiftLight && !root.showPrice
            text: qsTr("帮你点亮了新的礼物墙！")
            color: "white"
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }

        Item {
            width: 4
            height: 1
            visible: backGiftFirst.visible
        }

        ReturnGiftButton {
            id: backGiftFirst
            objectName: "backGiftFirst"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isBackGift && !root.showPrice
            onClicked: itemData.onBackGiftClicked()
        }
    }

    Flow {
        id: buffs
        objectName: "buffs"

        y: 23
        width: proMaxWidth
        visible: root.hasBuffs

        CommonText {
            height: 24
            verticalAlignment: Text.AlignVCenter
            text: qsTr("开出了") + "  "
            color: "#16AEF0"
            font.pixelSize: 14
        }

        Repeater {
            model: root.hasBuffs ? itemData.rewardBuffs : []

            Row {
                // Rows of a list model, or objects of a plain array.
                property var buff: model.modelData !== undefined ? model.modelData : model

                height: 24

                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.buff.childGiftName
                    color: "#16AEF0"
                    font.pixelSize: 14
                }

                CommonImage {
                    width: 24
                    height: 24
                    fillMode: Image.PreserveAspectFit
                    cacheSource: parent.buff.childGiftUrl || ""
                }

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "x" + parent.buff.childCount
                    color: "#16AEF0"
                    font.pixelSize: 14
                }
            }
        }
    }

    Row {
        objectName: "priceRow"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        height: 22
        visible: root.showPrice

        CommonText {
            id: price
            objectName: "price"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("总价值: ") + (itemData.giftPrice !== undefined ? itemData.giftPrice : "")
            color: "#FF3EC4FF"
            font.pixelSize: 12
        }

        CommonText {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isBackGift && root.isNewGiftLight
            text: qsTr("帮你点亮了新的礼物墙！")
            color: "white"
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }

        Item {
            width: 8
            height: 1
            visible: backGiftPrice.visible
        }

        ReturnGiftButton {
            id: backGiftPrice
            objectName: "backGiftPrice"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isBackGift
            onClicked: itemData.onBackGiftClicked()
        }
    }
}
