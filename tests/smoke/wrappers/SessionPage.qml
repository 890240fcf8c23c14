import QtQuick 2.12

// Stands for the message centre's page loader: the session pages read
// isNormalModel from it (detailModel and msgListModel are the host's).
Item {
    id: mainview

    property bool isNormalModel: true

    width: 1280
    height: 800
}
