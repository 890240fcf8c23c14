import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/LeftArea/MusicPlayer"

// The music player window: times, seeking, the pages and lists it shows for
// the music state, the song rows' buttons and the play-mode button.
Item {
    id: scene

    width: 1280
    height: 708

    TestCase {
        id: testCase

        name: "MusicPlayer"
        when: windowShown

        Component {
            id: roomPage

            Item {
                id: hvlChatroom

                property alias player: player

                width: 1280
                height: 708

                MusicPlayer {
                    id: player
                }
            }
        }

        function song(id, name, like, collected) {
            return { "musicId": id, "musicName": name, "singerAlbum": name + " singer - album",
                     "musicPlaying": false, "isLike": like, "collected": collected }
        }

        function fill(model, rows) {
            model.clear()
            for (var i = 0; i < rows.length; ++i)
                model.append(rows[i])
        }

        // The music logic's state as a song plays (the fake only records).
        function playSong(musicId) {
            MusicLogicHandler.currentMusicId = musicId
            MusicLogicHandler.currentMusicName = musicId.toUpperCase()
            MusicLogicHandler.position = 0
            MusicLogicHandler.duration = 200000
            MusicLogicHandler.playing = true
            MusicLogicHandler.musicState = 1
        }

        // The library search's answer: the library's songs whose name holds the text.
        function answerSearch(text) {
            MusicLogicHandler.searchList.clear()
            for (var i = 0; i < MusicLogicHandler.libraryHotList.count; ++i) {
                var row = MusicLogicHandler.libraryHotList.get(i)
                if (text !== "" && row.musicName.indexOf(text) >= 0)
                    MusicLogicHandler.searchList.append(song(row.musicId, row.musicName, row.isLike, row.collected))
            }
        }

        function init() {
            fakeCallLog.clear()
            MusicLogicHandler.musicState = 0
            MusicLogicHandler.playing = false
            MusicLogicHandler.currentMusicId = ""
            MusicLogicHandler.currentMusicName = ""
            MusicLogicHandler.currentMusicSinger = ""
            MusicLogicHandler.position = 0
            MusicLogicHandler.duration = 0
            MusicLogicHandler.playMode = 0
            fill(MusicLogicHandler.likeList, [song("a", "A", true, false), song("b", "B", true, true)])
            fill(MusicLogicHandler.playList, [song("b", "B", true, true)])
            fill(MusicLogicHandler.playHotList, [song("h", "H", false, false)])
            fill(MusicLogicHandler.libraryHotList, [song("h", "H", false, false), song("b", "B", true, true)])
            MusicLogicHandler.searchList.clear()
            fakeCallLog.clear()
        }

        function createPlayer() {
            var page = createTemporaryObject(roomPage, scene)
            verify(page !== null)
            return page.player
        }

        function panelOf(player) {
            var panel = findChild(player, "controlPannel")
            verify(panel !== null)
            return panel
        }

        function startSong(durationMs) {
            playSong("a")
            MusicLogicHandler.duration = durationMs
            MusicLogicHandler.position = 0
            fakeCallLog.clear()
        }

        function test_timeFormat_data() {
            return [
                { tag: "59 s", seconds: 59, text: "00:59" },
                { tag: "60 s", seconds: 60, text: "01:00" },
                { tag: "61 s", seconds: 61, text: "01:01" },
                { tag: "an hour", seconds: 3600, text: "01:00:00" },
                { tag: "3725 s", seconds: 3725, text: "01:02:05" },
                { tag: "100 hours", seconds: 360000, text: "100:00:00" }
            ]
        }

        function test_timeFormat(data) {
            var player = createPlayer()
            startSong(200000)
            compare(panelOf(player).formatTime(data.seconds), data.text)
        }

        function test_timeTextAndSlider_data() {
            return [
                { tag: "a minute in", duration: 200000, position: 60000, text: "01:00/03:20", value: 0.3 },
                { tag: "no length yet", duration: 0, position: 5000, text: "00:05/00:00", value: 0 }
            ]
        }

        function test_timeTextAndSlider(data) {
            var player = createPlayer()
            startSong(data.duration)
            var panel = panelOf(player)
            MusicLogicHandler.position = data.position
            compare(findChild(panel, "time").text, data.text)
            var value = findChild(panel, "slider").value
            verify(!isNaN(value))
            compare(value, data.value)
        }

        // Each step: "seek" releases the slider at `value`; "report" sets the
        // model's position (ms); `slider` is the value expected afterwards.
        function test_seeking_data() {
            return [
                { tag: "waits for its second, ignoring older reports",
                  steps: [{ seek: 0.4, call: 80000, temp: 80 },
                          { report: 30000, slider: 0.4 }, { report: 31000, slider: 0.4 },
                          { report: 80000, slider: 0.4, temp: 0 },
                          { report: 81000, slider: 0.405 }] },
                { tag: "the end follows the next report at once",
                  steps: [{ seek: 1, call: 200000, temp: 0 }, { report: 199000, slider: 0.995 }] },
                { tag: "a report within a second of the target releases it",
                  steps: [{ seek: 0.4, call: 80000, temp: 80 }, { report: 79000, slider: 0.395, temp: 0 }] },
                { tag: "a report past the target by a second releases it",
                  steps: [{ seek: 0.4, call: 80000, temp: 80 }, { report: 81000, slider: 0.405, temp: 0 }] },
                { tag: "a report two seconds away does not",
                  steps: [{ seek: 0.4, call: 80000, temp: 80 }, { report: 82000, slider: 0.4, temp: 80 }] }
            ]
        }

        function test_seeking(data) {
            var player = createPlayer()
            startSong(200000)
            var panel = panelOf(player)
            var slider = findChild(panel, "slider")
            for (var i = 0; i < data.steps.length; ++i) {
                var step = data.steps[i]
                if (step.seek !== undefined) {
                    slider.value = step.seek
                    panel.seekTo(step.seek)
                    compare(fakeCallLog.lastArgs("MusicLogicHandler", "seek"), [step.call])
                } else {
                    MusicLogicHandler.position = step.report
                    compare(slider.value, step.slider, "report " + step.report)
                }
                if (step.temp !== undefined)
                    compare(panel.temp, step.temp)
            }
        }

        // The panel's play/pause button asks for the other state and keeps
        // showing the player's state afterwards.
        function test_panelPlayButton_data() {
            return [
                { tag: "playing pauses", state: 1, method: "pause", after: 2 },
                { tag: "paused resumes", state: 2, method: "resume", after: 1 }
            ]
        }

        function test_panelPlayButton(data) {
            var player = createPlayer()
            player.show()
            startSong(200000)
            MusicLogicHandler.musicState = data.state
            var button = findChild(panelOf(player), "playButton")
            compare(button.checked, data.state === 1)
            mouseClick(button)
            compare(fakeCallLog.countOf("MusicLogicHandler", data.method), 1)
            compare(fakeCallLog.callsOf("MusicLogicHandler").length, 1)
            // The model's answer.
            MusicLogicHandler.musicState = data.after
            compare(button.checked, data.after === 1)
            MusicLogicHandler.musicState = data.state
            compare(button.checked, data.state === 1)
        }

        function test_songChangeReleasesSeek() {
            var player = createPlayer()
            startSong(200000)
            var panel = panelOf(player)
            var slider = findChild(panel, "slider")
            slider.value = 0.4
            panel.seekTo(0.4)
            compare(panel.temp, 80)
            playSong("b")
            compare(panel.temp, 0)
            MusicLogicHandler.position = 3000
            compare(slider.value, 0.015)
        }

        function test_seekWithoutLength() {
            var player = createPlayer()
            startSong(0)
            var panel = panelOf(player)
            panel.seekTo(0.5)
            compare(fakeCallLog.lastArgs("MusicLogicHandler", "seek"), [0])
            compare(panel.temp, 0)
        }

        function test_controlFollowsMusicState_data() {
            return [
                { tag: "stopped", state: 0, shown: false, footer: 0 },
                { tag: "playing", state: 1, shown: true, footer: 126 },
                { tag: "paused", state: 2, shown: true, footer: 126 }
            ]
        }

        function test_controlFollowsMusicState(data) {
            var player = createPlayer()
            player.show()
            MusicLogicHandler.musicState = data.state
            compare(findChild(player, "control").visible, data.shown)
            var list = findChild(findChild(player, "likeList"), "list")
            compare(list.footerItem.height, data.footer)
        }

        function test_openingShowsPlayPage() {
            var player = createPlayer()
            player.show()
            var pages = findChild(player, "pages")
            mouseClick(findChild(player, "addButton"))
            compare(pages.currentIndex, 1)
            player.close()
            player.show()
            compare(pages.currentIndex, 0)
        }

        function test_hotListUnderEmptyPlayList_data() {
            return [
                { tag: "empty play list", rows: [], hot: true },
                { tag: "songs in the play list", rows: [song("b", "B", true, true)], hot: false }
            ]
        }

        function test_hotListUnderEmptyPlayList(data) {
            var player = createPlayer()
            fill(MusicLogicHandler.playList, data.rows)
            player.show()
            var playList = findChild(player, "playList")
            compare(findChild(playList, "hot").visible, data.hot)
            compare(findChild(playList, "empty").visible, data.rows.length === 0)
        }

        function test_skipToPlayList() {
            var player = createPlayer()
            player.show()
            MusicLogicHandler.skipToPlayList()
            compare(findChild(player, "swipe").currentIndex, 1)
            verify(findChild(player, "playTab").checked)
        }

        function test_closeSignalClosesWindow() {
            var player = createPlayer()
            player.show()
            MusicLogicHandler.closePlayerWindow()
            verify(!player.visible)
        }

        function test_emptyListLeadsToLibrary() {
            var player = createPlayer()
            MusicLogicHandler.likeList.clear()
            player.show()
            var empty = findChild(findChild(player, "likeList"), "empty")
            verify(empty.visible)
            mouseClick(findChild(empty, "toLibrary"))
            compare(findChild(player, "pages").currentIndex, 1)
        }

        Component {
            id: rowMaker

            MusicListItem {}
        }

        // Buttons a row shows while hovered, and what a click on each calls.
        function test_songRows_data() {
            return [
                { tag: "liked", isStorage: false, likeVisible: false,
                  shown: { playButton: true, likeButton: false, collectButton: false, deleteButton: true },
                  button: "deleteButton", method: "setMusicLike", args: ["s", false] },
                { tag: "play list", isStorage: false, likeVisible: true,
                  shown: { playButton: true, likeButton: true, collectButton: false, deleteButton: true },
                  button: "deleteButton", method: "setMusicCollected", args: ["s", false] },
                { tag: "library like", isStorage: true, likeVisible: true,
                  shown: { playButton: true, likeButton: true, collectButton: true, deleteButton: false },
                  button: "likeButton", method: "setMusicLike", args: ["s", true] },
                { tag: "library collect", isStorage: true, likeVisible: true,
                  shown: { playButton: true, likeButton: true, collectButton: true, deleteButton: false },
                  button: "collectButton", method: "setMusicCollected", args: ["s", true] },
                { tag: "library play", isStorage: true, likeVisible: true,
                  shown: { playButton: true, likeButton: true, collectButton: true, deleteButton: false },
                  button: "playButton", method: "play", args: [true, false, "s"] }
            ]
        }

        function test_songRows(data) {
            var row = createTemporaryObject(rowMaker, scene, {
                "isStorage": data.isStorage, "likeVisible": data.likeVisible,
                "song": song("s", "S", false, false) })
            mouseMove(row, 100, 30)
            tryCompare(row, "hovered", true)
            for (var name in data.shown)
                compare(findChild(row, name).visible, data.shown[name], name)
            mouseClick(findChild(row, data.button))
            compare(fakeCallLog.lastArgs("MusicLogicHandler", data.method), data.args)
            // The row's data did not change, so no button shows a new state.
            for (name in data.shown)
                compare(findChild(row, name).checked, false, name)
        }

        function test_rowButtonsHiddenUntilHovered() {
            var row = createTemporaryObject(rowMaker, scene, { "song": song("s", "S", false, false) })
            mouseMove(scene, 0, row.height + 100)
            verify(!row.hovered)
            verify(!findChild(row, "playButton").visible)
            verify(!findChild(row, "deleteButton").visible)
            verify(findChild(row, "number").visible)
        }

        function test_rowPlayButton_data() {
            return [
                { tag: "another song", current: "b", state: 1, method: "play" },
                { tag: "current and playing", current: "s", state: 1, method: "pause" },
                { tag: "current and paused", current: "s", state: 2, method: "resume" }
            ]
        }

        function test_rowPlayButton(data) {
            var row = createTemporaryObject(rowMaker, scene, { "isStorage": true, "song": song("s", "S", false, false) })
            MusicLogicHandler.currentMusicId = data.current
            MusicLogicHandler.musicState = data.state
            row.song = { "musicId": "s", "musicName": "S", "singerAlbum": "",
                         "musicPlaying": data.current === "s" && data.state === 1, "isLike": false, "collected": false }
            fakeCallLog.clear()
            mouseClick(findChild(row, "playButton"))
            compare(fakeCallLog.countOf("MusicLogicHandler", data.method), 1)
        }

        function test_doubleClickPlays_data() {
            return [
                { tag: "liked list", isStorage: false, likeVisible: false, args: [false, true, "s"] },
                { tag: "library", isStorage: true, likeVisible: true, args: [true, false, "s"] }
            ]
        }

        function test_doubleClickPlays(data) {
            var row = createTemporaryObject(rowMaker, scene, {
                "isStorage": data.isStorage, "likeVisible": data.likeVisible, "song": song("s", "S", false, false) })
            mouseDoubleClickSequence(row, 150, 30)
            compare(fakeCallLog.lastArgs("MusicLogicHandler", "play"), data.args)
        }

        function test_playModeButton_data() {
            return [
                { tag: "not playing, liked tab", playing: false, mode: 0, tab: 0, text: "播放全部", method: "playAll", args: [true] },
                { tag: "not playing, play-list tab", playing: false, mode: 0, tab: 1, text: "播放全部", method: "playAll", args: [false] },
                { tag: "in order", playing: true, mode: 0, tab: 0, text: "顺序播放", method: "switchPlayMode", args: [] },
                { tag: "repeat one", playing: true, mode: 1, tab: 1, text: "单曲循环", method: "switchPlayMode", args: [] },
                { tag: "shuffle", playing: true, mode: 2, tab: 0, text: "随机播放", method: "switchPlayMode", args: [] }
            ]
        }

        function test_playModeButton(data) {
            var player = createPlayer()
            player.show()
            findChild(player, "swipe").currentIndex = data.tab
            MusicLogicHandler.playing = data.playing
            MusicLogicHandler.playMode = data.mode
            var button = findChild(player, "switchModeBtn")
            verify(button.visible)
            compare(findChild(button, "text").text, data.text)
            fakeCallLog.clear()
            mouseClick(button)
            compare(fakeCallLog.lastArgs("MusicLogicHandler", data.method), data.args)
        }

        function test_library() {
            var player = createPlayer()
            player.show()
            mouseClick(findChild(player, "addButton"))
            var searchBar = findChild(player, "searchBar")
            var hot = findChild(player, "hotList")
            verify(hot.visible)

            searchBar.search("B")
            compare(fakeCallLog.lastArgs("MusicLogicHandler", "requestSearchMusic"), ["B"])
            answerSearch("B")
            verify(!hot.visible)
            verify(findChild(player, "results").visible)
            verify(!findChild(player, "noResultText").visible)

            searchBar.search("nothing")
            answerSearch("nothing")
            verify(findChild(player, "noResult").visible)
            compare(findChild(player, "noResultText").text, "暂无搜索结果")

            searchBar.clearSearch()
            verify(hot.visible)
            verify(!findChild(player, "results").visible)
            verify(!findChild(player, "noResult").visible)

            // The library slides in; its back button takes clicks once it is in view.
            var pages = findChild(player, "pages")
            tryCompare(pages.contentItem, "contentX", pages.width)
            mouseClick(findChild(player, "backButton"))
            compare(pages.currentIndex, 0)
        }
    }
}
