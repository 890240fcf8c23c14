import QtQml.Models 2.12

// The gift-tree banner: its pages, and whether the blessing-wall guide shows.
ListModel {
    property bool visible: false
    // Pop-up flag of the gift-tree guide.
    property bool needGuide: false
}
