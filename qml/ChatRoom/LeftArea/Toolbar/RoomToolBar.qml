import QtQuick 2.12

// Filled in when the tool bar and sound effects land.
Item {
}
