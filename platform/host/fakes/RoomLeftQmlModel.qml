import QtQml 2.12

// Left-column data.
QtObject {
    property url backImage: "qrc:/host/sample/room_bg_radio.png"
    // The radio room's current programme: title, subtitle and its time.
    property string mainTitle: "深夜电台"
    property string subTitle: "陪你度过漫长的夜"
    property string timeDes: "22:00-24:00"
    // The user is the host of the room (the queue shows novice badges).
    property bool isCurrentHost: true
}
