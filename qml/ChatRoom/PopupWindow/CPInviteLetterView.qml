import QtQuick 2.12
import ".."

// Filled in when the couple invitation letter lands.
AutoCloseBWindow {
}
