import QtQuick 2.12
import "../Common/GridRule.js" as GridRule

// A grid view whose cells grow and shrink between `minItemWidth` and
// `maxItemWidth` (each cell includes the spacing) as its width changes.
// Delegates keep half the spacing on each side, so with the margins below the
// cards line up with the paddings.
GridView {
    id: root

    enum ItemHeightPolicy {
        FixDValue = 0,
        FixAspectRatio = 1,
        FixHeight = 2
    }

    property real itemHeightValue: 1
    property int itemHeightPolicy: ResizableGridView.FixAspectRatio
    property real rowSpacing: 6
    property real columnSpacing: 6
    property real topPadding: 0
    property real leftPadding: 0
    property real rightPadding: 0
    property real bottomPadding: 0
    property real minItemWidth: 133
    property real maxItemWidth: 220

    readonly property real span: width - leftPadding - rightPadding + columnSpacing

    signal loadMore()

    // A cell never collapses to nothing, even when the paddings eat the width.
    cellWidth: Math.max(1, span / GridRule.resizableColumns(span, minItemWidth, maxItemWidth, columnSpacing))
    cellHeight: itemHeightPolicy === ResizableGridView.FixHeight ? itemHeightValue
              : itemHeightPolicy === ResizableGridView.FixDValue ? cellWidth + itemHeightValue
              : cellWidth * itemHeightValue
    topMargin: topPadding - rowSpacing / 2
    leftMargin: leftPadding - columnSpacing / 2
    rightMargin: rightPadding - columnSpacing / 2
    bottomMargin: bottomPadding - rowSpacing / 2

    onContentYChanged: {
        if (contentY + height >= contentHeight - 20)
            loadMore()
    }
}
