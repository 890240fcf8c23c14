import QtQuick 2.12
import "../../Common"

// Filled in when the order bill lands.
BaseWindow {
}
