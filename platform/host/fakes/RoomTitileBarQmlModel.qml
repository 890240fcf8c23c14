import QtQml 2.12

// Title-bar data.
QtObject {
    property bool isPremadeMode: false
}
