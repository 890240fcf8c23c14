import QtQuick 2.12

// The diamond level badge: the cached picture 18 high, as wide as its aspect
// asks; hidden without a picture, so a row of tags closes up.
CommonImage {
    id: root

    property string url

    height: 18
    width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
    visible: url !== ""
    mipmap: true
    fillMode: Image.PreserveAspectFit
    // The width follows the picture, so no resized copy can be asked for.
    imageCrop: false
    cacheSource: url
}
