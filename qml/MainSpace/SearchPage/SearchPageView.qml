import QtQuick 2.12

// Filled in when the search results page lands.
Item {
}
