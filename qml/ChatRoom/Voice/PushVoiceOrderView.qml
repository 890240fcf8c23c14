import QtQuick 2.12
import ".."

// Filled in when the order form lands.
AutoCloseAWindow {
}
