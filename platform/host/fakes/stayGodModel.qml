import QtQml 2.12

// Talents staying in the room after an order.
QtObject {
    // Pop-up flag: the view is loaded while it is true.
    property bool visible: false
}
