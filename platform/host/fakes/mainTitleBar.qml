import QtQml 2.12

// The title bar's search, menu and window commands.
QtObject {
}
