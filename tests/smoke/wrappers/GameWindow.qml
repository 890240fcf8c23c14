import QtQuick 2.12

// Stands for the draw-and-guess window: `main` (its state), the answer layer
// `answer` and the whiteboard's palette `palette`.
Item {
    id: main

    property int gameState: 0

    width: 1280
    height: 800

    Item {
        id: mainview
        anchors.fill: parent
    }

    Item {
        id: answer
        property var img: null
    }

    Item {
        id: palette
        property int currentColorIndex: 5
        property string currentColor: "#000000"
        property int currentThickIndex: 0
        property int currentThick: 4
        property bool eraserChecked: currentColorIndex === -1
    }
}
