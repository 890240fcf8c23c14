.pragma library

// Texts from users and the service (nicknames, messages, gift names) that a
// view puts into a rich-text element are escaped first, so they show as the
// very characters typed: a nickname cannot close the view's own markup,
// restyle the row or make the element load a remote picture.

// The text with the five markup characters replaced by their entities;
// null and undefined give the empty text.
function escape(text) {
    if (text === undefined || text === null)
        return ""
    return String(text)
            .replace(/&/g, "&amp;")
            .replace(/</g, "&lt;")
            .replace(/>/g, "&gt;")
            .replace(/"/g, "&quot;")
            .replace(/'/g, "&#39;")
}

// The text, escaped, in a font element of the given colour (a colour the
// view chose, never one from the service).
function colored(text, color) {
    return "<font color=\"" + color + "\">" + escape(text) + "</font>"
}
