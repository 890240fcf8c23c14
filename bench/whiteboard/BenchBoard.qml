import QtQuick 2.12
import "qrc:/qml/ChatRoom/Game/guess"

// The whiteboard as the game window holds it: the window's state `main` and
// its answer layer `answer`.
Rectangle {
    id: main

    property int gameState: 2

    width: 488
    height: 400
    color: "#6D96FF"

    Item {
        id: answer

        property alias img: img

        Image {
            id: img
        }
    }

    WhiteBoard {
        objectName: "board"
        x: 20
        y: 60
    }
}
