import QtQuick 2.12
import QtGraphicalEffects 1.12
import "../../Common"
import ".."

// One decoration in detail: its preview (a chat bubble over its own blurred
// picture, a pendant beside the user's name), how it is earned, its price
// plans while it is for sale, the buy or wear action and the user's diamonds.
// Shown and hidden by the decoration's object.
AutoCloseAWindow {
    id: root

    readonly property bool owned: pendantDetail.userOwnerStatus === 1
    // The number of plans; asked again whenever the plans change.
    readonly property int prodNum: {
        pendantDetail.count
        return pendantDetail.prodNum()
    }
    readonly property bool plansShown: !owned && pendantDetail.acquireWay === "BUY"
    readonly property int planRows: prodNum > 3 ? 2 : 1
    readonly property int planWidth: prodNum < 3 ? 170 : 110
    readonly property int gridHeight: planRows * 90 + (planRows - 1) * 12
    readonly property string earnLine: {
        if (!owned && pendantDetail.acquireWay === "ACTIVITY" && pendantDetail.earnDesc !== "")
            return qsTr("聊天室专属 (") + pendantDetail.earnDesc + ") "
        if (!owned && pendantDetail.earnStatus !== 1)
            return qsTr("聊天室专属（暂不可获得该装扮）")
        return qsTr("聊天室专属")
    }

    width: 400
    height: plansShown ? 382 + gridHeight : 333
    titleBarHeight: 44
    windowTitle: pendantDetail.title

    Connections {
        target: pendantDetail

        function onPopup() {
            root.show()
        }

        function onUnshow() {
            root.hide()
        }
    }

    client: Item {
        // Window coordinates, less the title bar.
        readonly property int windowTop: -root.titleBarHeight

        Item {
            objectName: "storeLink"
            width: 97
            height: 28
            y: parent.windowTop + 57
            anchors.right: parent.right
            anchors.rightMargin: 24

            Row {
                anchors.centerIn: parent
                spacing: 2

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("前往装扮商城")
                    color: "#FF16AEF0"
                    font.pixelSize: 14
                }

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/resource/common/goto-arrow.png"
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: pendantDetail.gotoStore()
            }
        }

        Item {
            id: preview
            objectName: "preview"

            width: 350
            height: 110
            y: parent.windowTop + 89
            anchors.horizontalCenter: parent.horizontalCenter
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: preview.width
                    height: preview.height
                    radius: 8
                }
            }

            Item {
                objectName: "bubblePreview"
                anchors.fill: parent
                visible: pendantDetail.isBubble

                CommonImage {
                    id: bubbleBack

                    anchors.fill: parent
                    visible: false
                    fillMode: Image.PreserveAspectCrop
                    imageCrop: false
                    cacheSource: pendantDetail.isBubble ? pendantDetail.pendantImg : ""
                }

                FastBlur {
                    anchors.fill: parent
                    source: bubbleBack
                    radius: 64
                }

                CommonImage {
                    width: 125
                    height: 90
                    anchors.centerIn: parent
                    imageCrop: false
                    cacheSource: pendantDetail.isBubble ? pendantDetail.pendantImg : ""
                }
            }

            Item {
                objectName: "pendantPreview"
                anchors.fill: parent
                visible: !pendantDetail.isBubble

                CommonImage {
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                    imageCrop: false
                    cacheSource: pendantDetail.isBubble ? "" : pendantDetail.pendantBackgroundImg
                }

                Row {
                    anchors.centerIn: parent
                    spacing: 4

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: pendantDetail.nickname
                        color: "white"
                        font.pixelSize: 18
                    }

                    CommonAnimateImage {
                        width: 75
                        height: 30
                        anchors.verticalCenter: parent.verticalCenter
                        suffix: ".apng"
                        cacheSource: pendantDetail.isBubble ? "" : pendantDetail.pendantImg
                    }
                }
            }

            Item {
                objectName: "ownedBadge"
                width: 48
                height: 20
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: root.owned
                clip: true

                // The left corners are rounded.
                Rectangle {
                    width: parent.width + 8
                    height: parent.height
                    radius: 8
                    color: "#1AEAE6FF"
                }

                Text {
                    anchors.centerIn: parent
                    text: qsTr("已拥有")
                    color: "#FF78FFE0"
                    font.pixelSize: 12
                }
            }
        }

        Text {
            objectName: "pendantName"
            y: parent.windowTop + 211
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: pendantDetail.pendantName
            color: "#FFD4D4D5"
            font.pixelSize: 16
        }

        Text {
            objectName: "earnLine"
            y: parent.windowTop + 237
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: root.earnLine
            color: "#FF747578"
            font.pixelSize: 14
        }

        Grid {
            id: plans
            objectName: "plans"

            y: parent.windowTop + 277
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            rows: root.planRows
            spacing: 12
            visible: root.plansShown

            Repeater {
                model: pendantDetail

                Rectangle {
                    id: plan

                    readonly property bool chosen: model.specId === pendantDetail.curSpecId
                    readonly property string textColor: chosen ? "#FF16AEF0" : "#FF747578"

                    objectName: "plan" + index
                    width: root.planWidth
                    height: 90
                    radius: 8
                    color: "#0FEAE6FF"
                    border.width: 1
                    border.color: chosen ? "#FF16AEF0" : "transparent"

                    Text {
                        objectName: "forever"
                        y: 16
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: model.agingType === 1
                        text: qsTr("永久")
                        color: "#FF16AEF0"
                        font.pixelSize: 22
                    }

                    Row {
                        objectName: "days"
                        y: 16
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: model.agingType === 2

                        Text {
                            text: model.extendDays
                            color: plan.textColor
                            font.family: "DIN Alternate Bold"
                            font.pixelSize: 27
                        }

                        Text {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 5
                            text: qsTr("天")
                            color: plan.textColor
                            font.pixelSize: 12
                        }
                    }

                    Text {
                        objectName: "until"
                        y: 16
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: model.agingType === 3
                        textFormat: Text.PlainText
                        text: model.overTime
                        color: plan.textColor
                        font.pixelSize: 16
                    }

                    Text {
                        y: 35
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: model.agingType === 3
                        text: qsTr("前有效")
                        color: plan.textColor
                        font.pixelSize: 10
                    }

                    Row {
                        y: 55
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 2

                        Image {
                            width: 14
                            height: 14
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/resource/chatroom/gift/icon_dimond_gray.png"
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.price
                            color: "#FF747578"
                            font.family: "DIN Alternate Bold"
                            font.pixelSize: 14
                        }
                    }

                    Image {
                        objectName: "chosenMark"
                        width: 20
                        height: 20
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        visible: plan.chosen
                        source: "qrc:/resource/common/select.png"
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: pendantDetail.productClicked(model.specId, model.price)
                    }
                }
            }
        }

        Button2 {
            id: operButton
            objectName: "operButton"

            width: 148
            height: 32
            y: root.plansShown ? plans.y + root.gridHeight + 24 : parent.windowTop + 277
            anchors.horizontalCenter: parent.horizontalCenter
            radius: 16
            borderWidth: 0
            font.pixelSize: 14
            text: pendantDetail.operDesc
            normalBackgroundColor: "#FF16AEF0"
            normalTextColor: "#FFE8E8E9"
            disabledBackgroundColor: "#FF424449"
            disabledTextColor: "#FF747578"
            onClicked: pendantDetail.operClicked()
        }

        Row {
            objectName: "balanceLine"
            anchors.top: operButton.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.plansShown

            Text {
                text: qsTr("我的钻石：")
                color: "#FFD4D4D5"
                font.pixelSize: 12
            }

            Text {
                objectName: "balance"
                textFormat: Text.PlainText
                text: pendantDetail.balance
                color: "white"
                font.pixelSize: 12
            }

            Item {
                width: 16
                height: 1
            }

            Item {
                objectName: "rechargeLink"
                width: 48
                height: recharge.height

                Row {
                    spacing: 2

                    Text {
                        id: recharge

                        text: qsTr("去充值")
                        color: "#FF16AEF0"
                        font.pixelSize: 12
                    }

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/resource/common/goto-arrow.png"
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: pendantDetail.gotoRecharge()
                }
            }
        }
    }
}
