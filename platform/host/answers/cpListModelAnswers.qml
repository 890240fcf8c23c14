import QtQml 2.12

// What the relation logic does for the relation cards of the profile page.
// The cards are those of the user whose page is shown: the user's own (with
// their empty places, `myself`) on the own page, the other user's bound
// cards on theirs. The user's own cards are kept as they were left
// (an unbinding stays done) while another user's page is shown.
QtObject {
    id: table

    // The page the cards were last set for: "" the own page, else the
    // other user's number and name.
    property string _shownFor: ""
    // The user's own cards while another user's page is shown.
    property var _ownCards: []

    // Another user's bound cards: the partners of the signed-in user see
    // them as their partner; everyone else has one sample intimate friend.
    function _cardsOf(number, nickname) {
        var cards = []
        for (var i = 0; i < _ownCards.length; ++i) {
            var own = _ownCards[i]
            if (own.hasCP && (own.uid === number || own.nickname === nickname)) {
                var card = JSON.parse(JSON.stringify(own))
                card.avatar = mainView.avatarUrl
                card.nickname = mainView.userName
                card.uid = mainView.userId
                cards.push(card)
            }
        }
        if (cards.length === 0) {
            cards.push({ type: 2, hasCP: true, cardDescribe: "", title: qsTr("死党"), level: "Lv.2",
                         avatar: "qrc:/host/sample/user_moon.png", nickname: qsTr("夜猫子"), uid: "30002",
                         time: "2026-03-14", house: "", info: "https://example.invalid/intimate/info" })
        }
        return cards
    }

    function _rows() {
        var rows = []
        for (var i = 0; i < cpListModel.count; ++i)
            rows.push(JSON.parse(JSON.stringify(cpListModel.get(i))))
        return rows
    }

    function _setRows(rows) {
        cpListModel.clear()
        for (var i = 0; i < rows.length; ++i)
            cpListModel.append(rows[i])
    }

    function _follow() {
        var shownFor = homePageModel.isMine ? "" : homePageModel.showNumber + "/" + homePageModel.nickName
        if (shownFor === _shownFor)
            return
        if (_shownFor === "")
            _ownCards = _rows()
        _shownFor = shownFor
        if (shownFor === "") {
            _setRows(_ownCards)
            cpListModel.myself = true
        } else {
            cpListModel.myself = false
            _setRows(_cardsOf(homePageModel.showNumber, homePageModel.nickName))
        }
    }

    property Connections _page: Connections {
        target: homePageModel
        function onProfileChanged() {
            table._follow()
        }
    }

    Component.onCompleted: _follow()

    // The relation windows centre on the main window.
    function getBkPostion() {
        cpListModel.posX = mainWindow.x
        cpListModel.posY = mainWindow.y
        cpListModel.width = mainWindow.width
        cpListModel.height = mainWindow.height
    }

    // The relation's pages and the shop are web pages.
    function openWebPage() {
        hostAnswers.unavailable()
    }

    function showStore() {
        hostAnswers.unavailable()
    }

    // The partner's home page, where the home page logic shows other users.
    function openHomepage(uid) {
        var shown = false
        for (var i = 0; i < cpListModel.count; ++i) {
            var card = cpListModel.get(i)
            if (card.hasCP && card.uid === String(uid)) {
                if (card.uid === mainView.userId)
                    homePageModel.showOwnPage()
                else
                    homePageModel.showUserPage(card.uid, card.nickname, card.avatar)
                shown = true
                break
            }
        }
        if (!shown)
            homePageModel.showUserPage(String(uid))
        homePageModel.signalClear()
        mainView.currentIndex = 1
        mainView.unselectedTab()
    }
}
