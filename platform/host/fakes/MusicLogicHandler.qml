import QtQuick 2.12

// The room music player: its song lists, the playing song and the operations
// the player views call. Operations change the state as the real logic would,
// so the demo plays along.
QtObject {
    id: handler

    property bool playing: false
    property bool isCreator: true
    // The red dot on the tool bar's music button.
    property bool showRedPoint: true

    // Media-player states: 0 stopped, 1 playing, 2 paused.
    property int musicState: 0
    property string currentMusicId: ""
    property string currentMusicName: ""
    property string currentMusicSinger: ""
    // 0 in order, 1 repeat one, 2 shuffle.
    property int playMode: 0
    // Milliseconds.
    property real position: 0
    property real duration: 0

    property bool showLyric: false
    property int currentLyricIndex: 0

    property ListModel likeList: ListModel {
        ListElement { musicId: "m1"; musicName: "晴天"; singerAlbum: "周一 - 叶惠美"; musicPlaying: false; isLike: true; collected: true }
        ListElement { musicId: "m2"; musicName: "夜曲"; singerAlbum: "周一 - 十一月的萧邦"; musicPlaying: false; isLike: true; collected: false }
    }
    property ListModel playList: ListModel {
        ListElement { musicId: "m1"; musicName: "晴天"; singerAlbum: "周一 - 叶惠美"; musicPlaying: false; isLike: true; collected: true }
        ListElement { musicId: "m3"; musicName: "平凡之路"; singerAlbum: "朴二 - 猎户星座"; musicPlaying: false; isLike: false; collected: true }
    }
    property ListModel playHotList: ListModel {
        ListElement { musicId: "m4"; musicName: "稻香"; singerAlbum: "周一 - 魔杰座"; musicPlaying: false; isLike: false; collected: false }
    }
    property ListModel libraryHotList: ListModel {
        ListElement { musicId: "m4"; musicName: "稻香"; singerAlbum: "周一 - 魔杰座"; musicPlaying: false; isLike: false; collected: false }
        ListElement { musicId: "m3"; musicName: "平凡之路"; singerAlbum: "朴二 - 猎户星座"; musicPlaying: false; isLike: false; collected: true }
        ListElement { musicId: "m2"; musicName: "夜曲"; singerAlbum: "周一 - 十一月的萧邦"; musicPlaying: false; isLike: true; collected: false }
    }
    property ListModel searchList: ListModel {}
    property ListModel lyricModel: ListModel {
        ListElement { Content: "故事的小黄花" }
        ListElement { Content: "从出生那年就飘着" }
        ListElement { Content: "童年的荡秋千" }
        ListElement { Content: "随记忆一直晃到现在" }
    }

    signal closePlayerWindow()
    signal skipToPlayList()

    function onEntryClicked() {
        fakeCallLog.record("MusicLogicHandler", "onEntryClicked", [])
    }

    // The logic calls `openPlayer` once the player may be opened; white noise
    // is off in the sample room, so at once.
    function ensureWhiteNoise(openPlayer) {
        fakeCallLog.record("MusicLogicHandler", "ensureWhiteNoise", [openPlayer])
        if (typeof openPlayer === "function")
            openPlayer()
    }

    function lists() {
        return [likeList, playList, playHotList, libraryHotList, searchList]
    }

    function findRow(model, musicId) {
        for (var i = 0; i < model.count; ++i) {
            if (model.get(i).musicId === musicId)
                return i
        }
        return -1
    }

    function findSong(musicId) {
        var all = lists()
        for (var i = 0; i < all.length; ++i) {
            var row = findRow(all[i], musicId)
            if (row >= 0)
                return all[i].get(row)
        }
        return null
    }

    function setRole(musicId, role, value) {
        var all = lists()
        for (var i = 0; i < all.length; ++i) {
            var row = findRow(all[i], musicId)
            if (row >= 0)
                all[i].setProperty(row, role, value)
        }
    }

    function markPlaying() {
        var all = lists()
        for (var i = 0; i < all.length; ++i) {
            for (var r = 0; r < all[i].count; ++r)
                all[i].setProperty(r, "musicPlaying", musicState === 1 && all[i].get(r).musicId === currentMusicId)
        }
    }

    function start(musicId) {
        var song = findSong(musicId)
        if (!song)
            return
        currentMusicId = musicId
        currentMusicName = song.musicName
        var parts = song.singerAlbum.split(" - ")
        currentMusicSinger = parts[0]
        position = 0
        duration = 200000
        playing = true
        musicState = 1
        markPlaying()
    }

    function play(isStorage, fromLiked, musicId) {
        fakeCallLog.record("MusicLogicHandler", "play", [isStorage, fromLiked, musicId])
        start(musicId)
    }

    function pause() {
        fakeCallLog.record("MusicLogicHandler", "pause", [])
        if (musicState === 1)
            musicState = 2
        markPlaying()
    }

    function resume() {
        fakeCallLog.record("MusicLogicHandler", "resume", [])
        if (musicState === 2)
            musicState = 1
        markPlaying()
    }

    function playAll(fromLiked) {
        fakeCallLog.record("MusicLogicHandler", "playAll", [fromLiked])
        var model = fromLiked ? likeList : playList
        if (model.count > 0)
            start(model.get(0).musicId)
    }

    function switchPlayMode() {
        fakeCallLog.record("MusicLogicHandler", "switchPlayMode", [])
        playMode = (playMode + 1) % 3
    }

    function step(delta) {
        var row = findRow(playList, currentMusicId)
        if (playList.count > 0)
            start(playList.get((row + delta + playList.count) % playList.count).musicId)
    }

    function playLastMusic() {
        fakeCallLog.record("MusicLogicHandler", "playLastMusic", [])
        step(-1)
    }

    function playNextMusic() {
        fakeCallLog.record("MusicLogicHandler", "playNextMusic", [])
        step(1)
    }

    function seek(milliseconds) {
        fakeCallLog.record("MusicLogicHandler", "seek", [milliseconds])
    }

    function close() {
        fakeCallLog.record("MusicLogicHandler", "close", [])
        musicState = 0
        playing = false
        currentMusicId = ""
        currentMusicName = ""
        currentMusicSinger = ""
        position = 0
        duration = 0
        markPlaying()
    }

    function setMusicLike(musicId, like) {
        fakeCallLog.record("MusicLogicHandler", "setMusicLike", [musicId, like])
        var row = findRow(likeList, musicId)
        if (!like && row >= 0) {
            likeList.remove(row)
        } else if (like && row < 0) {
            var song = findSong(musicId)
            if (song)
                likeList.append({ "musicId": musicId, "musicName": song.musicName, "singerAlbum": song.singerAlbum,
                                  "musicPlaying": song.musicPlaying, "isLike": true, "collected": song.collected })
        }
        setRole(musicId, "isLike", like)
    }

    function setMusicCollected(musicId, collected) {
        fakeCallLog.record("MusicLogicHandler", "setMusicCollected", [musicId, collected])
        var row = findRow(playList, musicId)
        if (!collected && row >= 0) {
            playList.remove(row)
        } else if (collected && row < 0) {
            var song = findSong(musicId)
            if (song)
                playList.append({ "musicId": musicId, "musicName": song.musicName, "singerAlbum": song.singerAlbum,
                                  "musicPlaying": song.musicPlaying, "isLike": song.isLike, "collected": true })
        }
        setRole(musicId, "collected", collected)
    }

    function requestSearchMusic(text) {
        fakeCallLog.record("MusicLogicHandler", "requestSearchMusic", [text])
        searchList.clear()
        for (var i = 0; i < libraryHotList.count; ++i) {
            var song = libraryHotList.get(i)
            if (text !== "" && (song.musicName.indexOf(text) >= 0 || song.singerAlbum.indexOf(text) >= 0))
                searchList.append({ "musicId": song.musicId, "musicName": song.musicName, "singerAlbum": song.singerAlbum,
                                    "musicPlaying": song.musicPlaying, "isLike": song.isLike, "collected": song.collected })
        }
    }

    function onShowLyricClicked(checked) {
        fakeCallLog.record("MusicLogicHandler", "onShowLyricClicked", [checked])
        showLyric = checked
    }
}
