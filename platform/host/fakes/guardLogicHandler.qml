import QtQml 2.12

// The user's guard medals in the current room. The sample user wears the
// medal of the host's guard group.
QtObject {
    // 1 no medal, 2 medals but none worn, 3 a medal is worn.
    property int guardTagShowState: 3
    // The user sits on the host seat.
    property bool currentHost: false
    property string entryDesc: qsTr("守护勋章")
    property QtObject currentTag: QtObject {
        property string customizedName: "鹿鸣"
        property string textColour: "#FF69C5E4"
        property string fmName: "深夜"
        property string iconUrl: "qrc:/host/sample/guard_tag.png"
        property bool gold: false
        property int level: 5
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

    function onGuardEntryClicked() {
        fakeCallLog.record("guardLogicHandler", "onGuardEntryClicked", [])
    }

    function onJoinBtnClicked() {
        fakeCallLog.record("guardLogicHandler", "onJoinBtnClicked", [])
    }
}
