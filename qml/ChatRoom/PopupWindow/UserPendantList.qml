import QtQuick 2.12
import ".."

// Filled in when the pendant list lands.
AutoCloseAWindow {
}
