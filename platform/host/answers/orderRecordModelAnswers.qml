import QtQml 2.12

// What the order record logic does for its window (`OrderRecord`, the main
// window's "orderRecord"): it reports every click in the window, so that a
// row's open menu closes unless the click falls inside it.
QtObject {
    property Connections _clicks: Connections {
        target: hostAnswers
        function onWindowPressed(window, x, y) {
            if (window === "orderRecord")
                orderRecordModel.sigWindowClick(x, y)
        }
    }
}
