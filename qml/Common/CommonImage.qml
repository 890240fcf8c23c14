import QtQuick 2.12
import "CachedSource.js" as CachedSource

// A still picture from the service: views set `cacheSource`; remote addresses
// go through the host's download cache, fixed pictures are shown directly.
Image {
    id: root

    property string cacheSource: ""
    property bool imageCrop: true

    antialiasing: true
    cache: false
    asynchronous: true

    onCacheSourceChanged: CachedSource.load(root, CppUtils, imageCrop)
    onStatusChanged: {
        if (status === Image.Error)
            console.info("image load failed:", source)
    }
}
