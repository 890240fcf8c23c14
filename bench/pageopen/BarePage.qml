import QtQuick 2.12

// The floor of a page: a bare page of the page area's size.
Rectangle {
    color: "#111113"
}
