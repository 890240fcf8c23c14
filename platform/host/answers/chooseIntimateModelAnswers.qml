import QtQml 2.12
import "relation"

// The friend chooser of an intimate-friend invitation (relation/FriendChooser.qml).
FriendChooser {
    model: chooseIntimateModel
}
