.pragma library

// Puts a frame's user item (its client or background) into the area kept for
// it: stretched over the area, or at the area's top left keeping its own size.
function place(item, area, stretch) {
    if (!item)
        return
    item.parent = area
    if (stretch) {
        item.anchors.fill = area
    } else {
        item.anchors.fill = undefined
        item.x = 0
        item.y = 0
    }
}
