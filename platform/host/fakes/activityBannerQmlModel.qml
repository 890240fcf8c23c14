import QtQml.Models 2.12

// Activity pages of the right column.
ListModel {
    property bool visible: false
}
