import QtQuick 2.12
import ".."

// The dispatch order window of plain dispatch rooms: the order form until the order is
// published, then the pushing page, as `ispushing` says. Shown and hidden,
// never recreated, so the form keeps what was typed.
AutoCloseAWindow {
    id: mainWindow

    // No activation request: the order window shows beside the room.
    function showAndActive() {
        show()
        OrderDataTransfer.sigInitDisptop()
    }

    width: 400
    height: 633
    backColor: "#292A2F"
    windowTitle: qsTr("接单设置")
    titlebarTextColor: "#FFA2A3A5"
    titleBarHeight: 44

    client: Item {
        POPageOne {
            objectName: "pageOne"

            anchors.fill: parent
            visible: !PushOrderQmlModel.ispushing
        }

        POPageTwo {
            objectName: "pageTwo"

            anchors.fill: parent
            visible: PushOrderQmlModel.ispushing
        }
    }

    Connections {
        target: PushOrderQmlModel
        function onSigShowDispatcher(showview) {
            if (showview)
                mainWindow.show()
            else
                mainWindow.hide()
        }
    }
}
