import QtQuick 2.12

// The room music player: its song lists, the playing song and the operations
// the player views call. The operations only record; the host's table
// MusicLogicHandlerAnswers plays along as the real logic would.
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

    function play(isStorage, fromLiked, musicId) {
        fakeCallLog.record("MusicLogicHandler", "play", [isStorage, fromLiked, musicId])
    }

    function pause() {
        fakeCallLog.record("MusicLogicHandler", "pause", [])
    }

    function resume() {
        fakeCallLog.record("MusicLogicHandler", "resume", [])
    }

    function playAll(fromLiked) {
        fakeCallLog.record("MusicLogicHandler", "playAll", [fromLiked])
    }

    function switchPlayMode() {
        fakeCallLog.record("MusicLogicHandler", "switchPlayMode", [])
    }

    function playLastMusic() {
        fakeCallLog.record("MusicLogicHandler", "playLastMusic", [])
    }

    function playNextMusic() {
        fakeCallLog.record("MusicLogicHandler", "playNextMusic", [])
    }

    function seek(milliseconds) {
        fakeCallLog.record("MusicLogicHandler", "seek", [milliseconds])
    }

    function close() {
        fakeCallLog.record("MusicLogicHandler", "close", [])
    }

    function setMusicLike(musicId, like) {
        fakeCallLog.record("MusicLogicHandler", "setMusicLike", [musicId, like])
    }

    function setMusicCollected(musicId, collected) {
        fakeCallLog.record("MusicLogicHandler", "setMusicCollected", [musicId, collected])
    }

    function requestSearchMusic(text) {
        fakeCallLog.record("MusicLogicHandler", "requestSearchMusic", [text])
    }

    function onShowLyricClicked(checked) {
        fakeCallLog.record("MusicLogicHandler", "onShowLyricClicked", [checked])
    }
}
