import QtQuick 2.12
import "qrc:/qml/Common"

// Stands for the main window document: its main view `mainview` is where the
// panels declared further down (in another view) move on their first show.
Item {
    id: host

    property alias view: mainview
    property alias creator: creator
    property alias panelA: panelA
    property alias panelB: panelB
    property alias hiddenPanel: hiddenPanel
    property alias controlClicks: control.clicks

    width: 800
    height: 600

    Item {
        id: mainview
        x: 100
        y: 50
        width: 600
        height: 400
    }

    // The view that declares the panels.
    Item {
        id: creator
        x: 20
        y: 30
        width: 300
        height: 300

        ClassBWindow {
            id: panelA
            width: 200
            height: 150
            client: Item {
                MouseArea {
                    id: control
                    property int clicks: 0
                    x: 10
                    y: 10
                    width: 40
                    height: 40
                    onClicked: clicks += 1
                }
            }
        }

        ClassBWindow {
            id: panelB
            width: 200
            height: 150
        }

        // Declared in a view that is hidden when the panel is asked to show.
        Item {
            visible: false

            ClassBWindow {
                id: hiddenPanel
                width: 100
                height: 100
            }
        }
    }
}
