import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Page 4 of the buyer's order window: the form to file or change a complaint
// or an appeal. It mirrors `complaintAndAppealModel` and reports every edit
// at once, so turning pages loses nothing.
Item {
    id: root

    readonly property int maxLength: 140
    // The form stands: from now on every change of the reason and the
    // description is the user's or the model's news, reported even when it
    // comes back to the text the form was filled with.
    property bool filled: false
    readonly property var pictures: complaintAndAppealModel.imgList ? complaintAndAppealModel.imgList : []

    function picture(n) {
        return n < pictures.length && pictures[n] ? String(pictures[n]) : ""
    }

    // Filled from the model as it was made: that is no change to report.
    Component.onCompleted: filled = true

    Flickable {
        id: scroller
        objectName: "scroller"
        width: parent.width
        height: parent.height - submitBar.height
        clip: true
        contentWidth: width
        contentHeight: Math.max(form.height, height)
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            objectName: "scrollBar"
            width: 6
            policy: form.height > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            contentItem: Rectangle {
                implicitWidth: 6
                radius: 3
                color: "#1AFFFFFF"
            }
        }

        Rectangle {
            width: scroller.width
            height: scroller.contentHeight
            color: "#FF292A2F"
        }

        Column {
            id: form
            x: 16
            width: 368
            topPadding: 16
            bottomPadding: 16

            ComplaintOrderCard {}

            Item { width: 1; height: 20 }

            PlainText {
                text: qsTr("选择投诉原因")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 12 }

            CommonComboBox {
                id: reasonBox
                objectName: "reasonBox"
                width: 368
                height: 34
                model: complaintAndAppealModel.reasonList
                currentIndex: complaintAndAppealModel.curReasonIndex
                onCurrentTextChanged: {
                    if (root.filled)
                        complaintAndAppealModel.onCurReasonChanged(currentText)
                }
            }

            Item { width: 1; height: 20 }

            PlainText {
                text: qsTr("投诉描述")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 8 }

            Item {
                width: 368
                height: 56

                Flickable {
                    id: descriptionScroller
                    anchors.fill: parent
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
                        text: complaintAndAppealModel.curRemark
                        background: Rectangle {
                            color: "#FF333439"
                            radius: 2
                        }

                        // Beyond the limit the excess is cut at the cursor
                        // (a paste keeps what was there) and only the cut
                        // text is reported.
                        onTextChanged: {
                            var excess = length - root.maxLength
                            if (excess > 0) {
                                var end = cursorPosition >= excess ? cursorPosition : length
                                remove(end - excess, end)
                                return
                            }
                            if (root.filled)
                                complaintAndAppealModel.onCurRemarkChanged(text)
                        }
                    }
                }

                PlainText {
                    objectName: "remainingText"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    y: 32
                    text: root.maxLength - description.length
                    color: "#FF747578"
                    font.pixelSize: 12
                }
            }

            Item { width: 1; height: 20 }

            PlainText {
                text: qsTr("上传凭证(上限3张)")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 12 }

            Row {
                spacing: 12

                Repeater {
                    model: 3

                    delegate: Item {
                        id: slot

                        readonly property string pictureUrl: root.picture(index)

                        objectName: "slot" + index
                        width: 115
                        height: 115
                        // The first slot always; each further one once its
                        // predecessor or itself holds a picture.
                        visible: index === 0 || root.picture(index - 1) !== "" || pictureUrl !== ""

                        Image {
                            anchors.fill: parent
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/main/icon_add.png"
                        }

                        RadiusImage {
                            objectName: "picture"
                            anchors.fill: parent
                            radius: 4
                            visible: slot.pictureUrl !== ""
                            url: slot.pictureUrl
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: complaintAndAppealModel.imageClick(String(index))
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: submitBar
        objectName: "submitBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 70
        color: "#FF292A2F"

        Button2 {
            objectName: "submitButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 76
            height: 32
            radius: 16
            borderWidth: 0
            text: qsTr("提交")
            font.pixelSize: 14
            font.weight: Font.Medium
            normalTextColor: "white"
            normalBackgroundColor: "#FF16AEF0"
            hoverBackgroundColor: "#FF3EC4FF"
            onClicked: {
                if (BossOrderRecordModel.isComplaint)
                    complaintAndAppealModel.onComplain()
                else
                    complaintAndAppealModel.onAppeal()
            }
        }
    }
}
