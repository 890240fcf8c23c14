import QtQuick 2.12
import QtQuick.Window 2.12
import "../../Common"

// The buyer's orders: six pages, one shown at a time as `pageNo` of
// `BossOrderRecordModel` says, under a title bar whose back arrow, help and
// close buttons fit the page; a first-use guide over it all while `step1`.
Window {
    id: root

    function showAndActive() {
        show()
        requestActivate()
    }

    width: 400
    height: 564
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "#FF292A2F"

    TitleBar {
        id: titleBar
        objectName: "titleBar"
        height: 44
        bkColor: "transparent"
        targetWindow: root

        CommonButton {
            objectName: "backButton"
            x: 8
            width: 24
            height: 24
            anchors.verticalCenter: parent.verticalCenter
            visible: BossOrderRecordModel.canReturn
            backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_back.png"
            onClicked: BossOrderRecordModel.turn_normal_page()
        }

        Row {
            x: BossOrderRecordModel.canReturn ? 40 : 16
            height: parent.height
            spacing: 2

            PlainText {
                objectName: "titleText"
                anchors.verticalCenter: parent.verticalCenter
                text: BossOrderRecordModel.title
                color: "#FFA2A3A5"
                font.pixelSize: 14
                font.weight: Font.Medium
            }

            CommonButton {
                objectName: "helpButton"
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
                visible: BossOrderRecordModel.pageNo === 0
                backImageNormal: "qrc:/resource/main/questionNormal28.png"
                backImageHover: "qrc:/resource/main/questionHover28.png"
                backImagePressed: "qrc:/resource/main/questionHover28.png"
                onClicked: BossOrderRecordModel.openVelthra()
            }
        }

        CommonButton {
            objectName: "closeButton"
            width: 28
            height: 28
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: BossOrderRecordModel.pageNo === 0 || BossOrderRecordModel.pageNo === 5
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            backImagePressed: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: root.close()
        }
    }

    Rectangle {
        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    Item {
        id: pages
        y: 45
        width: root.width
        height: root.height - 45

        RecordHomePage {
            objectName: "page0"
            anchors.fill: parent
            visible: BossOrderRecordModel.pageNo === 0
        }

        RecordPageOne {
            objectName: "page1"
            anchors.fill: parent
            visible: BossOrderRecordModel.pageNo === 1
        }

        RecordPageTwo {
            objectName: "page2"
            anchors.fill: parent
            visible: BossOrderRecordModel.pageNo === 2
        }

        RecordPageThree {
            objectName: "page3"
            anchors.fill: parent
            visible: BossOrderRecordModel.pageNo === 3
        }

        RecordPageFour {
            objectName: "page4"
            anchors.fill: parent
            visible: BossOrderRecordModel.pageNo === 4
        }

        RecordEmptyPage {
            objectName: "page5"
            anchors.fill: parent
            visible: BossOrderRecordModel.pageNo === 5
        }
    }

    // The first-use guide: "再找ta玩" first, then where to chat with the talent.
    Rectangle {
        id: guide
        objectName: "guide"

        // The second step: the chat button and its tip.
        property bool secondStep: false

        // Hidden at once on the user's word, whenever the model answers.
        function finish() {
            visible = false
            BossOrderRecordModel.onStep1Disappear()
        }

        anchors.fill: parent
        color: "#B3000000"

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }

        Image {
            id: guidePicture
            objectName: "guidePicture"
            x: 148
            y: 329
            visible: !guide.secondStep
            source: "qrc:/resource/main/order_record/order_record_bubble.png"
        }

        RadiusBlueButton {
            id: againButton
            objectName: "guideAgainButton"
            x: guidePicture.x + 133
            y: guidePicture.y + guidePicture.height + 4
            width: 87
            height: 28
            visible: !guide.secondStep
            textStr: qsTr("再找ta玩")
            fontWeight: Font.Medium
            horizonTextPadding: 0
            borderWidth: 0
            backColorNormal: "#16AEF0"
            backColorHover: "#16AEF0"
            onClicked: guide.secondStep = true
        }

        RadiusBlueButton {
            id: chatButton
            objectName: "guideChatButton"
            x: root.width - 131 - width
            y: againButton.y
            width: 73
            height: 28
            visible: guide.secondStep
            textStr: qsTr("联系ta")
            fontWeight: Font.Medium
            horizonTextPadding: 0
            textColorNormal: "#A2A3A5"
            borderColorNormal: "#A2A3A5"
            backColorNormal: "transparent"
            backColorHover: "transparent"
            onClicked: guide.finish()
        }

        BubbleTip {
            id: guideTip
            objectName: "guideTip"
            x: 15
            y: chatButton.y - 8 - height
            proText: qsTr("前往聊天页,等待达人为你服务")
            bClose: true
            proHorizontalPadding: 12
            onCloseClicked: guide.finish()
        }

        // Its close button hides it by assignment; it follows the step again.
        Binding {
            target: guideTip
            property: "visible"
            value: guide.secondStep
        }
    }

    // The guide follows step1: finishing it hides it by assignment, and it
    // shows again whenever the model raises step1 again.
    Binding {
        target: guide
        property: "visible"
        value: BossOrderRecordModel.step1
    }

    Connections {
        target: BossOrderRecordModel
        // A guide raised again starts from its first step.
        function onStep1Changed() {
            if (BossOrderRecordModel.step1)
                guide.secondStep = false
        }
        function onSigWindowClose() {
            root.close()
        }
    }
}
