import QtQml 2.12
import "Seating.js" as Seating

// What the room logic does when the tool bar calls it.
QtObject {
    // The up-seat buttons of the sample configuration: 1 "上麦", 2 "上老板位".
    readonly property int _bossButton: 2
    // The boss seat's view.
    readonly property int _bossSeat: 7

    // The user takes the first free seat the button stands for (the boss
    // seat for "上老板位" where the room has one), else any free seat.
    function onUpSeatClicked(btnId, x, y) {
        var index = Number(btnId) === _bossButton ? Seating.freeSeat(_bossSeat) : -1
        if (index < 0)
            index = Seating.freeSeat()
        if (index < 0) {
            hostAnswers.toast(qsTr("暂无空闲麦位"))
            return
        }
        Seating.takeSeat(index)
    }

    function onDownSeatClicked() {
        Seating.leaveSeat()
    }

    // The speaker and the microphone: the audio engine outside keeps the
    // volumes and the microphone's mute.
    function onSpeakVolumeChanged(volume) {
        RoomToolBarQmlModel.speakVolume = Number(volume)
    }

    function onMicVolumeChanged(volume) {
        RoomToolBarQmlModel.micVolume = Number(volume)
    }

    // The seat of a seated user shows the mute.
    function onMicBtnClicked(checked) {
        RoomToolBarQmlModel.micMute = !!checked
        Seating.showMute(RoomToolBarQmlModel.micMute)
    }

    // Reverb (0) and accompaniment (2) run in the audio engine, outside the
    // client.
    function onMusicBoxClicked(index) {
        hostAnswers.unavailable()
    }
}
