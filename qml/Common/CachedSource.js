.pragma library

// How the cached image controls turn `cacheSource` into the shown source.
// Remote pictures are never loaded by the image elements: the host's download
// service fetches them into its cache and answers with a local file.

// Fixed pictures of the bundle and local files are shown as they are.
function isLocal(address) {
    return address.indexOf("qrc:") !== -1 || address.indexOf("file:///") !== -1
}

// The resize query asks the picture service for a copy twice the item's size,
// in place of any query the address carried.
function cropAddress(address, width, height) {
    var query = address.indexOf("?")
    var base = query === -1 ? address : address.substring(0, query)
    return base + "?imageView2/0/w/" + Math.round(2 * width) + "/h/" + Math.round(2 * height)
}

// Called whenever `cacheSource` changes. `suffix` is passed on only when given
// (the animated control's cached copy keeps its file-name ending).
function load(control, utils, crop, suffix) {
    var value = control.cacheSource
    if (value === "") {
        control.source = ""
        return
    }
    if (isLocal(value)) {
        control.source = value
        return
    }
    var address = crop ? cropAddress(value, control.width, control.height) : value
    var answer = function (result) { accept(control, result) }
    if (suffix === undefined)
        utils.download(address, answer, value)
    else
        utils.download(address, answer, value, suffix)
}

// An answer for a value that is no longer current is dropped: the control has
// moved on to another picture (or to none).
function accept(control, result) {
    if (control && result.id === control.cacheSource)
        control.source = result.file
    else
        console.info("id not match, id:", result.id, "current id:", control ? control.cacheSource : undefined)
}
