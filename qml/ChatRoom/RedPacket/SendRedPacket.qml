import QtQuick 2.12
import ".."

// Filled in when the red-packet window lands.
AutoCloseBWindow {
}
