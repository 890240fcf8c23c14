import QtQuick 2.12
import QuorvelLive 1.0

// The live lobby is the outside live module's page; the room it chooses is
// opened by the live-room opener.
HomePage {
    onEnterRoom: liveRoom.openLiveRoom(liveRoomId, type, tabType)
}
