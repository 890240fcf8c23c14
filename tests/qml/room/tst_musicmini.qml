import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"

// The mini player and the lyric view of the right column.
Item {
    id: scene

    width: 855
    height: 400

    TestCase {
        id: testCase

        name: "MusicMini"
        when: windowShown

        Component {
            id: tabs

            Item {
                id: hvlChatroom

                property alias mini: mini
                property alias lyricView: lyric

                width: 855
                height: 400

                Loader {
                    id: musicPlayer

                    sourceComponent: Item {
                        property int shown: 0
                        function show() {
                            ++shown
                        }
                    }
                }

                Column {
                    width: parent.width

                    MusicPlayerMini {
                        id: mini
                        anchors.right: parent.right
                    }

                    LyricArea {
                        id: lyric
                        width: parent.width
                    }
                }
            }
        }

        function init() {
            fakeCallLog.clear()
            HvlChatroomQmlModel.isPersonal = false
            MusicLogicHandler.isCreator = true
            MusicLogicHandler.playing = false
            MusicLogicHandler.musicState = 0
            MusicLogicHandler.showLyric = false
            MusicLogicHandler.currentLyricIndex = 0
        }

        function create() {
            var page = createTemporaryObject(tabs, scene)
            verify(page !== null)
            return page
        }

        // Points at the mini player as a user would, and waits until its width
        // (animated, right-anchored, so its buttons slide) has settled.
        function pointAt(page) {
            mouseMove(page.mini, 5, 19)
            var content = findChild(page.mini, "content")
            tryVerify(function() { return page.mini.width === content.width + 24 })
        }

        // state: 0 stopped, 1 playing, 2 paused; `playing` follows a loaded song.
        function test_shownClickableButtons_data() {
            return [
                { tag: "not personal", personal: false, creator: true, state: 1, shown: false },
                { tag: "creator, playing", personal: true, creator: true, state: 1, shown: true,
                  clickable: true, playback: false, close: true },
                { tag: "creator, paused", personal: true, creator: true, state: 2, shown: true,
                  clickable: true, playback: true, close: true },
                { tag: "creator, stopped", personal: true, creator: true, state: 0, shown: false },
                { tag: "listener, playing", personal: true, creator: false, state: 1, shown: true,
                  clickable: false, playback: false, close: false },
                { tag: "listener, paused", personal: true, creator: false, state: 2, shown: false }
            ]
        }

        function test_shownClickableButtons(data) {
            HvlChatroomQmlModel.isPersonal = data.personal
            MusicLogicHandler.isCreator = data.creator
            MusicLogicHandler.musicState = data.state
            MusicLogicHandler.playing = data.state !== 0
            var page = create()
            mouseMove(scene, 0, 399)
            compare(page.mini.visible, data.shown)
            if (!data.shown)
                return
            var area = findChild(page.mini, "songArea")
            compare(area.enabled, data.clickable)
            mouseClick(area)
            compare(page.children[0].item.shown, data.clickable ? 1 : 0)
            mouseMove(scene, 0, 399)
            compare(findChild(page.mini, "playback").visible, data.playback)
            compare(findChild(page.mini, "closeButton").visible, data.close)
            verify(findChild(page.mini, "lyricButton").visible)
        }

        function test_hoverShowsPlaybackWhilePlaying() {
            HvlChatroomQmlModel.isPersonal = true
            MusicLogicHandler.musicState = 1
            MusicLogicHandler.playing = true
            var page = create()
            var playback = findChild(page.mini, "playback")
            mouseMove(scene, 0, 399)
            verify(!playback.visible)
            mouseMove(page.mini, 5, 19)
            tryCompare(playback, "visible", true)
        }

        function test_playbackButtons_data() {
            return [
                { tag: "last", button: "lastButton", state: 2, method: "playLastMusic" },
                { tag: "next", button: "nextButton", state: 2, method: "playNextMusic" },
                { tag: "paused resumes", button: "playButton", state: 2, method: "resume" },
                { tag: "playing pauses", button: "playButton", state: 1, method: "pause" },
                { tag: "close", button: "closeButton", state: 2, method: "close" }
            ]
        }

        function test_playbackButtons(data) {
            HvlChatroomQmlModel.isPersonal = true
            MusicLogicHandler.musicState = data.state
            MusicLogicHandler.playing = true
            var page = create()
            var button = findChild(page.mini, data.button)
            pointAt(page)
            verify(button.visible)
            mouseClick(button)
            compare(fakeCallLog.countOf("MusicLogicHandler", data.method), 1)
            compare(fakeCallLog.calls().length, 1)
        }

        function test_lyricButton_data() {
            return [
                { tag: "switch on", creator: false, showing: false, args: [true] },
                { tag: "switch off", creator: true, showing: true, args: [false] }
            ]
        }

        function test_lyricButton(data) {
            HvlChatroomQmlModel.isPersonal = true
            MusicLogicHandler.isCreator = data.creator
            MusicLogicHandler.musicState = 1
            MusicLogicHandler.playing = true
            MusicLogicHandler.showLyric = data.showing
            var page = create()
            var button = findChild(page.mini, "lyricButton")
            compare(button.checked, data.showing)
            pointAt(page)
            mouseClick(button)
            compare(fakeCallLog.lastArgs("MusicLogicHandler", "onShowLyricClicked"), data.args)
            // The model's answer: the lyric view follows, and the check with it.
            MusicLogicHandler.showLyric = data.args[0]
            compare(button.checked, !data.showing)
            // It keeps following the lyric view after the click.
            MusicLogicHandler.showLyric = data.showing
            compare(button.checked, data.showing)
        }

        function test_lyricView_data() {
            return [
                { tag: "lyrics on", on: true, height: 104 },
                { tag: "lyrics off", on: false, height: 24 }
            ]
        }

        function test_lyricView(data) {
            MusicLogicHandler.showLyric = data.on
            var page = create()
            tryCompare(page.lyricView, "height", data.height)
            compare(findChild(page.lyricView, "lines").visible, data.on)
        }

        function test_lyricFollowsCurrentLine() {
            MusicLogicHandler.showLyric = true
            var page = create()
            var lines = findChild(page.lyricView, "lines")
            compare(lines.count, MusicLogicHandler.lyricModel.count)
            MusicLogicHandler.currentLyricIndex = 2
            compare(lines.currentIndex, 2)
            compare(lines.highlightMoveDuration, 700)
            tryCompare(lines, "contentY", lines.currentItem.y)
        }
    }
}
