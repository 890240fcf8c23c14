import QtQuick 2.12

// Filled in when the home page's follows, fans and profile editor land.
Rectangle {
    color: "#111113"
}
