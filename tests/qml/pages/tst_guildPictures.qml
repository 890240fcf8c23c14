import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/SystemSetting"

// The guild window's logo and an invitation's guild picture come through the
// download service (never loaded from the network by the image element); the
// logo asks for a copy resized to twice its 133 px.
TestCase {
    id: testCase

    name: "GuildPictures"
    when: windowShown

    Component { id: guildWindow; MyGuildView {} }
    Component { id: invitationRow; GuildItem { width: 400; height: 94 } }

    readonly property string remote: httpStub.base + "guild/logo.png?v=2"

    function init() {
        fakeCallLog.clear()
        httpStub.reset()
    }

    function cleanup() {
        myGuildModel.guildLogo = "qrc:/host/sample/noble_icon.png"
    }

    function child(item, name) {
        var found = findChild(item, name)
        if (found === null && item.contentItem)
            found = findChild(item.contentItem, name)
        verify(found !== null, name)
        return found
    }

    function test_pictures_data() {
        return [
            { tag: "guild logo", window: true, name: "logo",
              address: httpStub.base + "guild/logo.png?imageView2/0/w/266/h/266" },
            { tag: "invitation picture", window: false, name: "guildPicture",
              address: httpStub.base + "guild/logo.png?imageView2/0/w/72/h/72" }
        ]
    }

    function test_pictures(data) {
        var holder
        if (data.window) {
            myGuildModel.guildLogo = remote
            holder = createTemporaryObject(guildWindow, testCase)
        } else {
            holder = createTemporaryObject(invitationRow, testCase.parent, { unionImgStr: remote })
        }
        var picture = child(holder, data.name)
        compare(picture.cacheSource, remote)
        verify(String(picture.source).indexOf("http") !== 0, "not loaded from the network")
        compare(fakeCallLog.lastArgs("CppUtils", "download").slice(0, 2), [data.address, remote])
        compare([picture.width, picture.height], data.window ? [133, 133] : [36, 36])
    }
}
