import QtQuick 2.12

// Filled in when the play area, user lists and microphone queue land.
Item {
}
