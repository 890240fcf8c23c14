import QtQuick 2.12
import ".."

// Filled in when the blind-date duel lands.
AutoCloseBWindow {
}
