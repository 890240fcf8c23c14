import QtQml 2.12

// The dispatch category panel.
QtObject {
}
