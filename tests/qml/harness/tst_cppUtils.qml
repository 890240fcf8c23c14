import QtQuick 2.12
import QtTest 1.12

// The host's file utility: downloads into the cache and answers once with
// {id, file}; every call is recorded.
TestCase {
    id: testCase
    name: "CppUtils"
    when: windowShown

    property var answers: []

    function collect(result) {
        answers = answers.concat([result])
    }

    function init() {
        answers = []
        fakeCallLog.clear()
        httpStub.reset()
    }

    function waitForAnswers(count) {
        tryVerify(function() { return answers.length >= count }, 5000, count + " answers")
        compare(answers.length, count)
    }

    function waitForRequest(path) {
        tryVerify(function() { return httpStub.requestedPaths.indexOf(path) !== -1 }, 5000, path)
    }

    function test_localCopy_data() {
        return [
            { tag: "text id", id: "file-id" },
            { tag: "number id", id: 42 }
        ]
    }

    function test_localCopy(data) {
        var source = testFiles.writePng("copied.png", 3, 3)
        CppUtils.download(source, collect, data.id)
        compare(answers.length, 0, "the answer comes later")
        waitForAnswers(1)
        compare(answers[0].id, data.id)
        var file = answers[0].file
        compare(file.indexOf("file:///"), 0, file)
        verify(file !== source, "a copy in the cache")
        verify(testFiles.exists(file))
        compare(fakeCallLog.lastArgs("CppUtils", "download"), [source, data.id])
    }

    function test_remoteDownload() {
        var address = httpStub.base + "remote.png?imageView2/0/w/20/h/20"
        CppUtils.download(address, collect, "remote")
        waitForAnswers(1)
        compare(answers[0].id, "remote")
        compare(answers[0].file.indexOf("file:///"), 0)
        verify(/\.png$/.test(answers[0].file), "keeps the address's ending")
        verify(testFiles.exists(answers[0].file))
    }

    function test_suffixNamesTheCopy() {
        CppUtils.download(httpStub.base + "effect", collect, "e", ".apng")
        waitForAnswers(1)
        verify(/\.apng$/.test(answers[0].file), answers[0].file)
        compare(fakeCallLog.lastArgs("CppUtils", "download"), [httpStub.base + "effect", "e", ".apng"])
    }

    function test_suffixCannotLeaveTheCache() {
        CppUtils.download(httpStub.base + "safe.png", collect, "s", "/../../escaped")
        waitForAnswers(1)
        verify(/\.png$/.test(answers[0].file), answers[0].file)
        verify(answers[0].file.indexOf("escaped") === -1)
    }

    function test_sameAddressFetchedOnce() {
        httpStub.holding = true
        var address = httpStub.base + "shared.png"
        CppUtils.download(address, collect, "first")
        CppUtils.download(address, collect, "second")
        waitForRequest("/shared.png")
        httpStub.release()
        waitForAnswers(2)
        compare(answers[0].id, "first")
        compare(answers[1].id, "second")
        compare(answers[0].file, answers[1].file)
        compare(httpStub.requestedPaths.length, 1)
    }

    function test_cachedCopyReused() {
        var address = httpStub.base + "cached.png"
        CppUtils.download(address, collect, 1)
        waitForAnswers(1)
        CppUtils.download(address, collect, 2)
        waitForAnswers(2)
        compare(answers[1].id, 2)
        compare(answers[1].file, answers[0].file)
        compare(httpStub.requestedPaths.length, 1, "no second transfer")
    }

    // A failed fetch gets no answer; a later good one still does.
    function test_failuresGetNoAnswer_data() {
        return [
            { tag: "not found", address: httpStub.base + "missing.png" },
            { tag: "missing local file", address: testFiles.url("absent.png") },
            { tag: "unsupported scheme", address: "ftp://127.0.0.1/x.png" },
            { tag: "empty address", address: "" }
        ]
    }

    function test_failuresGetNoAnswer(data) {
        CppUtils.download(data.address, collect, "failed")
        if (data.address.indexOf(httpStub.base) === 0)
            waitForRequest("/missing.png")
        CppUtils.download(httpStub.base + "after.png", collect, "after")
        waitForAnswers(1)
        compare(answers[0].id, "after")
        compare(fakeCallLog.countOf("CppUtils", "download"), 2, "both calls recorded")
    }

    Rectangle {
        id: board
        objectName: "board"
        width: 40
        height: 40
    }

    function test_setCursorRecorded() {
        CppUtils.setCursor(testFiles.writePng("pen.png", 6, 5), board)
        var args = fakeCallLog.lastArgs("CppUtils", "setCursor")
        compare(args[0].width, 6)
        compare(args[0].height, 5)
        compare(args[1], "board")
    }
}
