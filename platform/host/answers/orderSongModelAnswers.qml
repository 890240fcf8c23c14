import QtQml 2.12

// Song ordering as the room logic answers it: a cover switches the songs to
// that play list, an order joins the sing queue, closing unloads the window.
QtObject {
    // The songs of each sample play list.
    readonly property var _songs: ({
        "p1": [ { songid: "s1", songname: "晴天" }, { songid: "s2", songname: "后来" }, { songid: "s3", songname: "小幸运" } ],
        "p2": [ { songid: "s4", songname: "夜曲" }, { songid: "s5", songname: "夜空中最亮的星" } ],
        "p3": [ { songid: "s6", songname: "月亮代表我的心" }, { songid: "s7", songname: "甜蜜蜜" },
                { songid: "s8", songname: "童年" }, { songid: "s9", songname: "同桌的你" } ]
    })

    function switchPlayIdView(playId, index, coverImage) {
        orderSongModel.chooseCoverImage = coverImage
        orderSongModel.songList.clear()
        var songs = _songs[playId] || []
        for (var i = 0; i < songs.length; ++i)
            orderSongModel.songList.append(songs[i])
    }

    // The play lists are edited on a web page.
    function switchwebSongList() {
        hostAnswers.unavailable()
    }

    // The order (the gift is paid from the user's balance) joins the queue.
    function orderSong(singerId, songId, songName, rewardPrice, rewardId, rewardType) {
        singOrderListModel.append({ uid: singerId, name: orderSongModel.singName, avartar: "qrc:/host/sample/user_star.png",
                                    seatIcon: orderSongModel.seatDesc, tagUrl: orderSongModel.tagUrl, isSing: false,
                                    playDesc: "", songName: songName, songId: songId,
                                    bossUid: singOrderModel.loginUid, bossAvatar: mainView.avatarUrl })
        singOrderModel.waitListCount = singOrderListModel.count
        singOrderModel.newOrder = true
    }

    function closeView() {
        orderSongModel.visible = false
    }
}
