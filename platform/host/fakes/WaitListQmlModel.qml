import QtQml 2.12

// The microphone queue.
QtObject {
}
