import QtQuick 2.12

// A clipping flickable around one `ScalableGrid` as wide as itself, holding one
// `delegate` per row of `model`; its delegates read `curItemWidth` and
// `curItemHeight` from here.
Flickable {
    id: root

    property Component delegate
    property var model
    property int minItemWidth: 133
    property int maxItemWidth: 220
    property int minColumns: 5
    property int maxColumns: 7
    property int gridRowSpacing: 22
    property int gridColumnSpacing: 20
    property int itemHeightWidthDvalue: 48
    readonly property int curItemWidth: grid.curItemWidth
    readonly property int curItemHeight: grid.curItemHeight

    clip: true
    contentWidth: width
    contentHeight: grid.height

    ScalableGrid {
        id: grid
        width: root.width
        minItemWidth: root.minItemWidth
        maxItemWidth: root.maxItemWidth
        minColumns: root.minColumns
        maxColumns: root.maxColumns
        rowSpacing: root.gridRowSpacing
        columnSpacing: root.gridColumnSpacing
        itemHeightWidthDvalue: root.itemHeightWidthDvalue
        itemCount: cards.count

        Repeater {
            id: cards
            model: root.model
            delegate: root.delegate
        }
    }
}
