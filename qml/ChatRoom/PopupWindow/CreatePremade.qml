import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import ".."

// The owner of a personal room summons teammates: the game, then the team's
// conditions, then the summon. Shown and closed by createPremade.
AutoCloseAWindow {
    id: root

    width: 440
    height: 634
    windowTitle: qsTr("我要召唤队友")
    cuttingLineVisible: false

    Connections {
        target: createPremade
        function onPopup() {
            root.showAndActive()
        }
        function onUnshow() {
            root.close()
        }
    }

    client: Item {
        Flickable {
            id: area
            objectName: "conditionsArea"
            // 45 from the window's top (the client starts under the title row).
            y: 45 - root.titleBarHeight
            width: parent.width
            height: parent.height - y - 72
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: content.height
            ScrollBar.vertical: CommonScrollBar {}

            Column {
                id: content
                width: area.width
                spacing: 24

                PremadeGameList {
                    objectName: "gameList"
                    x: 16
                }

                Column {
                    objectName: "conditions"
                    width: parent.width
                    spacing: 24

                    Repeater {
                        model: createPremade.configCount

                        PremadeConfig {
                            id: config
                            objectName: "config" + index
                            width: parent.width
                            tagKey: createPremade.tagKeys[index] || ""
                            tagName: createPremade.tagNames[index] || ""
                            tagList: createPremade.tagLists[index] || []
                            isMulti: !!createPremade.isMultis[index]
                            selected: createPremade.selected[index] || []

                            // A click on a rank sets the range by assignment; it
                            // follows the stored range again whenever that changes.
                            Binding {
                                target: config
                                property: "begin"
                                value: createPremade.levelBegin
                            }
                            Binding {
                                target: config
                                property: "end"
                                value: createPremade.levelEnd
                            }
                        }
                    }
                }
            }
        }

        Button2 {
            objectName: "callButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: 96
            height: 32
            radius: 16
            borderWidth: 0
            enabled: createPremade.enableCalling
            text: qsTr("召唤队友")
            font.pixelSize: 14
            normalTextColor: "white"
            normalBackgroundColor: "#16AEF0"
            disabledBackgroundColor: "#A2A3A5"
            onClicked: createPremade.createTeam()
        }
    }
}
