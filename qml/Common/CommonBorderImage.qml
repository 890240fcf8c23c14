import QtQuick 2.12
import "CachedSource.js" as CachedSource

// A nine-patch picture from the service, fetched through the host's download
// cache; it is stretched, so it never asks for a resized copy.
BorderImage {
    id: root

    property string cacheSource: ""

    cache: false
    asynchronous: true

    onCacheSourceChanged: CachedSource.load(root, CppUtils, false)
    onStatusChanged: {
        if (status === BorderImage.Error)
            console.info("image load failed:", source)
    }
}
