// Finding what a user sees in the room page: items by name through the
// visual tree (rows, loaded documents and repeated cells have no QObject
// parent to search), and the visible ones among them.

// What an object holds: its children and resources (windows and pop-ups
// declared in a document are resources), and a window's or pop-up's content.
function _inside(object) {
    var inside = []
    var data = object.data !== undefined ? object.data : (object.children || [])
    for (var i = 0; i < data.length; ++i)
        inside.push(data[i])
    if (object.contentItem !== undefined && object.contentItem && object.contentItem !== object
            && object.contentItem.parent !== object)
        inside.push(object.contentItem)
    return inside
}

function allNamed(item, name, found) {
    found = found || []
    if (!item)
        return found
    if (item.objectName === name)
        found.push(item)
    var inside = _inside(item)
    for (var i = 0; i < inside.length; ++i)
        allNamed(inside[i], name, found)
    return found
}

// The windows (of any kind) declared under root whose title is title.
function windowsTitled(root, title, found) {
    found = found || []
    if (!root)
        return found
    if (root.title !== undefined && root.title === title && root.visibility !== undefined)
        found.push(root)
    var inside = _inside(root)
    for (var i = 0; i < inside.length; ++i)
        windowsTitled(inside[i], title, found)
    return found
}

function shown(item) {
    // Items only (a pop-up or a tool tip is not an item).
    if (!item || typeof item.mapToItem !== "function")
        return false
    for (var it = item; it; it = it.parent) {
        if (!it.visible)
            return false
    }
    return true
}

function _top(item) {
    var it = item
    while (it && it.parent)
        it = it.parent
    return it
}

// The first item of that name a user can see in root's window (a window
// declared under root has a scene of its own).
function visibleNamed(root, name) {
    var all = allNamed(root, name)
    var scene = _top(root)
    for (var i = 0; i < all.length; ++i) {
        if (shown(all[i]) && _top(all[i]) === scene)
            return all[i]
    }
    return null
}

// The items whose text (or textStr) is exactly text.
function withText(item, text, found) {
    found = found || []
    if (!item)
        return found
    if ((item.text !== undefined && String(item.text) === text)
            || (item.textStr !== undefined && String(item.textStr) === text))
        found.push(item)
    var inside = _inside(item)
    for (var i = 0; i < inside.length; ++i)
        withText(inside[i], text, found)
    return found
}

function visibleWithText(root, text) {
    var all = withText(root, text)
    var scene = _top(root)
    for (var i = 0; i < all.length; ++i) {
        if (shown(all[i]) && _top(all[i]) === scene)
            return all[i]
    }
    return null
}

// Whether item has its size and stays where it is for a moment (a page still
// laying itself out moves its controls under the pointer). test: the TestCase.
function settled(test, item, root) {
    if (!item || item.width <= 0 || item.height <= 0 || !shown(item))
        return false
    // A positioner not laid out yet is 0 wide, its children all at 0.
    for (var it = item.parent; it && it !== root; it = it.parent) {
        if (it.spacing !== undefined && it.width <= 0)
            return false
    }
    var before = item.mapToItem(root, 0, 0)
    test.wait(100)
    // Buttons built at run time may be made anew meanwhile: look again.
    try {
        var after = item.mapToItem(root, 0, 0)
        return shown(item) && before.x === after.x && before.y === after.y
    } catch (gone) {
        return false
    }
}

// The objects under root for which test(object) holds.
function allWhere(root, test, found) {
    found = found || []
    if (!root)
        return found
    if (test(root))
        found.push(root)
    var inside = _inside(root)
    for (var i = 0; i < inside.length; ++i)
        allWhere(inside[i], test, found)
    return found
}

// Whether the room page's input row has loaded. Its loader builds it in the
// background: the row's buttons show while it still builds, before its
// handlers hear the signals that open the game and gift windows.
function inputRowReady(page) {
    var loaders = allNamed(page, "input").filter(function(o) {
        return o.status !== undefined && o.asynchronous !== undefined
    })
    return loaders.length > 0 && loaders.every(function(loader) { return loader.status === 1 })
}
