import QtQuick 2.12
import ".."

// Filled in when song ordering lands.
AutoCloseAWindow {
}
