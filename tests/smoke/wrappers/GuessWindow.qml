import QtQuick 2.12

// Stands for the draw-and-guess invitation windows that hold a GuessTitle:
// the head reads the holding window `guessWindow`'s title.
Item {
    id: guessWindow

    property string windowTitle: "你画我猜"

    width: 1280
    height: 800

    Item {
        id: mainview
        anchors.fill: parent
    }
}
