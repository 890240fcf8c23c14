import QtQuick 2.12
import ".."

// Filled in when teammate summon lands.
AutoCloseAWindow {
}
