import QtQuick 2.12

// Read-only text the user can select with the mouse (and so copy).
TextEdit {
    readOnly: true
    selectByMouse: true
    selectionColor: "steelblue"
}
