import QtQml 2.12

// The couple invitation's sender.
QtObject {
    property string avatar: "qrc:/host/sample/user_moon.png"
}
