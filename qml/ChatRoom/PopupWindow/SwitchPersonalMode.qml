import QtQuick 2.12
import ".."

// Filled in when the room-mode pop-ups land.
AutoCloseBWindow {
}
