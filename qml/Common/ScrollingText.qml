import QtQuick 2.12

// A line of text that scrolls as a marquee when it is too long (while
// textActive), or is elided at the right (otherwise).
Scroller {
    id: scroller

    property string textStr: ""
    property int fontSize: 14
    property string textColor: "white"
    property bool textActive: true
    property bool textHorizentalAlign: false

    spead: 30
    horizontalAlign: textHorizentalAlign

    content: Component {
        PlainText {
            // A line laid out narrower than its margins (a list that has no
            // width yet) gets a negative width; an eliding text set to one
            // keeps re-laying itself out, so it is held at zero.
            width: scroller.textActive ? implicitWidth : Math.max(0, scroller.width)
            elide: scroller.textActive ? Text.ElideNone : Text.ElideRight
            horizontalAlignment: scroller.textHorizentalAlign ? Text.AlignHCenter : Text.AlignLeft
            text: scroller.textStr
            color: scroller.textColor
            font.pixelSize: scroller.fontSize
        }
    }
}
