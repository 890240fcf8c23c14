import QtQml 2.12
import "Seating.js" as Seating

// What the guard logic does for the radio room's guard group: the entry
// ("Ta的守护团") opens the group with its guards, and the guard seats (the
// last two of the radio room) take the host's guards only.
QtObject {
    function openGuardRank() {
        hostAnswers.openWindow("GuardRankWindow")
    }

    // The user's medal of the host on the host seat now, or null: the user
    // guards this host.
    function _ownMedal() {
        var list = guardLogicHandler.guardTagList
        for (var i = 0; i < list.count; ++i) {
            if (list.get(i).isCurrentHostTag)
                return list.get(i).tagModel
        }
        return null
    }

    // A click on seat index, when it is a guard seat that is not taken: the
    // host's guard sits down, anyone else is told who may. Returns whether
    // the click was a guard seat's.
    function _guardSeatClicked(index) {
        var seats = templateModel.seatModels
        if (!HvlChatroomQmlModel.isRadio || index < seats.length - 2 || seats[index].seatState === 1)
            return false
        if (_ownMedal())
            Seating.takeSeat(index)
        else
            hostAnswers.toast(qsTr("守护主播才可坐上守护位"))
        return true
    }
}
