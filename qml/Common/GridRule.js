.pragma library

// Column rules of the card grids. `span` is the width the cards share: the
// grid's width less its paddings plus one spacing (each card counts its
// spacing). Every rule gives at least one column, so a grid that has no width
// yet (a page being created) or is narrower than one card still lays out.

// Whole cards of `minWidth` that fit, at most `maxColumns`.
function scalableColumns(span, minWidth, spacing, maxColumns) {
    var columns = Math.min(Math.floor(span / (minWidth + spacing)), maxColumns)
    return columns >= 1 ? columns : 1
}

// Halfway between the fewest columns of the widest cards and the most
// columns of the narrowest cards, halves rounding up.
function resizableColumns(span, minWidth, maxWidth, spacing) {
    var fewest = Math.floor(span / (maxWidth + spacing))
    var most = Math.ceil(span / (minWidth + spacing))
    var columns = Math.floor((fewest + most) / 2 + 0.5)
    return columns >= 1 ? columns : 1
}
