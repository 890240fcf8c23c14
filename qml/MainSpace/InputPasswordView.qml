import QtQuick 2.12
import QtQuick.Controls 2.12

// An empty pop-up kept with the main view's forms; nothing opens it.
Popup {
}
