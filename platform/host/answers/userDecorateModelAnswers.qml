import QtQml 2.12
import "Seating.js" as Seating

// What the decoration logic does when the decoration list calls it.
QtObject {
    // The user wears that decoration instead of the one of its kind worn
    // before (pendants and chat bubbles are worn one of each): the user's
    // seat shows the pendant, their next messages both.
    function usePendant(pendantId) {
        var list = userDecorateModel
        var kind = ""
        for (var i = 0; i < list.count; ++i) {
            if (list.get(i).pendantId === pendantId)
                kind = list.get(i).pendantTypeDesc
        }
        for (var j = 0; j < list.count; ++j) {
            var row = list.get(j)
            if (row.pendantTypeDesc === kind)
                list.setProperty(j, "userUseStatus", row.pendantId === pendantId ? 1 : 0)
        }
        Seating.showPendant()
    }

    // The decoration shop is a page of the outside logic.
    function gotoStore() {
        hostAnswers.unavailable()
    }
}
