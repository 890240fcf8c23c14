import QtQuick 2.12

// Filled in when the dispatch order entry lands.
Item {
}
