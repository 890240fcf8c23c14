import QtQuick 2.12
import "../../Common"

// The input row's medal entry (radio rooms): the medal the user wears (or
// "未佩戴"), the entry text and an arrow; a click opens the medal choice.
// Users without a medal get a pop-up while they hover it.
Item {
    id: root

    // Medal data of the worn medal (never null for the bindings below).
    property var tag: guardLogicHandler.currentTag || ({})
    property bool hovered: false

    implicitWidth: row.width
    implicitHeight: row.height

    Row {
        id: row
        height: Math.max(21, descText.height)
        spacing: 0

        Item {
            id: medalSlot
            objectName: "medalSlot"
            width: guardLogicHandler.guardTagShowState === 3 ? wornTag.width : notWorn.width
            height: parent.height
            visible: !guardLogicHandler.currentHost

            GuardTag {
                id: wornTag
                objectName: "wornTag"
                height: 21
                anchors.verticalCenter: parent.verticalCenter
                visible: guardLogicHandler.guardTagShowState === 3 && url !== ""
                guardName: root.tag.customizedName || ""
                fmNameColor: root.tag.textColour || (isGold ? "#FFFFC03B" : "#FF69C5E4")
                fmName: root.tag.fmName || ""
                url: root.tag.iconUrl || ""
                isGold: !!root.tag.gold
                level: root.tag.level || 0
                newTag: guardLogicHandler.hasNew
            }

            Rectangle {
                id: notWorn
                objectName: "notWorn"
                width: 72
                height: 21
                radius: height / 2
                anchors.verticalCenter: parent.verticalCenter
                color: "#FF333439"
                visible: guardLogicHandler.guardTagShowState !== 3

                CommonText {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 5
                    text: qsTr("未佩戴")
                    color: "#FF747578"
                    font.pixelSize: 12
                }
            }
        }

        Item {
            width: descText.width + 8
            height: parent.height

            PlainText {
                id: descText
                objectName: "descText"
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                text: guardLogicHandler.entryDesc
                color: root.hovered ? "#FF16AEF0" : "#FFD4D4D5"
                font.pixelSize: 14
            }
        }

        Item {
            width: arrow.width + 4
            height: parent.height
            visible: guardLogicHandler.guardTagShowState !== 1 || guardLogicHandler.currentHost

            Image {
                id: arrow
                objectName: "arrow"
                x: 4
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                source: {
                    if (guardLogicHandler.currentHost || guardLogicHandler.guardTagShowState === 2)
                        return root.hovered ? "qrc:/resource/common/Icon_textmore_hover.png"
                                            : "qrc:/resource/common/icon_textmore_white.png"
                    return root.hovered ? "qrc:/resource/chatroom/guard/switch_hover.png"
                                        : "qrc:/resource/chatroom/guard/switch.png"
                }
            }
        }
    }

    MouseArea {
        objectName: "entryMouse"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: guardLogicHandler.onGuardEntryClicked()
        onEntered: {
            root.hovered = true
            if (guardLogicHandler.guardTagShowState === 1 && !guardLogicHandler.currentHost)
                noGuardPopup.showPopup()
        }
        onExited: {
            root.hovered = false
            noGuardPopup.closePopup()
        }
    }

    NoGuardTagPopup {
        id: noGuardPopup
        objectName: "noGuardPopup"
        y: -height - 12
    }

    SelectGuardTagForm {
        id: selectForm
        objectName: "selectForm"
    }

    GuardFeaturesTips {
        objectName: "featuresTips"
        x: (root.width - width) / 2
        y: -height - 5
    }
}
