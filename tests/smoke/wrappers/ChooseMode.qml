import QtQuick 2.12

// Stands for a mode-choice window: the root `chooseModeWnd` whose
// `selectedIndex` its mode tiles read and set.
Item {
    id: chooseModeWnd

    property int selectedIndex: 0

    width: 400
    height: 300
}
