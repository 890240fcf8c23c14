import QtQml 2.12
import "relation"

// The friend chooser of a vow CP (relation/FriendChooser.qml).
FriendChooser {
    model: chooseCpModel
}
