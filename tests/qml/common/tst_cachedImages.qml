import QtQuick 2.12
import QtTest 1.12

// The cached image controls: which address goes to the download service, and
// which answer becomes the shown picture.
TestCase {
    id: testCase
    name: "CachedImages"
    when: windowShown
    width: 400
    height: 300

    function create(doc, properties) {
        var component = Qt.createComponent("qrc:/qml/Common/" + doc + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var object = createTemporaryObject(component, testCase, properties || {})
        verify(object !== null, doc)
        return object
    }

    function downloads() {
        return fakeCallLog.callsOf("CppUtils", "download")
    }

    // Waits until every answer the stub has sent for `part` was delivered: a
    // second control asking for the same address is answered together with
    // (and after) the first one.
    function waitForAnswer(address) {
        var probe = create("CommonImage", { imageCrop: false })
        probe.cacheSource = address
        tryCompare(probe, "status", Image.Ready)
    }

    function waitForRequest(name) {
        tryVerify(function() {
            return httpStub.requestedPaths.some(function(path) { return path.indexOf("/" + name) === 0 })
        }, 5000, name)
    }

    function init() {
        fakeCallLog.clear()
        httpStub.reset()
    }

    function test_cropQuery_data() {
        var base = httpStub.base
        return [
            { tag: "address without query", address: base + "a.png", width: 30, height: 20,
              expected: base + "a.png?imageView2/0/w/60/h/40" },
            { tag: "query replaced", address: base + "a.png?x=1&y=2", width: 30, height: 20,
              expected: base + "a.png?imageView2/0/w/60/h/40" },
            { tag: "cut at the first question mark", address: base + "a.png?x=1?y=2", width: 5, height: 5,
              expected: base + "a.png?imageView2/0/w/10/h/10" },
            { tag: "fractional sizes rounded", address: base + "b.png", width: 10.3, height: 10.25,
              expected: base + "b.png?imageView2/0/w/21/h/21" },
            { tag: "fraction rounded down", address: base + "b.png", width: 7.2, height: 0.1,
              expected: base + "b.png?imageView2/0/w/14/h/0" },
            { tag: "size still 0", address: base + "c.png?v=3", width: 0, height: 0,
              expected: base + "c.png?imageView2/0/w/0/h/0" }
        ]
    }

    function test_cropQuery(data) {
        var image = create("CommonImage", { width: data.width, height: data.height })
        image.cacheSource = data.address
        compare(downloads().length, 1)
        var args = fakeCallLog.lastArgs("CppUtils", "download")
        compare(args[0], data.expected)
        compare(args[1], data.address, "the id is the cacheSource value")
        compare(args.length, 2, "no suffix from a still image")
    }

    function test_addressKeptWithoutCrop_data() {
        var base = httpStub.base
        return [
            { tag: "image, crop off", doc: "CommonImage", properties: { imageCrop: false }, args: 2 },
            { tag: "border image", doc: "CommonBorderImage", properties: {}, args: 2 },
            { tag: "animated image by default", doc: "CommonAnimateImage", properties: {}, args: 3 }
        ]
    }

    function test_addressKeptWithoutCrop(data) {
        var address = httpStub.base + "d.png?token=7"
        var properties = data.properties
        properties.width = 50
        properties.height = 50
        var image = create(data.doc, properties)
        image.cacheSource = address
        var args = fakeCallLog.lastArgs("CppUtils", "download")
        compare(args[0], address)
        compare(args[1], address)
        compare(args.length, data.args)
    }

    function test_animatedImagePassesSuffix() {
        var image = create("CommonAnimateImage", { suffix: ".apng" })
        image.cacheSource = httpStub.base + "effect.apng"
        compare(fakeCallLog.lastArgs("CppUtils", "download"), [httpStub.base + "effect.apng",
                                                              httpStub.base + "effect.apng", ".apng"])
    }

    function test_localPicturesShownDirectly_data() {
        var file = testFiles.writePng("local.png", 4, 4)
        var rows = []
        var docs = ["CommonImage", "CommonAnimateImage", "CommonBorderImage"]
        for (var i = 0; i < docs.length; ++i) {
            rows.push({ tag: docs[i] + " file, crop on", doc: docs[i], value: file, crop: true })
            rows.push({ tag: docs[i] + " file, crop off", doc: docs[i], value: file, crop: false })
            rows.push({ tag: docs[i] + " qrc", doc: docs[i], value: "qrc:/resource/common/none.png", crop: true })
        }
        return rows
    }

    function test_localPicturesShownDirectly(data) {
        var properties = { width: 20, height: 20 }
        if (data.doc !== "CommonBorderImage")
            properties.imageCrop = data.crop
        var image = create(data.doc, properties)
        image.cacheSource = data.value
        compare(downloads().length, 0)
        compare(String(image.source), data.value)
    }

    function test_emptyValueClearsPicture() {
        var image = create("CommonImage", { cacheSource: testFiles.writePng("shown.png", 4, 4) })
        tryCompare(image, "status", Image.Ready)
        image.cacheSource = ""
        compare(String(image.source), "")
        compare(downloads().length, 0)
    }

    function test_answerBecomesSource() {
        var image = create("CommonImage", { width: 10, height: 10 })
        image.cacheSource = httpStub.base + "avatar.png"
        tryCompare(image, "status", Image.Ready)
        var shown = String(image.source)
        compare(shown.indexOf("file:///"), 0, shown)
        verify(testFiles.exists(shown))
        compare(image.sourceSize.width, 4)
    }

    function test_keepsPreviousPictureUntilAnswer() {
        var first = testFiles.writePng("first.png", 4, 4)
        var image = create("CommonImage", { cacheSource: first })
        httpStub.holding = true
        image.cacheSource = httpStub.base + "later.png"
        waitForRequest("later.png")
        compare(String(image.source), first)
        httpStub.release("later.png")
        tryVerify(function() { return String(image.source) !== first })
    }

    function test_staleAnswerDropped() {
        var image = create("CommonImage", { imageCrop: false })
        httpStub.holding = true
        var older = httpStub.base + "older.png"
        var newer = httpStub.base + "newer.png"
        image.cacheSource = older
        image.cacheSource = newer
        waitForRequest("older.png")
        waitForRequest("newer.png")
        httpStub.release("newer")
        tryCompare(image, "status", Image.Ready)
        var shown = String(image.source)

        httpStub.release("older")
        httpStub.holding = false
        waitForAnswer(older)
        compare(String(image.source), shown, "the answer for the earlier value is dropped")
        compare(image.cacheSource, newer)
    }

    function test_laterAnswerForCurrentValueShown() {
        // A, B, then A again: B's answer arrives while A is current and is dropped.
        var image = create("CommonImage", { imageCrop: false })
        httpStub.holding = true
        var a = httpStub.base + "a.png"
        var b = httpStub.base + "b.png"
        image.cacheSource = a
        image.cacheSource = b
        image.cacheSource = a
        waitForRequest("a.png")
        waitForRequest("b.png")
        httpStub.release("b.png")
        httpStub.holding = false
        waitForAnswer(b)
        compare(String(image.source), "")
        httpStub.release("a.png")
        tryCompare(image, "status", Image.Ready)
        compare(image.cacheSource, a)
    }

    function test_emptyBeforeAnswerDropsIt() {
        var image = create("CommonImage", { imageCrop: false })
        httpStub.holding = true
        var address = httpStub.base + "gone.png"
        image.cacheSource = address
        waitForRequest("gone.png")
        image.cacheSource = ""
        httpStub.release("gone.png")
        httpStub.holding = false
        waitForAnswer(address)
        compare(String(image.source), "")
    }

    function test_failedLoadChangesNothing() {
        var missing = testFiles.url("missing.png")
        var image = create("CommonImage", { cacheSource: missing })
        tryCompare(image, "status", Image.Error)
        compare(String(image.source), missing)
        compare(image.cacheSource, missing)
    }

    function test_fixedSettings_data() {
        return [
            { tag: "image", doc: "CommonImage", antialiasing: true, crop: true },
            { tag: "animated image", doc: "CommonAnimateImage", antialiasing: true, crop: false },
            { tag: "border image", doc: "CommonBorderImage", antialiasing: false }
        ]
    }

    function test_fixedSettings(data) {
        var image = create(data.doc)
        compare(image.cache, false)
        compare(image.asynchronous, true)
        compare(image.cacheSource, "")
        if (data.antialiasing)
            compare(image.antialiasing, true)
        if (data.crop !== undefined)
            compare(image.imageCrop, data.crop)
    }
}
