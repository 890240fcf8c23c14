import QtQml 2.12

// The room music player as the music logic plays the sample songs: a song
// plays, pauses and resumes, play-all and the previous and next buttons go
// through the lists, likes and the play list change both lists, the library
// search finds the library's songs, and the lyrics show on request. While a
// song plays its position runs (the lyrics' current line with it); at its
// end the play mode picks the next song: in order, the same again, or any.
QtObject {
    id: table

    // One tick of the position, in milliseconds (tests make it short), and
    // how far the song goes on in one tick.
    property int _tickMs: 1000
    property int _stepMs: 1000

    // Each song's lyric lines; the lyrics shown are the playing song's.
    property var _lyrics: ({
        "m1": ["故事的小黄花", "从出生那年就飘着", "童年的荡秋千", "随记忆一直晃到现在"],
        "m2": ["窗外的夜色慢慢沉下来", "街灯一盏一盏亮起", "琴声从楼上轻轻落下", "像一封没寄出的信"],
        "m3": ["背上行囊走过很远的路", "风吹过山也吹过我", "回头看来时的脚印", "都成了平凡的样子"],
        "m4": ["稻田在风里轻轻摇晃", "蝉声把夏天拉得很长", "回家的小路弯弯", "炊烟升起在村口"]
    })

    property Timer _clock: Timer {
        interval: table._tickMs
        repeat: true
        running: MusicLogicHandler.musicState === 1 && MusicLogicHandler.duration > 0
        onTriggered: table._tick()
    }

    function _tick() {
        var position = Math.min(MusicLogicHandler.duration, MusicLogicHandler.position + _stepMs)
        MusicLogicHandler.position = position
        var lines = MusicLogicHandler.lyricModel.count
        if (lines > 0)
            MusicLogicHandler.currentLyricIndex = Math.min(lines - 1, Math.floor(position * lines / MusicLogicHandler.duration))
        if (position < MusicLogicHandler.duration)
            return
        if (MusicLogicHandler.playMode === 1) {
            _start(MusicLogicHandler.currentMusicId)
        } else if (MusicLogicHandler.playMode === 2 && MusicLogicHandler.playList.count > 0) {
            _start(MusicLogicHandler.playList.get(Math.floor(Math.random() * MusicLogicHandler.playList.count)).musicId)
        } else {
            _step(1)
        }
    }

    function _lists() {
        return [MusicLogicHandler.likeList, MusicLogicHandler.playList, MusicLogicHandler.playHotList, MusicLogicHandler.libraryHotList, MusicLogicHandler.searchList]
    }

    function _findRow(model, musicId) {
        for (var i = 0; i < model.count; ++i) {
            if (model.get(i).musicId === musicId)
                return i
        }
        return -1
    }

    function _findSong(musicId) {
        var all = _lists()
        for (var i = 0; i < all.length; ++i) {
            var row = _findRow(all[i], musicId)
            if (row >= 0)
                return all[i].get(row)
        }
        return null
    }

    function _setRole(musicId, role, value) {
        var all = _lists()
        for (var i = 0; i < all.length; ++i) {
            var row = _findRow(all[i], musicId)
            if (row >= 0)
                all[i].setProperty(row, role, value)
        }
    }

    function _markPlaying() {
        var all = _lists()
        for (var i = 0; i < all.length; ++i) {
            for (var r = 0; r < all[i].count; ++r)
                all[i].setProperty(r, "musicPlaying", MusicLogicHandler.musicState === 1 && all[i].get(r).musicId === MusicLogicHandler.currentMusicId)
        }
    }

    function _start(musicId) {
        var song = _findSong(musicId)
        if (!song)
            return
        MusicLogicHandler.currentMusicId = musicId
        MusicLogicHandler.currentMusicName = song.musicName
        var parts = song.singerAlbum.split(" - ")
        MusicLogicHandler.currentMusicSinger = parts[0]
        MusicLogicHandler.position = 0
        MusicLogicHandler.currentLyricIndex = 0
        MusicLogicHandler.lyricModel.clear()
        var lines = _lyrics[musicId] || []
        for (var i = 0; i < lines.length; ++i)
            MusicLogicHandler.lyricModel.append({ "Content": lines[i] })
        MusicLogicHandler.duration = 200000
        MusicLogicHandler.playing = true
        MusicLogicHandler.musicState = 1
        _markPlaying()
    }

    function play(isStorage, fromLiked, musicId) {
        _start(musicId)
    }

    function pause() {
        if (MusicLogicHandler.musicState === 1)
            MusicLogicHandler.musicState = 2
        _markPlaying()
    }

    function resume() {
        if (MusicLogicHandler.musicState === 2)
            MusicLogicHandler.musicState = 1
        _markPlaying()
    }

    function playAll(fromLiked) {
        var model = fromLiked ? MusicLogicHandler.likeList : MusicLogicHandler.playList
        if (model.count > 0)
            _start(model.get(0).musicId)
    }

    function switchPlayMode() {
        MusicLogicHandler.playMode = (MusicLogicHandler.playMode + 1) % 3
    }

    function _step(delta) {
        var row = _findRow(MusicLogicHandler.playList, MusicLogicHandler.currentMusicId)
        if (MusicLogicHandler.playList.count > 0)
            _start(MusicLogicHandler.playList.get((row + delta + MusicLogicHandler.playList.count) % MusicLogicHandler.playList.count).musicId)
    }

    function playLastMusic() {
        _step(-1)
    }

    function playNextMusic() {
        _step(1)
    }

    function seek(milliseconds) {
        MusicLogicHandler.position = milliseconds
    }

    function close() {
        MusicLogicHandler.musicState = 0
        MusicLogicHandler.playing = false
        MusicLogicHandler.currentMusicId = ""
        MusicLogicHandler.currentMusicName = ""
        MusicLogicHandler.currentMusicSinger = ""
        MusicLogicHandler.position = 0
        MusicLogicHandler.duration = 0
        _markPlaying()
    }

    function setMusicLike(musicId, like) {
        var row = _findRow(MusicLogicHandler.likeList, musicId)
        if (!like && row >= 0) {
            MusicLogicHandler.likeList.remove(row)
        } else if (like && row < 0) {
            var song = _findSong(musicId)
            if (song)
                MusicLogicHandler.likeList.append({ "musicId": musicId, "musicName": song.musicName, "singerAlbum": song.singerAlbum,
                                  "musicPlaying": song.musicPlaying, "isLike": true, "collected": song.collected })
        }
        _setRole(musicId, "isLike", like)
    }

    function setMusicCollected(musicId, collected) {
        var row = _findRow(MusicLogicHandler.playList, musicId)
        if (!collected && row >= 0) {
            MusicLogicHandler.playList.remove(row)
        } else if (collected && row < 0) {
            var song = _findSong(musicId)
            if (song)
                MusicLogicHandler.playList.append({ "musicId": musicId, "musicName": song.musicName, "singerAlbum": song.singerAlbum,
                                  "musicPlaying": song.musicPlaying, "isLike": song.isLike, "collected": true })
        }
        _setRole(musicId, "collected", collected)
    }

    function requestSearchMusic(text) {
        MusicLogicHandler.searchList.clear()
        for (var i = 0; i < MusicLogicHandler.libraryHotList.count; ++i) {
            var song = MusicLogicHandler.libraryHotList.get(i)
            if (text !== "" && (song.musicName.indexOf(text) >= 0 || song.singerAlbum.indexOf(text) >= 0))
                MusicLogicHandler.searchList.append({ "musicId": song.musicId, "musicName": song.musicName, "singerAlbum": song.singerAlbum,
                                    "musicPlaying": song.musicPlaying, "isLike": song.isLike, "collected": song.collected })
        }
    }

    function onShowLyricClicked(checked) {
        MusicLogicHandler.showLyric = checked
    }
}
