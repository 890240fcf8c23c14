import QtQuick 2.12
import "qrc:/qml/Common"

// Stands in for the outside guard-group window of a radio room's host: the
// group's size (as the guard entry shows it) and its guards ranked by guard
// value, the user among them when they guard this host.
ClassAWindow {
    id: rank
    objectName: "guardRankWindow"

    // The host's other guards (sample).
    readonly property var sampleGuards: [
        { nickname: "星星不眨眼", avatar: "qrc:/host/sample/user_star.png", level: 18 },
        { nickname: "晚风", avatar: "qrc:/host/sample/avatar.png", level: 9 },
        { nickname: "路过的猫", avatar: "qrc:/host/sample/avatar.png", level: 3 }
    ]
    // Rows nickname, avatar, level, score, mine; highest guard value first.
    readonly property var guards: {
        var all = sampleGuards.map(function(guard) {
            return { nickname: guard.nickname, avatar: guard.avatar, level: guard.level, score: guard.level * 120, mine: false }
        })
        var medal = hostAnswers.table("guardRankEntry")._ownMedal()
        if (medal)
            all.push({ nickname: mainView.userName, avatar: mainView.avatarUrl, level: medal.level,
                       score: medal.level * 120, mine: true })
        all.sort(function(a, b) { return b.score - a.score })
        return all
    }

    windowTitle: qsTr("Ta的守护团")
    titleBarHeight: 44
    width: 400
    height: 44 + 420

    client: Item {
        PlainText {
            objectName: "guardCount"
            x: 24
            y: 16
            text: guardRankEntry.guardDesc + " 位守护"
            color: "#E8E8E9"
            font.pixelSize: 14
        }

        Column {
            x: 24
            y: 52
            width: parent.width - 48

            Repeater {
                model: rank.guards

                Rectangle {
                    objectName: "guardRow" + index
                    width: parent.width
                    height: 56
                    color: modelData.mine ? "#1A16AEF0" : "transparent"
                    radius: 8

                    Row {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12

                        PlainText {
                            width: 20
                            anchors.verticalCenter: parent.verticalCenter
                            text: String(index + 1)
                            color: index < 3 ? "#FFFFD476" : "#A2A3A5"
                            font.pixelSize: 16
                        }

                        CommonImage {
                            width: 36
                            height: 36
                            anchors.verticalCenter: parent.verticalCenter
                            cacheSource: modelData.avatar
                        }

                        PlainText {
                            objectName: "guardName"
                            width: 160
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.nickname
                            elide: Text.ElideRight
                            color: "#E8E8E9"
                            font.pixelSize: 14
                        }

                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("守护值 ") + modelData.score
                            color: "#A2A3A5"
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
    }
}
