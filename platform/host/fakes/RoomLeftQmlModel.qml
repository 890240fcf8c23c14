import QtQml 2.12

// Left-column data.
QtObject {
    property url backImage: "qrc:/host/sample/room_radio.png"
}
