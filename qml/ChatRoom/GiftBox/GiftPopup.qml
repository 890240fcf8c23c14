import QtQuick 2.12

// The gift box's pop-up host: shows whichever pop-up document the gift box
// names, at that document's own size.
Item {
    width: loader.width
    height: loader.height

    Loader {
        id: loader
        objectName: "popupLoader"
        source: giftBox.popupModel.popupSource
    }
}
