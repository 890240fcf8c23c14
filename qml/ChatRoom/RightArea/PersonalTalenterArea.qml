import QtQuick 2.12
import ".."

// Filled in when personal-room dispatch lands.
AutoCloseAWindow {
}
