.pragma library

// The rule of the one-line search inputs: a text grown to 30 characters or
// more keeps its first 29, and Enter or Return searches unless Ctrl is the
// only modifier held.

var maxLength = 29

// Cuts the edit's text when it is too long, the cursor one before its former
// place (at most maxLength). True when it cut.
function limit(edit) {
    if (edit.text.length <= maxLength)
        return false
    var cursor = Math.max(0, Math.min(edit.cursorPosition - 1, maxLength))
    edit.text = edit.text.substring(0, maxLength)
    edit.cursorPosition = cursor
    return true
}

// For Keys.onPressed: consumes Enter and Return. True when the key should
// search; Ctrl+Enter is only consumed.
function searchKey(event) {
    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
        return false
    event.accepted = true
    // Keypad Enter carries the keypad flag; it is not a modifier the user held.
    return (event.modifiers & ~Qt.KeypadModifier) !== Qt.ControlModifier
}
