import QtQml 2.12
import QtQml.Models 2.12

// The title bar's search, menu and window commands. The actions only record;
// what the outside logic does on them is in its tables
// (answers/mainTitleBarAnswers.qml, mainMenuAnswers.qml,
// searchPopupAnswers.qml). The search fake (searchViewModel) answers both
// searches from the sample rooms, lives and users; the room logic enters a
// room chosen in the live drop-down; the host minimises and closes the real
// window (HostWindow).
QtObject {
    // The menu under the title bar's menu button: rows icon, hoverIcon, desc, type.
    property ListModel mainMenu: ListModel {
        ListElement { icon: "qrc:/resource/title/icon_menu_order.png"; hoverIcon: "qrc:/resource/title/icon_menu_order_hover.png"; desc: "点单记录"; type: 1 }
        ListElement { icon: "qrc:/resource/title/icon_menu_boss.png"; hoverIcon: "qrc:/resource/title/icon_menu_boss_hover.png"; desc: "我的订单"; type: 2 }
        ListElement { icon: "qrc:/resource/title/icon_menu_guild.png"; hoverIcon: "qrc:/resource/title/icon_menu_guild_hover.png"; desc: "我的公会"; type: 3 }
        ListElement { icon: "qrc:/resource/title/icon_menu_invite.png"; hoverIcon: "qrc:/resource/title/icon_menu_invite_hover.png"; desc: "公会邀请"; type: 4 }
        ListElement { icon: "qrc:/resource/title/icon_menu_history.png"; hoverIcon: "qrc:/resource/title/icon_menu_history_hover.png"; desc: "浏览历史"; type: 5 }

        function openMenu() {
            fakeCallLog.record("mainTitleBar.mainMenu", "openMenu", [])
        }

        function clickedMenu(type) {
            fakeCallLog.record("mainTitleBar.mainMenu", "clickedMenu", [type])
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
        }
    }

    function search(text) {
        fakeCallLog.record("mainTitleBar", "search", [text])
    }

    function realTimeSearch(text) {
        fakeCallLog.record("mainTitleBar", "realTimeSearch", [text])
    }

    function setting() {
        fakeCallLog.record("mainTitleBar", "setting", [])
    }

    // Back from a page the home page pushed.
    function goBack() {
        fakeCallLog.record("mainTitleBar", "goBack", [])
    }

    function minimized() {
        fakeCallLog.record("mainTitleBar", "minimized", [])
    }

    function close() {
        fakeCallLog.record("mainTitleBar", "close", [])
    }
}
