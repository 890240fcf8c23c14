import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"
import "qrc:/qml/ChatRoom/LeftArea"
import "qrc:/qml/ChatRoom/LeftArea/MusicPlayer"
import "qrc:/qml/ChatRoom/LeftArea/ManyEntry"

// What the room's views draw for each combination of "current" and "hovered":
// the lyric lines, the song rows, the play-list tabs' counts, the play-mode
// button, the dispatch bar and the gift-tree banner's dots.
Item {
    id: scene

    width: 1000
    height: 700

    TestCase {
        id: testCase

        name: "HoverLooks"
        when: windowShown

        property var sampleGiftPages: []

        function initTestCase() {
            for (var i = 0; i < giftTreeEntry.count; ++i) {
                var page = giftTreeEntry.get(i)
                sampleGiftPages.push({ viewUrl: page.viewUrl, linkUrl: page.linkUrl, openType: page.openType })
            }
        }

        function cleanupTestCase() {
            giftTreeEntry.clear()
            for (var i = 0; i < sampleGiftPages.length; ++i)
                giftTreeEntry.append(sampleGiftPages[i])
        }

        function init() {
            fakeCallLog.clear()
            MusicLogicHandler.showLyric = false
            MusicLogicHandler.currentLyricIndex = 0
            MusicLogicHandler.currentMusicId = ""
            MusicLogicHandler.playing = false
            MusicLogicHandler.playMode = 0
            DispatchAreaQmlModel.isplaying = false
            giftTreeEntry.visible = false
            // Park the pointer where no view under test lies.
            mouseMove(scene, scene.width - 1, scene.height - 1)
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, name)
            return found
        }

        // --- lyric lines ---

        Component {
            id: lyricHost

            LyricArea {
                width: 1000
            }
        }

        function test_lyricLines_data() {
            return [
                { tag: "first line current", current: 0 },
                { tag: "second line current", current: 1 },
                { tag: "third line current", current: 2 }
            ]
        }

        // Only the current line is blue and scrolls; the others are dim and still.
        function test_lyricLines(data) {
            MusicLogicHandler.showLyric = true
            MusicLogicHandler.currentLyricIndex = data.current
            var area = createTemporaryObject(lyricHost, scene)
            var lines = child(area, "lines")
            verify(lines.count >= 3)
            tryVerify(function() { return lines.itemAtIndex(data.current) !== null })
            var checked = 0
            for (var i = 0; i < lines.count; ++i) {
                var line = lines.itemAtIndex(i)
                if (line === null)
                    continue
                ++checked
                var current = i === data.current
                compare(line.textColor, current ? "#16AEF0" : "#435957", "colour of line " + i)
                compare(line.textActive, current, "line " + i + " scrolls")
            }
            verify(checked >= 2, "lines drawn: " + checked)
        }

        // --- song rows ---

        Component {
            id: rowMaker

            MusicListItem {
            }
        }

        function test_songRowLook_data() {
            return [
                { tag: "other song, resting", current: false, hovered: false,
                  name: "#E8E8E9", singer: "#747578", background: "#292a2f" },
                { tag: "other song, hovered", current: false, hovered: true,
                  name: "#E8E8E9", singer: "#747578", background: "#333439" },
                { tag: "current song, resting", current: true, hovered: false,
                  name: "#16AEF0", singer: "#9916AEF0", background: "#292a2f" },
                { tag: "current song, hovered", current: true, hovered: true,
                  name: "#16AEF0", singer: "#9916AEF0", background: "#333439" }
            ]
        }

        function test_songRowLook(data) {
            MusicLogicHandler.currentMusicId = data.current ? "s" : "t"
            var row = createTemporaryObject(rowMaker, scene, {
                "song": { "musicId": "s", "musicName": "S", "singerAlbum": "S singer",
                          "musicPlaying": false, "isLike": false, "collected": false } })
            if (data.hovered)
                mouseMove(row, 100, 30)
            tryCompare(row, "hovered", data.hovered)
            compare(String(row.color), data.background)
            var name = child(row, "name")
            var singer = child(row, "singer")
            compare(name.textColor, data.name)
            compare(singer.textColor, data.singer)
            // Only the current song's texts scroll.
            compare(name.textActive, data.current)
            compare(singer.textActive, data.current)
        }

        // --- the play page: tab counts and the play-mode button ---

        Component {
            id: playerHost

            Item {
                id: hvlChatroom

                property alias player: player

                width: 1000
                height: 700

                MusicPlayer {
                    id: player
                }
            }
        }

        function song(id) {
            return { "musicId": id, "musicName": id, "singerAlbum": id, "musicPlaying": false,
                     "isLike": true, "collected": true }
        }

        function createPlayPage() {
            var likes = MusicLogicHandler.likeList
            var plays = MusicLogicHandler.playList
            likes.clear()
            likes.append(song("a"))
            likes.append(song("b"))
            plays.clear()
            plays.append(song("c"))
            var host = createTemporaryObject(playerHost, scene)
            verify(host !== null)
            host.player.show()
            return host.player
        }

        function test_tabCounts_data() {
            return [
                { tag: "liked tab checked", click: "likeTab", like: "#e8e8e9", play: "#a2a3a5" },
                { tag: "play-list tab checked", click: "playTab", like: "#a2a3a5", play: "#e8e8e9" }
            ]
        }

        // Each count is bright on its checked tab and dim on the other.
        function test_tabCounts(data) {
            var page = createPlayPage()
            if (data.click === "likeTab")
                mouseClick(child(page, "playTab"))
            mouseClick(child(page, data.click))
            verify(child(page, data.click).checked)
            var like = child(page, "likeCount")
            var play = child(page, "playCount")
            compare(like.text, "2")
            compare(play.text, "1")
            compare(String(like.color), data.like)
            compare(String(play.color), data.play)
        }

        function test_playModeLook_data() {
            var base = "qrc:/resource/chatroom/MusicPlayer/"
            return [
                { tag: "nothing playing, resting", playing: false, mode: 0, hovered: false,
                  icon: base + "icon_play_all.png", color: "#e6ffffff" },
                { tag: "nothing playing, hovered", playing: false, mode: 0, hovered: true,
                  icon: base + "icon_play_all_hovered.png", color: "#16aef0" },
                { tag: "in order, resting", playing: true, mode: 0, hovered: false,
                  icon: base + "icon_sequential.png", color: "#e6ffffff" },
                { tag: "in order, hovered", playing: true, mode: 0, hovered: true,
                  icon: base + "icon_sequential_hovered.png", color: "#16aef0" },
                { tag: "repeat one, hovered", playing: true, mode: 1, hovered: true,
                  icon: base + "icon_single_hovered.png", color: "#16aef0" },
                { tag: "shuffle, resting", playing: true, mode: 2, hovered: false,
                  icon: base + "icon_random.png", color: "#e6ffffff" }
            ]
        }

        function test_playModeLook(data) {
            var page = createPlayPage()
            MusicLogicHandler.playing = data.playing
            MusicLogicHandler.playMode = data.mode
            var button = child(page, "switchModeBtn")
            verify(button.visible)
            if (data.hovered)
                mouseMove(button, 10, 14)
            tryCompare(button, "hovered", data.hovered)
            compare(String(child(button, "icon").source), data.icon)
            compare(String(child(button, "text").color), data.color)
        }

        // --- the dispatch bar ---

        Component {
            id: dispatchHost

            Item {
                id: hvlChatroom

                property alias bar: bar

                width: 300
                height: 100

                DispatchBar {
                    id: bar
                    x: 20
                    y: 20
                }

                Loader {
                    id: categoryPanel
                }
            }
        }

        function test_dispatchBarLook_data() {
            return [
                { tag: "dispatching, resting", playing: true, hovered: false, color: "#ffffff",
                  arrow: "qrc:/resource/main/icon_textmore.png" },
                { tag: "dispatching, hovered", playing: true, hovered: true, color: "#16aef0",
                  arrow: "qrc:/resource/main/icon_textmore_hover.png" },
                { tag: "idle, resting", playing: false, hovered: false, idle: "#99ffffff" },
                { tag: "idle, hovered", playing: false, hovered: true, idle: "#99ffffff" }
            ]
        }

        function test_dispatchBarLook(data) {
            DispatchAreaQmlModel.isplaying = data.playing
            var bar = createTemporaryObject(dispatchHost, scene).bar
            if (data.hovered)
                mouseMove(bar, bar.width / 2, bar.height / 2)
            var playing = child(bar, "playingText")
            var idle = child(bar, "idleText")
            compare(playing.visible, data.playing)
            compare(idle.visible, !data.playing)
            if (data.playing) {
                tryVerify(function() { return String(playing.color) === data.color }, 20000,
                          "text colour " + playing.color)
                var arrow = null
                var row = playing.parent
                for (var i = 0; i < row.children.length; ++i)
                    if (row.children[i] !== playing && row.children[i].source !== undefined)
                        arrow = row.children[i]
                verify(arrow !== null)
                compare(String(arrow.source), data.arrow)
            } else {
                compare(String(idle.color), data.idle)
            }
        }

        // --- the gift-tree banner's dots ---

        Component {
            id: giftTreeMaker

            GiftTreeEntry {
                x: 100
                y: 100
            }
        }

        function test_giftTreeDots_data() {
            return [
                { tag: "first current, none hovered", current: 0, hover: -1, lit: [0] },
                { tag: "second current, none hovered", current: 1, hover: -1, lit: [1] },
                { tag: "second current, third hovered", current: 1, hover: 2, lit: [1, 2] },
                { tag: "first current, second hovered", current: 0, hover: 1, lit: [0, 1] },
                { tag: "current one hovered", current: 2, hover: 2, lit: [2] }
            ]
        }

        // The current page's dot and a hovered dot are bright (0.8), the rest dim (0.4).
        function test_giftTreeDots(data) {
            giftTreeEntry.clear()
            for (var p = 0; p < 3; ++p)
                giftTreeEntry.append({ viewUrl: "qrc:/host/sample/room_game.png",
                                       linkUrl: "https://example.com/" + p, openType: 3 })
            giftTreeEntry.visible = true
            var entry = createTemporaryObject(giftTreeMaker, scene)
            var banner = child(entry, "giftTreeBanner")
            // It stays on the page the test sets however slow the machine.
            banner.timerInterval = 3600000
            banner.currentIndex = data.current
            var indicator = child(entry, "pageIndicator")
            verify(indicator.visible)
            var dots = []
            for (var i = 0; i < indicator.children.length; ++i)
                if (indicator.children[i].radius !== undefined)
                    dots.push(indicator.children[i])
            compare(dots.length, 3)
            // Wait for the row to lay the dots out, and take them from left to right.
            tryVerify(function() { return dots[0].x !== dots[1].x && dots[1].x !== dots[2].x })
            dots.sort(function(a, b) { return a.x - b.x })
            if (data.hover >= 0)
                mouseMove(dots[data.hover], 5, 2)
            for (i = 0; i < dots.length; ++i)
                tryCompare(dots[i], "opacity", data.lit.indexOf(i) >= 0 ? 0.8 : 0.4, 20000, "dot " + i)
        }
    }
}
