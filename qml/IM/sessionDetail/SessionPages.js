.pragma library

// The page of each session kind: 0 order dispatch, 1 notice, 2 user session.
var pages = ["qrc:/qml/IM/sessionDetail/OrderDispatchPage.qml",
             "qrc:/qml/IM/sessionDetail/NoticePage.qml",
             "qrc:/qml/IM/sessionDetail/UserSessionPage.qml"]

// Any other kind has no page: the empty string loads nothing.
function pageOf(kind) {
    return (kind === 0 || kind === 1 || kind === 2) ? pages[kind] : ""
}
