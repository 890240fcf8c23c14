import QtQuick 2.12
import ".."

// Filled in when the new-pendant pop-up lands.
AutoCloseAWindow {
}
