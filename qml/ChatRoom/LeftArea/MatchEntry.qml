import QtQuick 2.12
import "../../Common"

// The premade room's button that summons team-mates. The room master always
// sees it and starts or cancels the summons; others see it only while the
// team is summoning.
Image {
    id: root

    // Phase of the waiting dots; kept when summoning stops.
    property int elipse: 0
    // The waiting text while summoning.
    property string desc: ""

    readonly property bool summoning: RoomTitileBarQmlModel.matchStatus === 1
    readonly property bool isMaster: RoomToolBarQmlModel.isRoomMaster

    visible: RoomTitileBarQmlModel.isPremadeMode && (isMaster || summoning)
    source: !isMaster ? "qrc:resource/chatroom/premade/call_friends_mid.png"
                      : summoning ? "qrc:resource/chatroom/premade/call_friends_big.png"
                                  : "qrc:resource/chatroom/premade/call_friends_small.png"

    Button2 {
        objectName: "summonButton"

        x: 25
        anchors.verticalCenter: parent.verticalCenter
        padding: 0
        enabled: root.isMaster
        text: root.summoning ? root.desc : qsTr("召唤队友")
        normalTextColor: "#FFD476"
        font.pixelSize: 10
        font.family: "Alibaba PuHuiTi M"
        onClicked: createPremade.qryMatchConfig()
    }

    Image {
        objectName: "cancelSummon"

        anchors.right: parent.right
        anchors.rightMargin: 9
        anchors.verticalCenter: parent.verticalCenter
        visible: root.isMaster && root.summoning
        source: "qrc:resource/chatroom/premade/icon_chatroom_detele.png"

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: createPremade.dismissTeam()
        }
    }

    // Triggered on start, so the dots move the moment summoning begins.
    Timer {
        objectName: "dotsTimer"

        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: root.summoning
        onTriggered: {
            root.elipse = (root.elipse + 1) % 3
            root.desc = [qsTr("召唤队友中..."), qsTr("召唤队友中.."), qsTr("召唤队友中.")][root.elipse]
        }
    }
}
