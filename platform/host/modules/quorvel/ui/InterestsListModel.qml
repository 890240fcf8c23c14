import QtQml.Models 2.12

// Stands in for the interest list of the outside module "quorvel.ui": rows
// id, name and selected (chosen before; the sample user's are 1 and 2, as the
// profile editor's stand-in holds). `getInterestsList` loads them afresh.
// Calls are recorded under "InterestsListModel".
ListModel {

    property var sampleNames: ["唱歌", "游戏", "电影", "旅行", "美食", "音乐",
                               "运动", "读书", "动漫", "摄影", "宠物", "舞蹈"]
    property var chosenIds: [1, 2]

    function getInterestsList() {
        fakeCallLog.record("InterestsListModel", "getInterestsList", [])
        clear()
        for (var i = 0; i < sampleNames.length; ++i)
            append({ id: i + 1, name: sampleNames[i], selected: chosenIds.indexOf(i + 1) >= 0 })
    }
}
