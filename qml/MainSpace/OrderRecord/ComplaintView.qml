import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// The complaint detail of a bought order: its state, reason, description,
// evidence and the service's explanation, and the next actions that state
// allows. The order record window fills it before opening it; the data come
// from the model once it answers `QueryDisputeDetails`.
Window {
    id: mainWindow

    property string showorderId: ""
    property string showunionId: ""
    property string complainttext: ""
    property string complaintcolor: ""
    property int proComplaintStatus: 0
    property int proAppealStatus: 0
    // The service's explanation shown under "处理说明".
    property string handleRemark: ""

    readonly property bool hasActions: proComplaintStatus === 1
                                       || (proComplaintStatus === 3 && proAppealStatus === 0)
                                       || proAppealStatus === 1

    function showAndActive() {
        show()
        requestActivate()
        orderRecordModel.QueryDisputeDetails(showorderId)
    }

    function showPicture(url) {
        if (url === "")
            return
        amplifier.localSource = url
        amplifier.showAndActive()
    }

    width: 400
    height: 445
    color: "#FF292A2F"
    flags: Qt.Tool | Qt.FramelessWindowHint

    Connections {
        target: orderRecordModel
        function onSigShowDetail(complaintStatus, appealStatus, complaintHandleRemark, appealHandleRemark) {
            mainWindow.proComplaintStatus = complaintStatus
            mainWindow.proAppealStatus = appealStatus
            var remark = appealStatus === 0 ? complaintHandleRemark : appealHandleRemark
            mainWindow.handleRemark = remark !== "" ? remark : qsTr("无")
        }
    }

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

    // The withdrawn states show on dark grey rather than their own faint grey.
    Rectangle {
        objectName: "stateStrip"
        y: line.y + line.height
        width: parent.width
        height: 29
        color: mainWindow.complaintcolor.toUpperCase() === "#80747578" ? "#FF333439"
                                                                       : mainWindow.complaintcolor
        PlainText {
            objectName: "stateText"
            anchors.centerIn: parent
            text: mainWindow.complainttext
            color: "white"
            font.pixelSize: 12
        }
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        x: 24
        y: 75
        width: parent.width - 48
        height: mainWindow.height - 75 - (mainWindow.hasActions ? 72 : 24)
        clip: true
        contentWidth: width
        contentHeight: detail.height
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
            id: detail
            width: parent.width
            topPadding: 16
            bottomPadding: 16

            PlainText {
                text: qsTr("选择投诉原因")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 8 }

            PlainText {
                objectName: "reasonText"
                width: 352
                wrapMode: Text.WrapAnywhere
                text: orderRecordModel.complaintReason
                color: "#FFD4D4D5"
                font.pixelSize: 14
            }

            Item { width: 1; height: 20 }

            PlainText {
                text: qsTr("投诉描述")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 8 }

            TextEdit {
                objectName: "remarkText"
                width: 352
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.WrapAnywhere
                text: orderRecordModel.complaintRemark
                color: "#FFD4D4D5"
                selectionColor: "steelblue"
                font.pixelSize: 14
            }

            Item { width: 1; height: 20 }

            PlainText {
                text: qsTr("上传凭证")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 8 }

            Row {
                spacing: 8

                Repeater {
                    model: [orderRecordModel.img1, orderRecordModel.img2, orderRecordModel.img3]

                    delegate: RadiusImage {
                        objectName: "evidence" + (index + 1)
                        width: 112
                        height: 112
                        radius: 4
                        url: modelData

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: modelData !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onClicked: mainWindow.showPicture(modelData)
                        }
                    }
                }
            }

            Column {
                objectName: "handleSection"
                visible: mainWindow.proComplaintStatus !== 4 && mainWindow.proAppealStatus !== 4

                Item { width: 1; height: 20 }

                PlainText {
                    text: qsTr("处理说明")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                Item { width: 1; height: 8 }

                TextEdit {
                    objectName: "handleRemarkText"
                    width: 352
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAnywhere
                    text: mainWindow.handleRemark
                    color: "#FFD4D4D5"
                    selectionColor: "steelblue"
                    font.pixelSize: 14
                }
            }
        }
    }

    Item {
        objectName: "footer"
        y: 373
        width: parent.width
        height: mainWindow.height - y
        visible: mainWindow.hasActions

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            spacing: 12

            Button2 {
                objectName: "revokeComplaintButton"
                width: 96
                height: 32
                radius: 16
                borderWidth: 0
                visible: mainWindow.proComplaintStatus === 1
                text: qsTr("撤回投诉")
                font.pixelSize: 14
                normalTextColor: "#FFD4D4D5"
                normalBackgroundColor: "#0DFFFFFF"
                onClicked: {
                    orderRecordModel.RevokeComplaint(orderRecordModel.complaintDisputeId, mainWindow.showorderId)
                    mainWindow.hide()
                }
            }

            Button2 {
                objectName: "editButton"
                width: 96
                height: 32
                radius: 16
                visible: mainWindow.proComplaintStatus === 1
                text: qsTr("修改")
                font.pixelSize: 14
                normalTextColor: "#FFD4D4D5"
                normalBorderColor: "#FF747578"
                onClicked: {
                    editor.showAndActive()
                    mainWindow.hide()
                }
            }

            Button2 {
                objectName: "appealButton"
                width: 96
                height: 32
                radius: 16
                visible: mainWindow.proComplaintStatus === 3 && mainWindow.proAppealStatus === 0
                text: qsTr("平台申诉")
                font.pixelSize: 14
                normalTextColor: "#FFD4D4D5"
                normalBorderColor: "#FF747578"
                onClicked: {
                    orderRecordModel.InitiateAppeal(orderRecordModel.complaintDisputeId, mainWindow.showorderId)
                    mainWindow.hide()
                }
            }

            Button2 {
                objectName: "revokeAppealButton"
                width: 96
                height: 32
                radius: 16
                borderWidth: 0
                visible: mainWindow.proAppealStatus === 1
                text: qsTr("撤回申诉")
                font.pixelSize: 14
                normalTextColor: "#FFD4D4D5"
                normalBackgroundColor: "#0DFFFFFF"
                onClicked: {
                    orderRecordModel.RevokeAppeal(orderRecordModel.appealDisputeId, mainWindow.showorderId)
                    mainWindow.hide()
                }
            }
        }
    }

    // Second edits of the complaint shown.
    EditComplaintView {
        id: editor
        objectName: "editor"
        isSecondEdit: true
        reasonText: orderRecordModel.complaintReason
        memo: orderRecordModel.complaintRemark
        unionid: mainWindow.showunionId
        orderid: mainWindow.showorderId
        disputeId: orderRecordModel.complaintDisputeId !== "" ? orderRecordModel.complaintDisputeId
                                                               : orderRecordModel.appealDisputeId
    }

    PictureAmplifier {
        id: amplifier
        objectName: "amplifier"
    }
}
