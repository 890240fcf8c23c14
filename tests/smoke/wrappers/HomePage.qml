import QtQuick 2.12
import QtQuick.Controls 2.12

// Stands for the home page: its stack and the page components pushed on it.
Item {
    id: mainview

    width: 1280
    height: 800

    StackView {
        id: mainStackView
        anchors.fill: parent
    }

    Component {
        id: followAndFansView
        Item {}
    }

    Component {
        id: userInfoModifyView
        Item {}
    }
}
