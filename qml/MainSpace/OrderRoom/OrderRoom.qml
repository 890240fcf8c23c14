import QtQuick 2.12

// Filled in when the dispatch centre lands.
Item {
}
