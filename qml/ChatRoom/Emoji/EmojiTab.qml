import QtQuick 2.12

// Filled in when the emoji panel pages land.
Item {
    property int currentIndex: 0
    property string currentTabName: ""
    property var checkedIndex: currentIndex

    function selectTabIndex(index, tabName) {
        currentIndex = index
        currentTabName = index === 0 ? "" : tabName
    }
}
