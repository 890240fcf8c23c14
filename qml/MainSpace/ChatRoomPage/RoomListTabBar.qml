import QtQuick 2.12
import "../../Common"

// A row of room-category tabs over a tab model (rows `tabId`, `tabName`,
// `tabShowName`; `currentIndex`; signal `tabClicked`). It follows every
// `tabClicked` of its model, also one emitted elsewhere.
Rectangle {
    id: root

    property int notHideId: -1
    // While true only the tab whose `tabId` is `notHideId` shows.
    property bool needHide: false
    property var currentIndex: 1
    property var model

    // The index of the tab with tabId, -1 when there is none. Ids compare
    // as text: a model may hand them over as numbers or as strings.
    function indexOfTab(tabId) {
        for (var i = 0; i < tabs.count; ++i) {
            var tab = tabs.itemAt(i)
            if (tab && String(tab.tabId) === String(tabId))
                return i
        }
        return -1
    }

    height: 61
    color: "#111113"

    Row {
        height: 60
        spacing: 32

        Repeater {
            id: tabs
            model: root.model

            CommonTabButton {
                readonly property var tabId: model.tabId

                objectName: "tab" + index
                height: 60
                width: implicitWidth
                checkable: false
                autoExclusive: false
                checked: index === root.currentIndex
                visible: !root.needHide || String(model.tabId) === String(root.notHideId)
                buttonText.text: model.tabShowName ? model.tabShowName : model.tabName
                onClicked: {
                    root.currentIndex = index
                    root.model.tabClicked(model.tabId)
                    root.model.currentIndex = index
                }
            }
        }
    }

    Rectangle {
        width: parent.width
        height: 1
        anchors.bottom: parent.bottom
        color: "#0CFFFFFF"
    }

    Connections {
        target: root.model || null
        ignoreUnknownSignals: true
        function onTabClicked(tabId) {
            var index = root.indexOfTab(tabId)
            if (index >= 0)
                root.currentIndex = index
        }
    }
}
