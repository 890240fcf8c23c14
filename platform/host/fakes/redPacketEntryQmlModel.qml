import QtQml 2.12

// The red-packet entry of the right column: the packets waiting in the room
// (or the world packet), the countdown to the next one and its bubble.
QtObject {
    property bool visible: true
    property bool isWorld: false
    property bool bubbleVisible: false
    property string entryImg: "qrc:/resource/chatroom/redpacket/entry_redpacket.gif"
    property string countDown: "02:59"
    property string bubbleText: qsTr("红包马上可以抢啦")
    property int packetCount: 2

    function onRedPacketEntryClicked() {
        fakeCallLog.record("redPacketEntryQmlModel", "onRedPacketEntryClicked", [])
    }
}
