import QtQuick 2.12
import ".."

// Filled in when the blind-date PK lands.
AutoCloseBWindow {
}
