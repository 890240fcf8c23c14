import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../../Common"
import ".."

// The talents held in the room after an order: the boss orders from one of
// them, or folds the list away (which unloads it). Dragged by its head row.
RoomPagePopup {
    id: root

    width: 312
    height: 425

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TitleBar {
            objectName: "head"
            Layout.fillWidth: true
            Layout.preferredHeight: 43
            title: stayGodModel.title
            titleFont: 14
            titleLeftMargin: 0
            titleTextColor: "#D4D4D5"
            bkColor: "transparent"
            fontWeight: Font.Normal
            targetWindow: root

            IconButton {
                objectName: "foldButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("收起")
                font.pixelSize: 14
                normalTextColor: "#A2A3A5"
                normalIcon: "qrc:/resource/common/qv_icon_arrow_down_14.png"
                iconWidth: 14
                iconHeight: 14
                iconPos: IconButton.IconBehindText
                spacing: 4
                padding: 0
                borderWidth: 0
                onClicked: stayGodModel.visible = false
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#0DFFFFFF"
        }

        PlainText {
            objectName: "desc"
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: stayGodModel.desc
            color: "#FF999999"
            font.pixelSize: 12
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: talents
                objectName: "talents"

                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: stayGodModel.stayList

                ScrollBar.vertical: CommonScrollBar {}

                delegate: StayGodItem {
                    width: ListView.view.width
                    avatarUrl: avatar
                    godNick: nickname
                    orderCount: count
                    onPayOrderClicked: stayGodModel.payOrder(scheme)
                }
            }

            Column {
                objectName: "emptyList"
                anchors.centerIn: parent
                spacing: 8
                visible: talents.count === 0

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/resource/common/default_placeholder.png"
                }

                PlainText {
                    objectName: "roomTypeTip"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: stayGodModel.roomTypeTip
                    color: "#A2A3A5"
                    font.pixelSize: 14
                }
            }
        }
    }
}
