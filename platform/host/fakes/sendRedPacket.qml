import QtQml 2.12
import QtQml.Models 2.12

// Sending a red packet. The window writes every edit here; this logic checks
// the limits and says whether the packet may be sent.
QtObject {
    id: packet

    // Pop-up flag: the view is loaded while it is true.
    property bool visible: false

    // Written by the window.
    property string diamond: ""
    property string count: ""
    property string title: ""
    property bool isWorld: false
    property bool isFollow: false

    // Read by the window.
    property string defalutTitle: qsTr("恭喜发财，大吉大利")
    property bool canWorld: Number(diamond) >= 100000
    property bool canFollow: true
    // The user's diamonds must cover the packet.
    property bool canSend: Number(diamond) >= 1000 && Number(count) >= 1 && Number(count) <= 100
                           && Number(count) <= Number(diamond) && Number(diamond) <= hostWallet.diamonds
    property string hostName: "小鹿"
    // The user's one diamond balance (noble diamonds are a balance apart).
    property string normalDiamond: String(hostWallet.diamonds)
    property string nobleDiamond: "3000"

    // Start-time choices (one is selected at a time: answers/sendRedPacketConfigAnswers.qml).
    property ListModel config: ListModel {
        function setChecked(index, checked) {
            fakeCallLog.record("sendRedPacket.config", "setChecked", [index, checked])
        }

        ListElement { desc: "立即开抢"; select: true }
        ListElement { desc: "1分钟后"; select: false }
        ListElement { desc: "3分钟后"; select: false }
    }

    function onDiamondEditingFinished() {
        fakeCallLog.record("sendRedPacket", "onDiamondEditingFinished", [])
    }

    function onCountEditingFinished() {
        fakeCallLog.record("sendRedPacket", "onCountEditingFinished", [])
    }

    function jumpDepositPage() {
        fakeCallLog.record("sendRedPacket", "jumpDepositPage", [])
    }

    function requestSendPacket() {
        fakeCallLog.record("sendRedPacket", "requestSendPacket", [])
    }
}
