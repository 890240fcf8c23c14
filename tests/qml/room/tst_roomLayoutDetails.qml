import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"
import "qrc:/qml/ChatRoom/LeftArea"
import "qrc:/qml/ChatRoom/LeftArea/MusicPlayer"

// Places and sizes in the room's columns that a glance would miss: the short
// noble line, the fast-reward receiver, the talent list and its reminder, the
// top three's medals and a song row's number and playing mark.
TestCase {
    id: testCase

    name: "RoomLayoutDetails"
    when: windowShown

    readonly property string longName: "一个非常非常非常非常非常长的昵称用来看截断"

    Component { id: nobleBanner; NobleAircraft {} }
    Component { id: rewardPanel; InviteRewardView {} }
    Component { id: talentArea; PersonalTalenterArea {} }
    Component { id: reminder; PersonalReceiveOrder {} }
    Component { id: topThree; RankTopThree {} }
    Component { id: songRow; MusicListItem {} }

    function init() {
        fakeCallLog.clear()
        AircraftBannerModel.isWholeNoble = false
        RankTopThreeQmlModel.isVisible = true
        RoomTitileBarQmlModel.isPremadeMode = false
    }

    function cleanup() {
        AircraftBannerModel.isWholeNoble = true
        AircraftBannerModel.fromNickName = "星河"
        fastRewardListModel.toNickName = ""
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    // Whether a is painted over b: at their closest common ancestor, the
    // branch holding a stacks higher (z first, then the order of children).
    function drawnOver(a, b) {
        var chainOf = function (item) {
            var chain = []
            for (var i = item; i; i = i.parent)
                chain.unshift(i)
            return chain
        }
        var ca = chainOf(a), cb = chainOf(b)
        var depth = 0
        while (depth < ca.length && depth < cb.length && ca[depth] === cb[depth])
            ++depth
        verify(depth > 0 && depth < ca.length && depth < cb.length, "separate branches")
        var branchA = ca[depth], branchB = cb[depth]
        if (branchA.z !== branchB.z)
            return branchA.z > branchB.z
        var siblings = ca[depth - 1].children
        var indexOf = function (item) {
            for (var i = 0; i < siblings.length; ++i)
                if (siblings[i] === item)
                    return i
            return -1
        }
        return indexOf(branchA) > indexOf(branchB)
    }

    // Noble banner, one line: the nickname starts 16 px in and has 75 px of
    // its own before it is cut.
    function test_shortNobleLine_data() {
        return [
            { tag: "long name cut at 75", name: longName, width: 75, cut: true },
            { tag: "short name as wide as it is", name: "星河", cut: false }
        ]
    }

    function test_shortNobleLine(data) {
        AircraftBannerModel.fromNickName = data.name
        var banner = createTemporaryObject(nobleBanner, testCase)
        var line = child(banner, "shortLine")
        var name = child(line, "shortNickName")
        compare(name.x + name.leftPadding, 16)
        var textWidth = name.width - name.leftPadding - name.rightPadding
        compare(name.truncated, data.cut)
        if (data.cut)
            compare(textWidth, 75)
        else
            compare(textWidth, name.implicitWidth - name.leftPadding - name.rightPadding)
    }

    // The receiver's name may take the panel's width less 50, whatever
    // "送给" before it takes.
    function test_rewardReceiverCap() {
        fastRewardListModel.toNickName = longName + longName
        var panel = createTemporaryObject(rewardPanel, testCase.parent, { visible: true })
        var name = child(panel, "toNickName")
        verify(name.implicitWidth > panel.width - 50)
        compare(name.width, panel.width - 50)
        compare(name.truncated, true)
    }

    function test_talentListBox() {
        var area = createTemporaryObject(talentArea, testCase)
        var list = child(area.contentItem, "talentList")
        compare(list.width, area.width - 48)
        compare(list.height, 208)
        compare(list.mapToItem(list.parent, 0, 0).x, 24)
        compare(list.y, 24)
    }

    function test_acceptButtonFont() {
        var window = createTemporaryObject(reminder, testCase)
        var accept = child(window.contentItem, "acceptButton")
        compare(accept.contentItem.font.family, "Alibaba PuHuiTi M")
        compare(accept.contentItem.font.pixelSize, 14)
        compare(accept.textStr, "接单15:00")
    }

    // Medal 1 lies over avatar 2 (and every medal over every avatar).
    function test_medalsOverAllAvatars() {
        var top = createTemporaryObject(topThree, testCase.parent)
        tryVerify(function () { return findChild(top, "medal2") !== null })
        var expected = [{ x: 3, y: 3, size: 28 }, { x: 22, y: 7, size: 25 }, { x: 41, y: 7, size: 25 }]
        for (var m = 0; m < 3; ++m) {
            var medal = child(top, "medal" + m)
            compare([medal.x, medal.y, medal.width, medal.height],
                    [expected[m].x, expected[m].y, expected[m].size, expected[m].size], "medal " + m)
            for (var a = 0; a < 3; ++a)
                verify(drawnOver(medal, child(top, "avatar" + a)), "medal " + m + " over avatar " + a)
        }
        verify(drawnOver(child(top, "avatar1"), child(top, "avatar0")))
        verify(drawnOver(child(top, "avatar2"), child(top, "avatar1")))
    }

    // The number and the playing mark sit at fixed heights in the row.
    function test_songRowMarks_data() {
        return [
            { tag: "number", current: false, name: "number", y: 9 },
            { tag: "playing mark", current: true, name: "playingMark", y: 13 }
        ]
    }

    function test_songRowMarks(data) {
        var saved = MusicLogicHandler.currentMusicId
        MusicLogicHandler.currentMusicId = "m1"
        var id = data.current ? "m1" : "m2"
        var row = createTemporaryObject(songRow, testCase.parent, {
            song: { musicId: id, musicName: "晚风", singerAlbum: "歌手", musicPlaying: false } })
        var mark = child(row, data.name)
        verify(mark.visible)
        compare(mark.mapToItem(row, 0, 0).y, data.y)
        MusicLogicHandler.currentMusicId = saved
    }
}
