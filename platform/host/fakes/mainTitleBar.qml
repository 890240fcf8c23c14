import QtQml 2.12
import QtQml.Models 2.12

// The title bar's search, menu and window commands. The search fake
// (searchViewModel) answers both searches from the sample rooms, lives and
// users; settings, search and the menu entries switch pages or raise the main
// window's window requests. The room logic enters a room chosen in the live
// drop-down.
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

    // The search fake (searchViewModel) answers from the sample rooms, lives
    // and users: it fills searchPopup's models on this call. The drop-down
    // shows what was found; with nothing found it closes rather than show
    // an empty box.
    function realTimeSearch(text) {
        fakeCallLog.record("mainTitleBar", "realTimeSearch", [text])
        searchPopup.visible = searchPopup.roomModel.count + searchPopup.liveModel.count
                              + searchPopup.userModel.count > 0
    }

    function setting() {
        fakeCallLog.record("mainTitleBar", "setting", [])
        mainView.currentIndex = 7
        mainView.unselectedTab()
    }

    // Back from a page the home page pushed: the home page logic answers
    // with `signalGoBack`, on which the home page's stack pops.
    function goBack() {
        fakeCallLog.record("mainTitleBar", "goBack", [])
        homePageModel.signalGoBack()
    }

    // The host minimises and closes the real window on these calls.
    function minimized() {
        fakeCallLog.record("mainTitleBar", "minimized", [])
    }

    function close() {
        fakeCallLog.record("mainTitleBar", "close", [])
    }
}
