import QtQuick 2.12
import "../.."

// Filled in when the intimate mode lands.
AutoCloseBWindow {
}
