import QtQuick 2.12

// The floor of a start-up: one rectangle in a Qt Quick window.
Rectangle {
    width: 1280
    height: 760
    color: "#1D1D33"
}
