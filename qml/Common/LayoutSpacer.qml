import QtQuick 2.12
import QtQuick.Layouts 1.12

// Empty space of a fixed size in a layout: 10 by 10 unless sized.
Item {
    implicitWidth: 10
    implicitHeight: 10
    Layout.preferredWidth: width
    Layout.preferredHeight: height
}
