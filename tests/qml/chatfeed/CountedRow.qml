import QtQuick 2.12

// A feed row that reports each time it is built.
Item {
    width: 200
    height: 40

    Component.onCompleted: fakeCallLog.record("row", "built", [itemData.n])
}
