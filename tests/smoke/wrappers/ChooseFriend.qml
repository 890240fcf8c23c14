import QtQuick 2.12

// Stands for the relation purchase's friend chooser: the tag pair window
// reads its controller through the chooser's `chooseFriendModel`.
Item {
    property var chooseFriendModel: chooseIntimateModel

    width: 400
    height: 600
}
