import QtQuick 2.12

// Stands for the main window document: its main view `mainview` is where
// in-window panels move on first show. Documents under test are placed in it.
Item {
    id: mainview

    width: 1280
    height: 800
}
