import QtQml 2.12
import "cp"

// The friend chooser of an intimate-friend invitation.
ChooseFriendModel {
    owner: "chooseIntimateModel"
}
