import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// The complaint editor: files a first complaint about an order, or changes
// one already filed (a second edit). Shown and hidden by its owner, never
// recreated; every opening starts again from the model's data.
Window {
    id: mainWindow

    property bool isSecondEdit: false
    property string disputeId: ""
    property string orderid: ""
    property string unionid: ""
    property string memo: ""
    property string reasonText: ""

    readonly property int maxLength: 140

    function showAndActive() {
        show()
        requestActivate()
        orderRecordModel.QueryComplaintReason(reasonText)
        if (!isSecondEdit)
            orderRecordModel.resetEditComplaintView()
        // What was picked or typed at an earlier opening gives way to the
        // model's reason and the owner's description again.
        reasonBox.currentIndex = Qt.binding(function() { return orderRecordModel.complaintReasonIndex })
        description.text = Qt.binding(function() { return mainWindow.memo })
        description.forceActiveFocus()
    }

    function submit() {
        if (isSecondEdit)
            orderRecordModel.InitiateSecondComplaint(disputeId, orderid, reasonBox.currentText, description.text)
        else
            orderRecordModel.InitiateComplaint(orderid, reasonBox.currentText, description.text, unionid)
        hide()
    }

    // Cuts what goes beyond the limit at the cursor, so typing or pasting
    // past it changes nothing already there.
    function keepLimit(field) {
        var excess = field.length - maxLength
        if (excess <= 0)
            return
        var end = field.cursorPosition >= excess ? field.cursorPosition : field.length
        field.remove(end - excess, end)
    }

    width: 400
    height: 445
    color: "#FF292A2F"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint

    TitleBar {
        id: titleBar
        width: parent.width
        height: 44
        title: qsTr("点单投诉")
        titleFont: 14
        titleTextColor: "#FFA2A3A5"
        fontWeight: Font.Normal
        targetWindow: mainWindow

        CommonButton {
            objectName: "closeButton"
            x: parent.width - 36
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: mainWindow.hide()
        }
    }

    Rectangle {
        id: line
        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        x: 24
        y: line.y + line.height
        width: parent.width - 48
        height: mainWindow.height - 72 - y
        clip: true
        contentWidth: width
        contentHeight: form.height
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            objectName: "scrollBar"
            width: 6
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            contentItem: Rectangle {
                implicitWidth: 6
                radius: 3
                color: "#1AFFFFFF"
            }
        }

        Column {
            id: form
            width: parent.width
            topPadding: 16
            bottomPadding: 16

            PlainText {
                text: qsTr("选择投诉原因")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 8 }

            CommonComboBox {
                id: reasonBox
                objectName: "reasonBox"
                width: 284
                height: 34
                model: reasonModel
                currentIndex: orderRecordModel.complaintReasonIndex
            }

            Item { width: 1; height: 20 }

            PlainText {
                text: qsTr("投诉描述")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 8 }

            Flickable {
                id: descriptionScroller
                width: 352
                height: 56
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                TextArea.flickable: TextArea {
                    id: description
                    objectName: "description"
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 8
                    bottomPadding: 8
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop
                    wrapMode: TextEdit.WrapAnywhere
                    selectByMouse: true
                    selectionColor: "steelblue"
                    color: "#E8E8E9"
                    font.pixelSize: 14
                    placeholderText: qsTr("请填写你需要投诉的内容")
                    placeholderTextColor: "#FF747578"
                    focus: true
                    text: mainWindow.memo
                    background: Rectangle {
                        color: "#FF333439"
                    }

                    onTextChanged: mainWindow.keepLimit(description)
                }
            }

            Item { width: 1; height: 20 }

            PlainText {
                text: qsTr("上传凭证(上限3张)")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 8 }

            Row {
                spacing: 8

                Repeater {
                    model: 3

                    delegate: Rectangle {
                        id: slot

                        readonly property int slotNo: index + 1
                        readonly property string picture: slotNo === 1 ? orderRecordModel.img1
                                                         : slotNo === 2 ? orderRecordModel.img2
                                                                        : orderRecordModel.img3

                        objectName: "slot" + slotNo
                        width: 112
                        height: 112
                        radius: 4
                        color: "transparent"
                        border.width: 1
                        border.color: "#FF747578"

                        Image {
                            anchors.centerIn: parent
                            width: 28
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/main/certificate.png"
                        }

                        CommonImage {
                            objectName: "picture"
                            anchors.centerIn: parent
                            width: 110
                            height: 110
                            fillMode: Image.PreserveAspectFit
                            visible: slot.picture !== ""
                            cacheSource: slot.picture
                        }

                        Image {
                            objectName: "eraseMark"
                            x: 97
                            y: 1
                            width: 14
                            height: 14
                            visible: slot.picture !== "" && slotArea.containsMouse
                            source: "qrc:/resource/main/erase_certificate.png"
                        }

                        // The whole slot acts: it removes a picture it holds,
                        // else lets the user choose one.
                        MouseArea {
                            id: slotArea
                            objectName: "slotArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                if (slot.picture !== "")
                                    orderRecordModel.onImgeErase(slot.slotNo)
                                else
                                    orderRecordModel.onImgChoose(slot.slotNo)
                            }
                        }
                    }
                }
            }
        }
    }

    Button2 {
        objectName: "submitButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: scroller.y + scroller.height + 16
        width: 96
        height: 32
        radius: 16
        borderWidth: 0
        text: qsTr("提交投诉")
        font.pixelSize: 14
        normalTextColor: "white"
        normalBackgroundColor: "#FF16AEF0"
        hoverBackgroundColor: "#FF3EC4FF"
        onClicked: mainWindow.submit()
    }
}
