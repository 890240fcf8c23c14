import QtQml.Models 2.12

// Entry pages (red packet, treasure box) of the right column.
ListModel {
    property bool visible: false
}
