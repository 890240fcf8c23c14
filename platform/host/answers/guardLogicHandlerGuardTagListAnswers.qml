import QtQml 2.12

// What the guard logic does when the medal choice window calls it.
QtObject {
    property string calls: "guardLogicHandler\\.guardTagList"
    property QtObject fake: guardLogicHandler.guardTagList

    // The user wears the medal of that host ("0": none); the entry shows it.
    function requestSelGuardTag(hostUid) {
        var list = guardLogicHandler.guardTagList
        var worn = -1
        for (var i = 0; i < list.count; ++i) {
            var using = String(list.get(i).tagModel.hostUid) === String(hostUid)
            list.setProperty(i, "isUsing", using)
            if (using)
                worn = i
        }
        if (worn < 0) {
            guardLogicHandler.guardTagShowState = 2
            return
        }
        var medal = list.get(worn).tagModel
        var tag = guardLogicHandler.currentTag
        tag.customizedName = medal.customizedName
        tag.textColour = medal.textColour
        tag.fmName = medal.fmName
        tag.iconUrl = medal.iconUrl
        tag.gold = medal.gold
        tag.level = medal.level
        guardLogicHandler.guardTagShowState = 3
    }

    // The host renames their guard group: once a month.
    function requestCustomMineTag(name) {
        var list = guardLogicHandler.guardTagList
        list.customName = name
        list.editable = false
    }
}
