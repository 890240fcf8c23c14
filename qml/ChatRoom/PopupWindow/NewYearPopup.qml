import QtQuick 2.12
import QtQuick.Controls 2.12

// Filled in when the festive dress-up offer lands.
Popup {
}
