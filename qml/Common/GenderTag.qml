import QtQuick 2.12

// The gender badge: male for sex 1, female otherwise.
Image {
    property int sex: 0

    width: 18
    height: 18
    mipmap: true
    source: sex === 1 ? "qrc:/resource/common/male_bk.png" : "qrc:/resource/common/female_bk.png"
}
