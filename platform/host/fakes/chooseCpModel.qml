import QtQml 2.12
import "cp"

// The friend chooser of a CP invitation.
ChooseFriendModel {
    owner: "chooseCpModel"
}
