import QtQuick 2.12

// Stands for a dragged-out session window's context: pageType (detailModel,
// msgListModel and dragOutWindow are the host's).
Item {
    id: mainview

    property int pageType: 2

    width: 1280
    height: 800
}
