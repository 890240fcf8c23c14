.pragma library

// Texts that come from other users or the service (messages, nicknames,
// titles) and end up in a rich-text element: escaped first, so a text can
// neither restyle its row nor make the view load a picture.

// The text with its markup characters escaped.
function escapeHtml(text) {
    if (text === undefined || text === null)
        return ""
    return String(text)
        .replace(/&/g, "&amp;")
        .replace(/</g, "&lt;")
        .replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;")
        .replace(/'/g, "&#39;")
}

// The text as rich text that reads as the plain text did: escaped, its line
// feeds kept as line breaks.
function plainToRichText(text) {
    return escapeHtml(text).replace(/\r\n|\r|\n/g, "<br>")
}
