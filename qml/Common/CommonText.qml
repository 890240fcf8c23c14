import QtQuick 2.12

// The views set colour, size, weight and text; the family comes from the application font.
Text {
}
