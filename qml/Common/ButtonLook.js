.pragma library

// How the state buttons pick their look. A look list holds one value per
// state, always in this order:
//   normal, hovered, pressed, disabled,
//   checked normal, checked hovered, checked pressed, checked disabled.
// The unset states already hold their neighbour's value (the buttons bind
// each unset state to the state it falls back to), so picking is all that
// is left here.

var Normal = 0
var Hovered = 1
var Pressed = 2
var Disabled = 3
var Checked = 4

// Disabled before pressed before hovered before normal; the checked variant
// of that state while the button is checked.
function byPrecedence(button, looks) {
    var state = !button.enabled ? Disabled
              : button.down ? Pressed
              : button.hovered ? Hovered
              : Normal
    return looks[button.checked ? state + Checked : state]
}

// Disabled first (only for buttons that have a disabled look), then the
// checked group only for a checkable, checked button. Within a group a
// press counts only while the pointer is over the button.
function byNestedTest(button, looks, hasDisabledLook) {
    if (hasDisabledLook && !button.enabled)
        return looks[Disabled]
    var group = button.checkable && button.checked ? Checked : 0
    var state = !button.hovered ? Normal
              : button.down ? Pressed
              : Hovered
    return looks[group + state]
}
