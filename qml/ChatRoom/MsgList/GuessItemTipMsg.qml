import QtQuick 2.12

// A draw-and-guess tip that invites the user to play.
GuessTip {
    buttonText: qsTr("开始游戏")
}
