import QtQuick 2.12

// A draw-and-guess round ended; the button rewards the painter.
GuessTip {
    buttonText: qsTr("给ta打赏")
}
