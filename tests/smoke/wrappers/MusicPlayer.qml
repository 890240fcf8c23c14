import QtQuick 2.12
import QtQuick.Controls 2.12

// Stands for the music player window: the names its pages and lists reach in it.
Item {
    id: playerWindow

    width: 400
    height: 583

    Item {
        id: control
        visible: false
    }

    Item {
        id: playPage
        function skip() {}
    }

    SwipeView {
        id: swipe
    }
}
