import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"
import "qrc:/qml/ChatRoom/LeftArea"
import "qrc:/qml/ChatRoom/LeftArea/MusicPlayer"
import "qrc:/qml/ChatRoom/RightArea"

// Behaviours of the room's views that one case cannot pin down: the ranking a
// click on the top three opens with several pages, the fast-reward panel's
// hide timer across a second reward, seeking by releasing the progress
// slider, the lyric line that goes with the mini player, where the room page
// and its left column place their overlays, and the page's animations.
Item {
    id: scene

    width: 1280
    height: 708

    TestCase {
        id: testCase

        name: "RoomBehaviours"
        when: windowShown

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, name)
            return found
        }

        function init() {
            fakeCallLog.clear()
        }

        // --- the top three ---

        Component {
            id: topThreeMaker

            RankTopThree {
                x: 40
                y: 40
            }
        }

        function topThreeRows() {
            var rows = RankTopThreeQmlModel.topTreeListData
            var saved = []
            for (var i = 0; i < rows.count; ++i) {
                var row = rows.get(i)
                saved.push({ ava0: row.ava0, ava1: row.ava1, ava2: row.ava2, rankText: row.rankText })
            }
            return saved
        }

        function setTopThreeRows(list) {
            var rows = RankTopThreeQmlModel.topTreeListData
            rows.clear()
            for (var i = 0; i < list.length; ++i)
                rows.append(list[i])
        }

        function test_topThreeOpensShownPage_data() {
            return [
                { tag: "first page", shown: 0 },
                { tag: "second page", shown: 1 },
                { tag: "third page", shown: 2 }
            ]
        }

        // With three rankings, a click opens the one whose page is showing.
        function test_topThreeOpensShownPage(data) {
            var saved = topThreeRows()
            var texts = ["日榜", "周榜", "总榜"]
            var pages = []
            for (var i = 0; i < texts.length; ++i)
                pages.push({ ava0: "qrc:/host/sample/user_star.png", ava1: "qrc:/host/sample/user_moon.png",
                             ava2: "qrc:/host/sample/avatar.png", rankText: texts[i] })
            setTopThreeRows(pages)
            RankTopThreeQmlModel.isVisible = true
            RoomTitileBarQmlModel.isPremadeMode = false
            var top = createTemporaryObject(topThreeMaker, scene)
            var banner = child(top, "rankBanner")
            compare(banner.count, 3)
            banner.currentIndex = data.shown
            tryVerify(function() { return !banner.moving && banner.offset === (3 - data.shown) % 3 })
            mouseClick(top, 100, 19)
            compare(fakeCallLog.countOf("RankTopThreeQmlModel", "onRankClicked"), 1)
            compare(fakeCallLog.lastArgs("RankTopThreeQmlModel", "onRankClicked"), [data.shown])
            setTopThreeRows(saved)
        }

        // --- the fast-reward panel's hide timer ---

        Component {
            id: rightAreaHost

            Item {
                id: hvlChatroom

                property alias area: area

                width: 1280
                height: 708

                RoomRightArea {
                    id: area

                    width: 855
                    height: parent.height
                }
            }
        }

        SignalSpy {
            id: timerRuns

            signalName: "runningChanged"
        }

        // A reward shows the panel with its ten-second hide timer running; a
        // second one while it shows starts the timer again from the start
        // (stopped, then running) and reopens the tip.
        function test_fastRewardHideTimer() {
            var area = createTemporaryObject(rightAreaHost, scene).area
            var panel = child(area, "inviteReward")
            var timer = child(panel, "hideTimer")
            var tip = child(area, "rewardTip")
            compare(timer.running, false)
            compare(timer.interval, 10000)
            compare(timer.repeat, false)

            fastRewardListModel.showFastReward()
            verify(panel.visible)
            verify(timer.running)
            tryCompare(tip, "opened", true)

            tip.close()
            tryCompare(tip, "visible", false)
            timerRuns.target = timer
            timerRuns.clear()
            fastRewardListModel.showFastReward()
            verify(timer.running)
            compare(timerRuns.count, 2, "the running timer was restarted")
            tryCompare(tip, "opened", true)

            // Running out hides the panel and closes its tip.
            timer.triggered()
            verify(!panel.visible)
            tryCompare(tip, "visible", false)
            timerRuns.target = null
        }

        // --- seeking with the progress slider ---

        Component {
            id: playerHost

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

        function test_releasingSliderSeeks_data() {
            return [
                { tag: "a quarter in", at: 0.25 },
                { tag: "three quarters in", at: 0.75 }
            ]
        }

        // Pressing and dragging the slider seeks nothing; releasing it seeks
        // to where it was let go.
        function test_releasingSliderSeeks(data) {
            var player = createTemporaryObject(playerHost, scene).player
            player.show()
            MusicLogicHandler.play(false, true, "a")
            MusicLogicHandler.duration = 200000
            MusicLogicHandler.position = 0
            MusicLogicHandler.musicState = 1
            fakeCallLog.clear()
            var panel = child(player, "controlPannel")
            tryVerify(function() { return panel.visible && panel.width > 0 })
            var slider = child(panel, "slider")
            var y = slider.height / 2
            var x = slider.leftPadding + data.at * slider.availableWidth
            mousePress(slider, slider.leftPadding + 0.5 * slider.availableWidth, y)
            verify(slider.pressed)
            mouseMove(slider, x, y)
            compare(fakeCallLog.countOf("MusicLogicHandler", "seek"), 0)
            mouseRelease(slider, x, y)
            verify(!slider.pressed)
            compare(fakeCallLog.countOf("MusicLogicHandler", "seek"), 1)
            // The slider's handle takes a little of the track: the value lands
            // near the pointer, and the seek goes exactly where the value says.
            verify(Math.abs(slider.value - data.at) < 0.05, "released at " + slider.value)
            compare(fakeCallLog.lastArgs("MusicLogicHandler", "seek"), [200000 * slider.value])
            compare(panel.temp, Math.round(200 * slider.value))
            MusicLogicHandler.close()
        }

        // --- the lyric line under the mini player ---

        Component {
            id: flowAreaHost

            Item {
                property alias area: flowArea

                width: 855
                height: 660

                RoomMsgFlowArea {
                    id: flowArea

                    anchors.fill: parent
                }
            }
        }

        function test_lyricGoesWithMiniPlayer_data() {
            return [
                { tag: "not a personal room", personal: false, creator: true, playing: true, shown: false },
                { tag: "personal room, creator, nothing playing", personal: true, creator: true, playing: false,
                  shown: false },
                { tag: "personal room, creator, playing", personal: true, creator: true, playing: true, shown: true }
            ]
        }

        function test_lyricGoesWithMiniPlayer(data) {
            HvlChatroomQmlModel.isPersonal = data.personal
            MusicLogicHandler.isCreator = data.creator
            MusicLogicHandler.playing = data.playing
            // Lyrics on while the area is made: its lines start out narrower
            // than their margins and must still load without a warning.
            MusicLogicHandler.showLyric = true
            var area = createTemporaryObject(flowAreaHost, scene).area
            var mini = child(area, "miniPlayer")
            var lyric = child(area, "lyric")
            compare(mini.visible, data.shown)
            compare(lyric.visible, data.shown)
            // Turning the music on or off takes the lyric line along.
            MusicLogicHandler.playing = !data.playing
            compare(lyric.visible, mini.visible)
            HvlChatroomQmlModel.isPersonal = false
            MusicLogicHandler.playing = false
            MusicLogicHandler.showLyric = false
        }
        // --- places on the room page and its left column ---

        // The children of `item` made from the document `type`.
        function childrenOfType(item, type) {
            var found = []
            var all = item.data
            for (var i = 0; i < all.length; ++i)
                if (String(all[i]).indexOf(type + "_QMLTYPE") === 0)
                    found.push(all[i])
            return found
        }

        Component {
            id: leftAreaHost

            Item {
                id: hvlChatroom

                property alias area: area

                width: 1280
                height: 708

                RoomLeftArea {
                    id: area

                    width: 425
                    height: parent.height
                }

                Loader {
                    id: categoryPanel
                }
            }
        }

        function test_leftColumnGameTray() {
            var area = createTemporaryObject(leftAreaHost, scene).area
            var trays = childrenOfType(area, "GameTray")
            compare(trays.length, 1)
            compare(trays[0].x, 18)
            compare(trays[0].y, 79)
        }

        Component {
            id: pageMaker

            HvlChatRoom {
            }
        }

        function test_roomPagePlaces_data() {
            return [
                { tag: "designed size", width: 1280, height: 708 },
                { tag: "wider", width: 1500, height: 800 }
            ]
        }

        // The page-wide banners span the page 61 below its top; the noble
        // pop-up belongs to the page; the pop-up loader sits in its centre.
        function test_roomPagePlaces(data) {
            HvlChatroomQmlModel.isPersonal = false
            mainView.chatRoomVisible = true
            var page = createTemporaryObject(pageMaker, scene)
            page.width = data.width
            page.height = data.height
            var room = child(page, "innerChatroom")
            var banners = childrenOfType(room, "AnnouncementItem").concat(childrenOfType(room, "WorldRedPacket"))
            compare(banners.length, 2)
            for (var i = 0; i < banners.length; ++i) {
                compare(banners[i].width, data.width, String(banners[i]))
                compare(banners[i].y, 61, String(banners[i]))
            }
            var noble = childrenOfType(room, "NoblePopupView")
            compare(noble.length, 1)
            verify(noble[0].parentWin === room)
            compare(childrenOfType(room, "CPInviteLetterView").length, 1)
            var loaders = childrenOfType(room, "PopupLoader")
            compare(loaders.length, 1)
            verify(loaders[0].anchors.centerIn === room)
        }

        // The page's minimise and restore animations, as animators on the page.
        function test_roomPageAnimations() {
            mainView.chatRoomVisible = true
            var page = createTemporaryObject(pageMaker, scene)
            var room = child(page, "innerChatroom")
            var found = []
            for (var i = 0; i < room.data.length; ++i) {
                var group = room.data[i]
                if (String(group).indexOf("QQuickParallelAnimation") !== 0)
                    continue
                var parts = []
                for (var j = 0; j < group.animations.length; ++j) {
                    var a = group.animations[j]
                    verify(a.target === room, String(a))
                    var kind = String(a).indexOf("QQuickOpacityAnimator") === 0 ? "opacity"
                             : String(a).indexOf("QQuickScaleAnimator") === 0 ? "scale" : String(a)
                    parts.push(kind + " " + a.from + "->" + a.to + " " + a.duration + " " + a.easing.type)
                }
                parts.sort()
                found.push(parts.join(", "))
            }
            found.sort()
            compare(found, [
                "opacity 0.5->1 300 " + Easing.OutQuad + ", scale 0->1 300 " + Easing.OutQuad,
                "opacity 1->0.1 200 " + Easing.OutCubic + ", scale 1->0 300 " + Easing.OutCubic
            ])
        }
    }
}
