import QtQuick 2.12
import "../../Common"
import ".."

// The blind-date duel's result: the winner, or both contenders on a draw.
// It closes by itself 4 seconds after showing.
AutoCloseBWindow {
    id: pkResult

    // Seconds shown on the close button.
    property int counting: 3
    // The winning side (0 male, 1 female), or -1 for a draw.
    property int winner: -1
    // Indexed by side; a sex of 1 is male.
    property var pics: []
    property var names: []
    property var sexs: []

    readonly property bool isDraw: winner === -1

    function frameOf(side) {
        return sexs[side] === 1 ? "qrc:/resource/chatroom/blindate/boy.png"
                                : "qrc:/resource/chatroom/blindate/girl.png"
    }

    width: 300
    height: 324
    windowTitle: ""
    cuttingLineVisible: false

    onVisibleChanged: {
        counting = 3
        if (visible)
            countdown.start()
        else
            countdown.stop()
    }

    Connections {
        target: templateModel
        function onShowPKResult(winner, avatars, nicknames, genders) {
            pkResult.winner = winner
            pkResult.pics = avatars || []
            pkResult.names = nicknames || []
            pkResult.sexs = genders || []
            pkResult.show()
        }
    }

    Timer {
        id: countdown
        objectName: "countdown"
        interval: 1000
        repeat: true
        onTriggered: {
            if (pkResult.counting > 0) {
                pkResult.counting -= 1
            } else {
                stop()
                pkResult.close()
            }
        }
    }

    background: Image {
        objectName: "resultBackground"
        source: pkResult.isDraw ? "qrc:/resource/chatroom/blindate/bg-equal.png"
                                : "qrc:/resource/chatroom/blindate/bg-win.png"
    }

    client: Item {
        // The heading and contenders are placed from the window's top.
        Item {
            y: -pkResult.titleBarHeight
            width: pkResult.width
            height: pkResult.height

            Image {
                objectName: "heading"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                source: pkResult.isDraw ? "qrc:/resource/chatroom/blindate/img-equal.png"
                                        : "qrc:/resource/chatroom/blindate/img-win.png"
            }

            Item {
                objectName: "winView"
                anchors.fill: parent
                visible: !pkResult.isDraw

                Image {
                    objectName: "winnerFrame"
                    x: 96
                    y: 106
                    width: 108
                    height: 108
                    source: pkResult.isDraw ? "" : pkResult.frameOf(pkResult.winner)

                    RadiusImage {
                        anchors.centerIn: parent
                        width: 72
                        height: 72
                        radius: 36
                        url: pkResult.isDraw ? "" : (pkResult.pics[pkResult.winner] || "")
                    }
                }

                CommonText {
                    objectName: "winnerName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 214
                    width: 200
                    height: 22
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: pkResult.isDraw ? "" : (pkResult.names[pkResult.winner] || "")
                    color: "#FFD4D4D5"
                    font.pixelSize: 16
                    font.family: "Alibaba PuHuiTi M"
                }
            }

            Item {
                objectName: "drawView"
                anchors.fill: parent
                visible: pkResult.isDraw

                Repeater {
                    model: [{ frameX: 39, nameX: 30, frame: "qrc:/resource/chatroom/blindate/boy.png" },
                            { frameX: 173, nameX: 164, frame: "qrc:/resource/chatroom/blindate/girl.png" }]

                    Item {
                        anchors.fill: parent

                        Image {
                            objectName: "drawFrame" + index
                            x: modelData.frameX
                            y: 114
                            width: 88
                            height: 88
                            source: modelData.frame

                            RadiusImage {
                                anchors.centerIn: parent
                                width: 60
                                height: 60
                                radius: 30
                                url: pkResult.pics[index] || ""
                            }
                        }

                        CommonText {
                            objectName: "drawName" + index
                            x: modelData.nameX
                            y: 202
                            width: 106
                            height: 20
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: pkResult.names[index] || ""
                            color: "#FFD4D4D5"
                            font.pixelSize: 14
                            font.family: "Alibaba PuHuiTi M"
                        }
                    }
                }

                Image {
                    x: 127
                    y: 135
                    source: "qrc:/resource/chatroom/blindate/vs.png"
                }
            }
        }

        Button2 {
            objectName: "countdownButton"
            width: 120
            height: 32
            radius: 16
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            text: qsTr("关闭 (") + pkResult.counting + qsTr("s)")
            font.pixelSize: 14
            normalTextColor: "white"
            normalBackgroundColor: "#16AEF0"
            borderWidth: 0
            onClicked: pkResult.close()
        }
    }
}
