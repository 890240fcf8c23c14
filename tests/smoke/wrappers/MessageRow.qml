import QtQuick 2.12

// Stands for a row of the IM message list: the Loader that holds a message
// item gives it maxWidth, the list's width. The row's MsgModel and
// SenderModel are the host's sample message and sender.
Item {
    id: mainview

    property int maxWidth: 600

    width: 1280
    height: 800
}
