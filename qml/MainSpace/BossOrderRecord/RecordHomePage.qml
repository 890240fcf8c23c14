import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Page 0 of the buyer's order window: past playmates, the order tabs and
// the orders of the current tab. The page scrolls as a whole; reaching its
// end asks for more orders.
Item {
    id: root

    // The list's rows are 160 high, 12 apart.
    readonly property int rowPitch: 172

    Flickable {
        id: flick
        objectName: "homeFlickable"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        // Never shorter than what it holds, so the end line is never cut.
        contentHeight: orderList.count === 0 ? 248 : Math.max(320 + orderList.height, content.height)

        ScrollBar.vertical: CommonScrollBar {}

        onContentYChanged: {
            if (orderList.count > 0 && contentY + height >= contentHeight) {
                console.error("--------------order record anchor changed-----------------")
                BossOrderRecordModel.getXdListMore()
            }
        }

        Column {
            id: content
            width: flick.width

            Item {
                objectName: "playmateStrip"
                width: parent.width
                height: 212
                visible: playmateTitleModel.count > 0

                PlainText {
                    x: 16
                    y: 16
                    text: qsTr("往期玩伴")
                    color: "#FFA2A3A5"
                    font.pixelSize: 16
                    font.weight: Font.Medium
                }

                Row {
                    objectName: "moreControls"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    y: 16
                    spacing: 2
                    visible: playmateTitleModel.sumCount > 4

                    TextButton {
                        objectName: "moreText"
                        anchors.verticalCenter: parent.verticalCenter
                        textStr: qsTr("查看更多")
                        textColorNormal: "#999999"
                        fontWeight: Font.Medium
                        horizonTextPadding: 0
                        verticalTextPadding: 0
                        borderWidth: 0
                        onClicked: BossOrderRecordModel.turn_playmate_page()
                    }

                    ImageButton {
                        objectName: "moreArrow"
                        anchors.verticalCenter: parent.verticalCenter
                        normalImage: "qrc:/resource/main/qv_icon_list_next.png"
                        hoverImage: "qrc:/resource/main/qv_icon_list_next02.png"
                        onClicked: BossOrderRecordModel.turn_playmate_page()
                    }
                }

                ListView {
                    objectName: "playmateList"
                    y: 47
                    width: parent.width
                    height: 162
                    orientation: ListView.Horizontal
                    clip: true
                    spacing: 12
                    leftMargin: 16
                    rightMargin: 16
                    boundsBehavior: Flickable.StopAtBounds
                    model: playmateTitleModel

                    delegate: PlaymateItem {
                        proIndex: index
                        proAva: model.ava
                        proName: model.nickname
                        proIcon: model.icon
                        proUid: model.uid
                        proOnline: model.online
                        proOrderid: model.orderid
                    }
                }
            }

            // 24 below the playmates.
            Item {
                width: 1
                height: 24
            }

            TabBar {
                id: tabs
                objectName: "orderTabs"
                x: 16
                height: 40
                spacing: 0
                background: Item {}
                // The tabs filling in at creation are no change of tab.
                property bool ready: false

                // Built in the background, the tabs may come in after the bar
                // is complete and in any order, and the bar keeps its current
                // tab while others are put before it: once all are in (and the
                // bar is done moving its current tab), the current tab is the
                // model's again, and changes count.
                function settle() {
                    if (ready || count < tabButtons.count || tabButtons.count === 0)
                        return
                    Qt.callLater(function() {
                        currentIndex = Qt.binding(function() { return BossOrderRecordModel.curTabNo })
                        ready = true
                    })
                }

                currentIndex: BossOrderRecordModel.curTabNo
                onCurrentIndexChanged: {
                    if (ready)
                        BossOrderRecordModel.getXdList(currentIndex)
                }
                onCountChanged: settle()
                Component.onCompleted: settle()

                Repeater {
                    id: tabButtons

                    model: [
                        { text: qsTr("全部"), width: 32 },
                        { text: qsTr("进行中"), width: 112 },
                        { text: qsTr("已接单"), width: 48 },
                        { text: qsTr("已取消"), width: 112 }
                    ]

                    TabBarButton {
                        objectName: "orderTab" + index
                        width: modelData.width
                        height: 40
                        buttonText: modelData.text
                        fontSize: 16
                        fontWeight: Font.Medium
                        textNormalColor: "#FFA2A3A5"
                        textHoverColor: "#FFA2A3A5"
                        textCheckColor: "#FF16AEF0"
                        lineColor: "#FF16AEF0"
                    }
                }
            }

            Item {
                width: 1
                height: 15
            }

            Rectangle {
                x: 16
                width: parent.width - 32
                height: 1
                color: "#0DFFFFFF"
            }

            Item {
                width: 1
                height: 16
            }

            ListView {
                id: orderList
                objectName: "orderList"
                x: 16
                width: parent.width - 16
                height: count * root.rowPitch
                spacing: 12
                interactive: false
                visible: count > 0
                model: orderListModel

                delegate: BossOrderItem {
                    objectName: "orderRow" + index
                    // An open menu reaches into the next row: it must lie above it.
                    z: menuShown ? 1 : 0
                    proOrderId: model.orderid
                    proUid: model.uid
                    proAvatar: model.ava
                    proNickname: model.nickname
                    proCreateTime: model.createtime
                    proRemainTime: model.remaintime
                    proStatus: model.status
                    proStatusName: model.statusname
                    proStatusColor: model.statuscolor
                    proCateInfo: model.cateinfo
                    proLabelIcon: model.labelicon
                    proPrice: model.price
                    proCount: model.paycount
                    proComplaintStatus: model.complaintstatus
                    proAppealStatus: model.appealstatus
                    proComplaintId: model.complaintid
                    proAppealId: model.appealid
                    proComplaintAndAppealText: model.complaintAndAppealText
                    proComplaintAndAppealColor: model.complaintAndAppealTextColor
                    proIsExpired: model.isExpired
                }
            }

            PlainText {
                objectName: "endLine"
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 10
                bottomPadding: 10
                visible: orderList.count > 0
                text: qsTr("仅展示仅3个月的点单记录")
                color: "#FF747578"
                font.pixelSize: 12
            }

            Item {
                objectName: "emptyOrders"
                width: parent.width
                height: 248
                visible: orderList.count === 0

                Image {
                    id: placeholder
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40
                    width: 162
                    height: 126
                    opacity: 0.5
                    source: "qrc:/resource/common/default_placeholder.png"
                }

                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: placeholder.bottom
                    text: qsTr("这里啥都没有,快去下单吧")
                    color: "#FFA2A3A5"
                    font.pixelSize: 14
                }
            }
        }
    }
}
