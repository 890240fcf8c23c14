import QtQuick 2.12
import "GridRule.js" as GridRule

// A grid of cards whose column count and card size follow its width. Users
// put a Repeater of cards in it, size each card `curItemWidth` by
// `curItemHeight` and set `itemCount`.
Grid {
    id: root

    property int minItemWidth: 133
    // Kept for users; the rule lets cards grow past it.
    property int maxItemWidth: 220
    property int minColumns: 5
    property int maxColumns: 7
    property int itemCount: 0
    property int rowCount: Math.ceil(itemCount / Math.max(1, columns))
    property int curColumns: GridRule.scalableColumns(span, minItemWidth, columnSpacing, maxColumns)
    property int curItemWidth: Math.max(0, Math.floor(span / Math.max(1, curColumns) - columnSpacing))
    property int curItemHeight: curItemWidth + itemHeightWidthDvalue
    property int itemHeightWidthDvalue: 53

    readonly property real span: width - leftPadding - rightPadding + columnSpacing

    columnSpacing: 20
    rowSpacing: 22
    columns: curColumns
}
