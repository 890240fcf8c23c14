import QtQml 2.12
import QtQml.Models 2.12

// The user's guard medals in the current room. The sample user wears the
// medal of 阿星's guard group (the list's second row).
QtObject {
    // 1 no medal, 2 medals but none worn, 3 a medal is worn.
    property int guardTagShowState: 3
    // The user sits on the host seat.
    property bool currentHost: false
    property string entryDesc: qsTr("守护勋章")
    property QtObject currentTag: QtObject {
        property string customizedName: "星光"
        property string textColour: "#FF69C5E4"
        property string fmName: "星河"
        property string iconUrl: "qrc:/host/sample/guard_tag.png"
        property bool gold: false
        property int level: 12
    }
    property bool hasNew: false
    property bool showTips: false

    // The medal level-up card.
    property QtObject guardLevelUpModel: QtObject {
        property bool playing: false
        property string levelTitle: qsTr("守护等级提升")
        property string levelText: qsTr("恭喜你的守护勋章升到6级")
        property QtObject guardTag: QtObject {
            property string customizedName: "鹿鸣"
            property string textColour: "#FF69C5E4"
            property string fmName: "深夜"
            property string iconUrl: "qrc:/host/sample/guard_tag.png"
            property bool gold: false
            property int level: 6
        }
    }

    // The user's guard medals, one row per host guarded, for the medal
    // choice window; `show()` opens the window.
    property ListModel guardTagList: ListModel {
        // The user's own guard group (a host): its medal and whether the
        // custom name may still be changed this month.
        property string avatar: "qrc:/host/sample/avatar.png"
        property string fmName: "深夜"
        property string customName: "鹿鸣"
        property bool editable: true

        signal show()

        function requestGuardList(more) {
            fakeCallLog.record("guardLogicHandler.guardTagList", "requestGuardList", [more])
        }

        // hostUid: the host whose medal to wear, "0" for none.
        function requestSelGuardTag(hostUid) {
            fakeCallLog.record("guardLogicHandler.guardTagList", "requestSelGuardTag", [hostUid])
        }

        function requestCustomMineTag(name) {
            fakeCallLog.record("guardLogicHandler.guardTagList", "requestCustomMineTag", [name])
        }

        // Sample medals; the second is worn, the third newly earned.
        function fillSample() {
            clear()
            var hosts = [
                { name: "小鹿", uid: "1001", fm: "深夜", custom: "鹿鸣", level: 5, gold: false },
                { name: "阿星", uid: "1002", fm: "星河", custom: "星光", level: 12, gold: false },
                { name: "月亮", uid: "1003", fm: "月下", custom: "清辉", level: 30, gold: true }
            ]
            for (var i = 0; i < hosts.length; ++i) {
                var h = hosts[i]
                append({
                    hostName: h.name,
                    isLatest: i === 2,
                    isUsing: i === 1,
                    isCurrentHostTag: i === 0,
                    tagModel: {
                        customizedName: h.custom,
                        textColour: h.gold ? "#FFFFC03B" : "#FF69C5E4",
                        fmName: h.fm,
                        iconUrl: "qrc:/host/sample/guard_tag.png",
                        gold: h.gold,
                        level: h.level,
                        hostUid: h.uid,
                        guardScore: "守护值 " + (h.level * 120),
                        upgradeScore: "距下一级还差 " + (h.level * 15)
                    }
                })
            }
        }

        Component.onCompleted: fillSample()
    }

    function onGuardEntryClicked() {
        fakeCallLog.record("guardLogicHandler", "onGuardEntryClicked", [])
    }

    function onJoinBtnClicked() {
        fakeCallLog.record("guardLogicHandler", "onJoinBtnClicked", [])
    }
}
