import QtQml 2.12

// Teammate-summon setup.
QtObject {
}
