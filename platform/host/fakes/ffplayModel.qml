import QtQml 2.12

// Quick-match actions.
QtObject {
}
