import QtQuick 2.12

// A number drawn with the gift-count digit pictures, at most four digits,
// optionally after an "x". While `animat`, every change of `number` makes the
// digits swell and settle again.
Item {
    id: root

    property var number: 0
    property var small: false
    property var withX: false
    property var animat: true
    // The digit width at rest and at the top of the pulse.
    property var doublehitfrom: 16
    property var doublehitto: 22.4

    property real numberWidth: small ? 9 : doublehitfrom
    property real numberHeight: small ? numberWidth * 1.45 : numberWidth * 1.375

    // The decimal characters drawn, one picture each (a fifth is never drawn).
    readonly property string digits: String(number)

    function digitSource(position) {
        if (position >= digits.length)
            return ""
        var d = digits.charAt(position)
        return small ? "qrc:/resource/chatroom/giftcount/img_small_" + d + ".png"
                     : "qrc:/resource/chatroom/giftcount/img_" + d + ".png"
    }

    width: 160
    height: small ? 13 : 44
    visible: withX ? number > 0 : number > 1

    onNumberChanged: {
        if (!animat)
            return
        pulse.restart()
    }

    SequentialAnimation {
        id: pulse
        objectName: "pulse"

        SmoothedAnimation {
            objectName: "pulseUp"
            target: root
            property: "numberWidth"
            from: root.doublehitfrom
            to: root.doublehitto
            duration: 400
            velocity: 200
        }

        SmoothedAnimation {
            objectName: "pulseDown"
            target: root
            property: "numberWidth"
            from: root.doublehitto
            to: root.doublehitfrom
            duration: 400
            velocity: 200
        }
    }

    Row {
        anchors.bottom: parent.bottom
        spacing: 0

        Image {
            objectName: "x"
            width: root.numberWidth
            height: root.numberHeight
            anchors.bottom: parent.bottom
            visible: root.withX
            source: "qrc:/resource/chatroom/giftcount/img_x.png"
        }

        Repeater {
            model: [1, 10, 100, 1000]

            Image {
                objectName: "digit" + index
                width: root.numberWidth
                height: root.numberHeight
                anchors.bottom: parent.bottom
                visible: root.number >= modelData
                source: root.digitSource(index)
            }
        }
    }
}
