import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.12
import "../../Common"

// The blind-box shelf beside a blind-box gift: every collectable card (a flip
// card with the gift's story on its back) with the unlock progress, and the
// record of the boxes the user opened.
Rectangle {
    id: root

    // The tab shown: 0 the cards, 1 the records.
    property int currentIndex: 0

    function selectTab(index) {
        // The records are brought up to date before their list asks for them.
        if (index === 1)
            blindBoxModel.updateRecords()
        currentIndex = index
    }

    width: 280
    height: 476
    color: "#292A2F"

    Row {
        y: 45

        Repeater {
            model: [qsTr("全部款式"), qsTr("拆盒记录")]

            delegate: Item {
                objectName: "blindTab" + index
                width: 90
                height: 40

                CommonText {
                    anchors.centerIn: parent
                    text: modelData
                    font.pixelSize: 14
                    color: root.currentIndex === index ? "#E8E8E9" : "#747578"
                }

                Rectangle {
                    objectName: "tabUnderline"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 5
                    width: 13
                    height: 3
                    radius: 1
                    color: "#3EC4FF"
                    visible: root.currentIndex === index
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.selectTab(index)
                }
            }
        }
    }

    CommonText {
        objectName: "shelfLink"
        y: 45
        anchors.right: parent.right
        anchors.rightMargin: 12
        width: 42
        height: 40
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("盲盒架")
        color: "#16AEF0"
        font.pixelSize: 14

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: blindBoxModel.showBlindShelf()
        }
    }

    // A tab's content is created anew each time the tab turns, so its lists
    // ask the model for their rows again.
    Loader {
        id: content
        objectName: "blindContent"
        y: 85
        width: parent.width
        height: parent.height - 85
        sourceComponent: root.currentIndex === 0 ? cardsPage : blindBoxModel.hasRecords ? recordsPage : statusPage
    }

    Component {
        id: cardsPage

        Item {
            Column {
                id: progress
                y: 5
                width: parent.width
                spacing: 4

                CommonText {
                    objectName: "collectAllText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: blindBoxModel.isCollectAll
                    text: qsTr("恭喜！盲盒礼物已经全部解锁")
                    color: "white"
                    font.pixelSize: 14
                }

                Row {
                    objectName: "progressRow"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !blindBoxModel.isCollectAll

                    CommonText {
                        anchors.baseline: count.baseline
                        text: qsTr("解锁进度")
                        color: "#CCFFFFFF"
                        font.pixelSize: 14
                    }

                    CommonText {
                        id: count
                        objectName: "currentCount"
                        leftPadding: 8
                        bottomPadding: 7
                        text: blindBoxModel.currentCount
                        color: "#CCFFFFFF"
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 28
                    }

                    CommonText {
                        objectName: "totalCount"
                        anchors.baseline: count.baseline
                        text: "/" + blindBoxModel.totalCount
                        color: "#CCFFFFFF"
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 14
                    }
                }

                CommonText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 201
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    textFormat: Text.RichText
                    color: "#747578"
                    font.pixelSize: 12
                    text: qsTr("送出礼物，即可解锁对应的礼物故事。解锁隐藏礼物，还可")
                          + "<font color=\"#FFFFFF\">" + qsTr("兑换盲盒实体") + "</font>"
                }
            }

            ListView {
                id: cards
                objectName: "cardList"

                // The card nearest the top third of the list (278 is a card's pitch).
                readonly property int showIndex: Math.trunc((contentY + 90) / 278)

                anchors.bottom: parent.bottom
                width: parent.width
                height: 312
                clip: true
                spacing: 16
                boundsBehavior: Flickable.StopAtBounds

                ScrollBar.vertical: CommonScrollBar {}

                Component.onCompleted: model = blindBoxModel.getShelfDetailModel()

                delegate: Item {
                    id: cell

                    readonly property bool focused: index === cards.showIndex

                    width: 196 + 42
                    height: 262

                    Flipable {
                        id: card
                        objectName: "card"

                        property bool flipped: false
                        readonly property bool turning: turn.running

                        x: 42 + (196 - width) / 2
                        y: 16
                        width: 164
                        height: 230

                        front: Item {
                            anchors.fill: parent

                            RadiusImage {
                                anchors.fill: parent
                                anchors.margins: 2
                                radius: 12
                                url: blindBoxModel.cardBackgroundUrl
                            }

                            CommonImage {
                                id: album
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 8
                                width: 148
                                height: 148
                                cacheSource: albumImg
                            }

                            Image {
                                objectName: "hiddenLabel"
                                anchors.top: album.top
                                anchors.right: album.right
                                width: 56
                                height: 18
                                visible: giftRarity === 3
                                source: "qrc:/resource/chatroom/gift/pic_gift_llabel.png"
                            }

                            Image {
                                objectName: "turnHint"
                                anchors.right: parent.right
                                anchors.rightMargin: 2
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 26
                                width: 40
                                height: 16
                                visible: canConversion
                                source: "qrc:/resource/chatroom/gift/img_reversal.png"
                            }

                            Rectangle {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                anchors.margins: 2
                                height: 72
                                radius: 12
                                gradient: Gradient {
                                    GradientStop { position: 0; color: "#00000000" }
                                    GradientStop { position: 1; color: "#99000000" }
                                }
                            }

                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 26
                                width: 32
                                height: 32
                                radius: 6
                                color: "#26FFFFFF"

                                CommonImage {
                                    anchors.fill: parent
                                    cacheSource: giftImg
                                }
                            }

                            CommonText {
                                objectName: "cardName"
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 10
                                textFormat: Text.PlainText
                                text: giftName
                                color: "white"
                                font.pixelSize: 10
                            }

                            Rectangle {
                                objectName: "frontBorder"
                                anchors.fill: parent
                                radius: 12
                                color: "transparent"
                                border.width: 2
                                border.color: cell.focused ? "#BBFFFFFF" : "#5AFFFFFF"
                            }

                            MouseArea {
                                objectName: "frontArea"
                                anchors.fill: parent
                                // The hidden side keeps its mouse areas: only the shown side turns.
                                enabled: canConversion && !card.flipped
                                cursorShape: Qt.PointingHandCursor
                                onClicked: card.flipped = true
                            }

                            Image {
                                objectName: "exchangeBadge"
                                x: 2
                                y: 2
                                width: 44
                                height: 44
                                visible: substanceBlind
                                source: covertSubstanceBlind ? "qrc:/resource/chatroom/gift/img_conversionend.png"
                                                             : "qrc:/resource/chatroom/gift/img_conversion.png"

                                MouseArea {
                                    objectName: "exchangeArea"
                                    anchors.fill: parent
                                    enabled: !card.flipped
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: blindBoxModel.conversionBlind(covertSubstanceBlindUrl)
                                }
                            }
                        }

                        back: Item {
                            anchors.fill: parent

                            Item {
                                objectName: "storyUnlocked"
                                anchors.fill: parent
                                visible: received

                                RadiusImage {
                                    anchors.fill: parent
                                    anchors.margins: 2
                                    radius: 12
                                    crop: true
                                    url: giftStory
                                }

                                Rectangle {
                                    anchors.fill: parent
                                    radius: 12
                                    color: "transparent"
                                    border.width: 2
                                    border.color: cell.focused ? "#BBFFFFFF" : "#5AFFFFFF"
                                }
                            }

                            Item {
                                objectName: "storyLocked"
                                anchors.fill: parent
                                visible: !received

                                Item {
                                    id: lockedStory
                                    anchors.fill: parent
                                    visible: false

                                    CommonImage {
                                        id: story
                                        anchors.fill: parent
                                        visible: false
                                        cacheSource: giftStory
                                    }

                                    FastBlur {
                                        anchors.fill: parent
                                        source: story
                                        radius: 60
                                        transparentBorder: true
                                    }

                                    Rectangle {
                                        anchors.fill: parent
                                        color: "#661A0C32"
                                    }

                                    Image {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        y: 52
                                        width: 60
                                        height: 60
                                        source: "qrc:/resource/chatroom/gift/icon_lock.png"
                                    }

                                    CommonText {
                                        objectName: "lockedText"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        y: 128
                                        width: 124
                                        horizontalAlignment: Text.AlignHCenter
                                        wrapMode: Text.WrapAnywhere
                                        text: qsTr("只要抽到该礼物，就能解锁礼物故事啦～")
                                        color: "#B3FFFFFF"
                                        font.pixelSize: 12
                                    }
                                }

                                Rectangle {
                                    id: lockedMask
                                    anchors.fill: parent
                                    radius: 12
                                    visible: false
                                }

                                OpacityMask {
                                    anchors.fill: parent
                                    source: lockedStory
                                    maskSource: lockedMask
                                }

                                Rectangle {
                                    anchors.fill: parent
                                    radius: 12
                                    color: "transparent"
                                    border.width: 2
                                    border.color: "#5AFFFFFF"
                                }
                            }

                            MouseArea {
                                objectName: "backArea"
                                anchors.fill: parent
                                enabled: canConversion && card.flipped
                                cursorShape: Qt.PointingHandCursor
                                onClicked: card.flipped = false
                            }
                        }

                        transform: Rotation {
                            id: rotation
                            origin.x: card.width / 2
                            origin.y: card.height / 2
                            axis.x: 0
                            axis.y: 1
                            axis.z: 0
                            angle: 0
                        }

                        states: State {
                            name: "back"
                            when: card.flipped
                            PropertyChanges { target: rotation; angle: 180 }
                        }

                        transitions: Transition {
                            id: turn
                            NumberAnimation {
                                target: rotation
                                property: "angle"
                                duration: 500
                                easing.type: Easing.OutInElastic
                            }
                        }
                    }

                    AnimatedImage {
                        objectName: "lightning"
                        x: 42
                        width: 196
                        height: 262
                        cache: false
                        speed: 0.7
                        visible: cell.focused
                        playing: cell.focused && !card.turning
                        source: "qrc:/resource/chatroom/gift/apng_lightiing.apng"
                    }
                }
            }
        }
    }

    Component {
        id: recordsPage

        Item {
            ListView {
                id: records
                objectName: "recordList"
                width: parent.width
                height: 390
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ScrollBar.vertical: CommonScrollBar {}

                Component.onCompleted: model = blindBoxModel.getRcordsModel()

                // At the top the records are refreshed; near the end more are asked for.
                onContentYChanged: {
                    if (contentY <= 30)
                        blindBoxModel.updateRecords()
                    else if (contentY > contentHeight - height - 30)
                        blindBoxModel.getBlindRecords(count)
                }

                delegate: Item {
                    readonly property bool isEnd: giftImg === ""

                    width: records.width
                    height: 68

                    CommonText {
                        objectName: "endText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 15
                        visible: parent.isEnd
                        text: qsTr("— 没有更多了 —")
                        color: "#747578"
                        font.pixelSize: 12
                    }

                    Row {
                        objectName: "recordRow"
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        visible: !parent.isEnd

                        CommonImage {
                            width: 48
                            height: 48
                            cacheSource: giftImg
                        }

                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4

                            Row {
                                spacing: 4

                                CommonText {
                                    objectName: "recordName"
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    text: giftName
                                    color: "#E8E8E9"
                                    font.pixelSize: 14
                                }

                                Rectangle {
                                    objectName: "hiddenBadge"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 32
                                    height: 16
                                    radius: 8
                                    visible: giftRarity === 3
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop { position: 0; color: "#CF93FF" }
                                        GradientStop { position: 1; color: "#884EFF" }
                                    }

                                    CommonText {
                                        anchors.centerIn: parent
                                        text: qsTr("隐藏")
                                        color: "white"
                                        font.pixelSize: 10
                                    }
                                }
                            }

                            CommonText {
                                objectName: "recordTime"
                                textFormat: Text.PlainText
                                text: completeTime
                                color: "#A2A3A5"
                                font.pixelSize: 12
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: statusPage

        Item {
            Column {
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 16

                AnimatedImage {
                    objectName: "statusImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: blindBoxModel.animateWidth
                    height: blindBoxModel.animateHeight
                    cache: false
                    source: blindBoxModel.statusImg
                    // Waits while not shown: its frames would still make the window draw.
                    paused: !visible
                }

                CommonText {
                    objectName: "statusText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                    text: blindBoxModel.statusText
                    color: "#66FFFFFF"
                    font.pixelSize: 14
                }

                Rectangle {
                    objectName: "statusButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 92
                    height: 32
                    radius: 16
                    color: "#16AEF0"
                    visible: blindBoxModel.buttonText !== ""

                    CommonText {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: blindBoxModel.buttonText
                        color: "white"
                        font.pixelSize: 14
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: blindBoxModel.statsButtonClicked()
                    }
                }
            }
        }
    }
}
