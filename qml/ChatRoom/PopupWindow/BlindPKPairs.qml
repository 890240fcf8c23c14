import QtQuick 2.12

// Filled in when song ordering and blind-date PK land.
Item {
}
