import QtQml 2.12
import QtQml.Models 2.12

// The title bar's search, menu and window commands. The demo answers a live
// search from a few sample rooms, lives and users; settings, search and the
// menu entries switch pages or raise the main window's window requests.
QtObject {
    // The menu under the title bar's menu button: rows icon, hoverIcon, desc, type.
    property ListModel mainMenu: ListModel {
        ListElement { icon: "qrc:/resource/title/icon_menu_order.png"; hoverIcon: "qrc:/resource/title/icon_menu_order_hover.png"; desc: "点单记录"; type: 1 }
        ListElement { icon: "qrc:/resource/title/icon_menu_boss.png"; hoverIcon: "qrc:/resource/title/icon_menu_boss_hover.png"; desc: "我的订单"; type: 2 }
        ListElement { icon: "qrc:/resource/title/icon_menu_guild.png"; hoverIcon: "qrc:/resource/title/icon_menu_guild_hover.png"; desc: "我的公会"; type: 3 }
        ListElement { icon: "qrc:/resource/title/icon_menu_invite.png"; hoverIcon: "qrc:/resource/title/icon_menu_invite_hover.png"; desc: "公会邀请"; type: 4 }

        function openMenu() {
            fakeCallLog.record("mainTitleBar.mainMenu", "openMenu", [])
        }

        function clickedMenu(type) {
            fakeCallLog.record("mainTitleBar.mainMenu", "clickedMenu", [type])
            switch (type) {
            case 1: mainWindow.sigShowOrderRecord(); break
            case 2: mainWindow.sigShowBossOrderRecord(); break
            case 3: mainWindow.sigShowMyGuid(); break
            case 4: mainWindow.sigShowInviteGuid(); break
            }
        }
    }

    // The live search drop-down's state and results. Rows: content (rich
    // text), type (1 live, 2 user, else room), imgUrl, showNo, id.
    property QtObject searchPopup: QtObject {
        property bool visible: false
        property ListModel roomModel: ListModel {}
        property ListModel liveModel: ListModel {}
        property ListModel userModel: ListModel {}

        function onItemClicked(type, id) {
            fakeCallLog.record("mainTitleBar.searchPopup", "onItemClicked", [type, id])
            if (type === 2) {
                mainView.currentIndex = 1
                mainView.unselectedTab()
            }
        }
    }

    function search(text) {
        fakeCallLog.record("mainTitleBar", "search", [text])
        mainView.currentIndex = 5
        mainView.unselectedTab()
    }

    function realTimeSearch(text) {
        fakeCallLog.record("mainTitleBar", "realTimeSearch", [text])
        // What the demo search finds.
        var rows = [
            { name: "深夜电台 · 陪你聊到天亮", type: 0, imgUrl: "qrc:/host/sample/room_radio.png", showNo: "802114", id: 802114 },
            { name: "周末派对 · 声音交友", type: 0, imgUrl: "qrc:/host/sample/room_party.png", showNo: "802356", id: 802356 },
            { name: "王者开黑 · 上分车队", type: 0, imgUrl: "qrc:/host/sample/room_game.png", showNo: "803001", id: 803001 },
            { name: "星光直播间", type: 1, imgUrl: "qrc:/host/sample/live_stage.png", showNo: "660120", id: 660120 },
            { name: "星星不睡觉", type: 2, imgUrl: "qrc:/host/sample/user_star.png", showNo: "1000233", id: 1000233 },
            { name: "月亮代表我的心", type: 2, imgUrl: "qrc:/host/sample/user_moon.png", showNo: "1000871", id: 1000871 }
        ]
        function escaped(s) {
            return String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                    .replace(/"/g, "&quot;")
        }
        // The name with the searched text marked; both are escaped first, so
        // neither can add markup of its own.
        function marked(name) {
            var at = name.indexOf(text)
            if (at < 0)
                return escaped(name)
            return escaped(name.slice(0, at)) + "<font color=\"#16AEF0\">" + escaped(text) + "</font>"
                    + escaped(name.slice(at + text.length))
        }
        searchPopup.roomModel.clear()
        searchPopup.liveModel.clear()
        searchPopup.userModel.clear()
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i]
            if (row.name.indexOf(text) < 0 && row.showNo.indexOf(text) < 0)
                continue
            var target = row.type === 1 ? searchPopup.liveModel
                                        : row.type === 2 ? searchPopup.userModel : searchPopup.roomModel
            target.append({ content: marked(row.name), type: row.type, imgUrl: row.imgUrl,
                            showNo: row.showNo, id: row.id })
        }
        searchPopup.visible = true
    }

    function setting() {
        fakeCallLog.record("mainTitleBar", "setting", [])
        mainView.currentIndex = 7
        mainView.unselectedTab()
    }

    // The host minimises and closes the real window on these calls.
    function minimized() {
        fakeCallLog.record("mainTitleBar", "minimized", [])
    }

    function close() {
        fakeCallLog.record("mainTitleBar", "close", [])
    }
}
