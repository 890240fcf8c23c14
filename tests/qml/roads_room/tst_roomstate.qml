import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"
import "Road.js" as Road

// The room's state as the outside logic keeps it, walked on the room page:
// the personal room's music ("播放全部" starts the list shown; the lyrics
// are the playing song's, "下一首" brings the next song's, and its lines
// follow the song to its last one); a game team ("峡谷五排") lists as
// joined only the room users who hold a slot of the team.
TestCase {
    id: testCase

    name: "RoomStateRoads"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: pageComponent

        HvlChatRoom {
        }
    }

    // Every lyric line the logic makes current, with the lines it had then.
    property var lyricIndexes: []

    Connections {
        target: MusicLogicHandler
        function onCurrentLyricIndexChanged() {
            testCase.lyricIndexes.push({ index: MusicLogicHandler.currentLyricIndex,
                                         lines: MusicLogicHandler.lyricModel.count })
        }
    }

    function init() {
        fakeCallLog.clear()
        mainView.chatRoomVisible = true
        HvlChatroomQmlModel.isPersonal = false
        RoomInputAreaQmlModel.showGameBox = false
        TeamInviteModel.grouping = false
        TeamInviteModel.playing = false
        hostAnswers.table("TeamInviteModel")._joinAfter = 50
        hostAnswers.table("MusicLogicHandler")._tickMs = 1000
        lyricIndexes = []
    }

    function cleanup() {
        MusicLogicHandler.close()
        MusicLogicHandler.onShowLyricClicked(false)
        MusicLogicHandler.playMode = 0
        hostAnswers.table("MusicLogicHandler")._tickMs = 1000
    }

    function createPage() {
        var page = createTemporaryObject(pageComponent, testCase.parent)
        verify(page !== null)
        tryVerify(function() { return Road.inputRowReady(page) }, 20000, "the input row")
        return page
    }

    function settledItem(root, name) {
        var item = null
        tryVerify(function() { return Road.settled(testCase, item = Road.visibleNamed(root, name), root) }, 20000, name)
        return item
    }

    // The personal room's owner opens the music player from the tool bar.
    function openPlayer(page) {
        mouseClick(settledItem(page, "musicBtn"))
        var loader = Road.allWhere(page, function(o) {
            return o.source !== undefined && String(o.source).indexOf("MusicPlayer.qml") >= 0 && o.item !== undefined
        })[0]
        verify(loader !== undefined)
        tryVerify(function() { return loader.item !== null && loader.item.visible }, 20000, "the player window")
        return loader.item
    }

    // The lines the lyric view shows, and its current one.
    function lyricView(page) {
        var lines = Road.allNamed(page, "lyric").map(function(area) { return Road.allNamed(area, "lines")[0] })[0]
        verify(lines !== undefined)
        return lines
    }

    // The text of the view's current line, as it shows highlighted.
    function currentLine(view) {
        var line = view.currentItem
        return line && Road.shown(line) && line.textColor === "#16AEF0" ? line.textStr : undefined
    }

    function songLines() {
        var lines = []
        for (var i = 0; i < MusicLogicHandler.lyricModel.count; ++i)
            lines.push(MusicLogicHandler.lyricModel.get(i).Content)
        return lines
    }

    // "播放全部" plays the list shown from its first song; the button then
    // offers the play modes.
    function test_playAllStartsTheListShown_data() {
        return [{ tag: "我喜欢的", tab: "likeTab", liked: true },
                { tag: "播放列表", tab: "playTab", liked: false }]
    }

    function test_playAllStartsTheListShown(data) {
        HvlChatroomQmlModel.isPersonal = true
        RoomToolBarQmlModel.isRoomMaster = true
        ChatRoomIntimatModel.isNoiseClose = true
        var page = createPage()
        var player = openPlayer(page)
        mouseClick(settledItem(player, data.tab))
        var list = data.liked ? MusicLogicHandler.likeList : MusicLogicHandler.playList
        var button = settledItem(player, "switchModeBtn")
        compare(Road.allNamed(button, "text")[0].text, "播放全部")
        mouseClick(button)
        compare(fakeCallLog.lastArgs("MusicLogicHandler", "playAll"), [data.liked])
        compare(MusicLogicHandler.currentMusicId, list.get(0).musicId)
        compare(MusicLogicHandler.musicState, 1)
        compare(list.get(0).musicPlaying, true)
        tryCompare(Road.allNamed(button, "text")[0], "text", "顺序播放")
        player.close()
    }

    // The lyrics shown are the playing song's: "下一首" of the mini player
    // brings the next song's lines, which then follow its position.
    function test_nextSongBringsItsLyrics() {
        HvlChatroomQmlModel.isPersonal = true
        MusicLogicHandler.isCreator = true
        MusicLogicHandler.play(false, false, "m1")
        var page = createPage()
        var firstSong = songLines()
        verify(firstSong.length > 0)
        mouseClick(settledItem(page, "lyricButton"))
        compare(MusicLogicHandler.showLyric, true)
        var view = lyricView(page)
        tryVerify(function() { return Road.shown(view) && view.count === firstSong.length })
        compare(currentLine(view), firstSong[0])

        // The playback buttons show while the mini player is hovered.
        var song = settledItem(page, "songArea")
        mouseMove(song, song.width / 2, song.height / 2)
        mouseClick(settledItem(page, "nextButton"))
        compare(fakeCallLog.countOf("MusicLogicHandler", "playNextMusic"), 1)
        verify(MusicLogicHandler.currentMusicId !== "m1")
        var nextSong = songLines()
        verify(nextSong.length > 0)
        verify(nextSong[0] !== firstSong[0], nextSong[0])
        tryCompare(view, "count", nextSong.length)
        tryVerify(function() { return currentLine(view) === nextSong[0] }, 5000, "shown: " + currentLine(view))

        // Its lines advance with the song.
        hostAnswers.table("MusicLogicHandler")._tickMs = 20
        MusicLogicHandler.seek(MusicLogicHandler.duration * 0.6)
        tryCompare(MusicLogicHandler, "currentLyricIndex", Math.floor(0.6 * nextSong.length) , 10000)
        tryVerify(function() { return currentLine(view) === nextSong[Math.floor(0.6 * nextSong.length)] })
    }

    // Up to a song's last tick a line is current, the last one at the end.
    function test_lastLineShowsToTheSongsEnd() {
        MusicLogicHandler.playMode = 0
        MusicLogicHandler.play(false, false, "m1")
        var lines = MusicLogicHandler.lyricModel.count
        verify(lines > 1)
        lyricIndexes = []
        hostAnswers.table("MusicLogicHandler")._tickMs = 20
        MusicLogicHandler.seek(MusicLogicHandler.duration * (lines - 2) / lines)
        // The song ends and the next one starts from its first line.
        tryVerify(function() { return MusicLogicHandler.currentMusicId !== "m1" }, 10000)
        var reached = lyricIndexes.map(function(change) { return change.index })
        verify(reached.indexOf(lines - 1) >= 0, "the last line: " + JSON.stringify(reached))
        for (var i = 0; i < lyricIndexes.length; ++i) {
            verify(lyricIndexes[i].index >= 0 && lyricIndexes[i].index < lyricIndexes[i].lines,
                   "a line is current: " + JSON.stringify(lyricIndexes))
        }
    }

    // Opens the game entry with the input row's game button and picks the
    // game named so.
    function pickGame(page, name) {
        mouseClick(settledItem(page, "gameButton"))
        var entry = Road.allNamed(page, "gameEntry")[0]
        tryCompare(entry, "opened", true)
        var icon = null
        tryVerify(function() {
            icon = Road.allNamed(entry.contentItem, "gameIcon").filter(function(candidate) {
                return Road.withText(candidate.parent, name).length > 0
            })[0]
            return Road.settled(testCase, icon, entry.contentItem)
        }, 20000, name)
        mouseClick(icon)
        tryCompare(entry, "opened", false)
    }

    // The online rows shown as joined, by nickname.
    function joinedRows(team) {
        var rows = Road.allNamed(team.contentItem, "joinState").filter(function(label) {
            return Road.shown(label) && label.text === "已加入"
        })
        return rows.map(function(label) {
            return Road.allWhere(label.parent, function(o) { return o.text !== undefined && o.elide !== undefined })[0].text
        })
    }

    function memberNames() {
        var names = []
        for (var i = 0; i < MemberListModel.memberList.count; ++i) {
            if (!MemberListModel.memberList.get(i).waiting)
                names.push(MemberListModel.memberList.get(i).nickname)
        }
        return names
    }

    // A new team holds only the user; an invited user who joins takes a
    // slot, counts and shows as joined; the next team starts afresh.
    function test_gameTeamJoinedAreItsMembers() {
        RoomInputAreaQmlModel.showGameBox = true
        var page = createPage()
        for (var round = 0; round < 2; ++round) {
            pickGame(page, "峡谷五排")
            var team = Road.allNamed(page, "teamInvite")[0]
            tryCompare(team, "visible", true)
            compare(TeamInviteModel.current, 1)
            compare(memberNames(), [mainView.userName])
            var rows = Road.allNamed(team.contentItem, "onlineRows")[0]
            tryVerify(function() { return rows.count === SearchOnlineListMode.onlineList.count && rows.count > 0 })
            // (The rows of the list before the reload go.)
            tryVerify(function() { return joinedRows(team).length === 0 }, 5000,
                      "round " + round + ", joined: " + JSON.stringify(joinedRows(team)))
            var invites = Road.allNamed(team.contentItem, "inviteButton").filter(function(b) {
                return Road.shown(b) && b.textStr === "邀请"
            })
            compare(invites.length, rows.count, "nobody is invited to a new team")
            var invited = Road.allWhere(invites[0].parent, function(o) { return o.text !== undefined && o.elide !== undefined })[0].text
            tryVerify(function() { return Road.settled(testCase, invites[0], team.contentItem) }, 20000)
            mouseClick(invites[0])
            tryCompare(TeamInviteModel, "current", 2)
            compare(memberNames(), [mainView.userName, invited])
            tryVerify(function() { return joinedRows(team).length === 1 })
            compare(joinedRows(team), [invited])
            verify(TeamInviteModel.countDesc.indexOf(">2</font>") >= 0, TeamInviteModel.countDesc)
            // The initiator's close dissolves the team.
            mouseClick(settledItem(team.contentItem, "closeButton"))
            tryCompare(team, "visible", false)
        }
    }
}
