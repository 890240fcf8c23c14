import QtQml 2.12

// Draw-and-guess page switching.
QtObject {
}
