import QtQuick 2.12

// The rounded translucent text button that turns blue under the pointer.
TextButton {
    textColorNormal: "white"
    backColorNormal: "#1AFFFFFF"
    backColorHover: "#FF16AEF0"
    borderColorNormal: "#FF4B4B5A"
    borderWidth: 1
    recRadius: 14
}
