import QtQml 2.12

// The buyer's order window: which page shows, the order tabs and every
// action of the pages. Turning a page sets its title and the back arrow.
QtObject {
    id: root

    // 0 home, 1 playmates, 2 write an order, 3 complaint detail, 4 complaint form, 5 no orders.
    property int pageNo: 0
    property string title: qsTr("我的订单")
    property bool canReturn: false
    // The first-use guide over the window; the write-order page's price tip.
    property bool step1: true
    property bool step2: true
    // 0 all, 1 in progress, 2 accepted, 3 cancelled.
    property int curTabNo: 0
    // Pages 3 and 4 deal with a complaint (true) or an appeal (false).
    property bool isComplaint: true

    signal sigWindowClose()
    // A click happened in the window: rows close their menus.
    signal sigWindowClick()

    function turnTo(page, pageTitle) {
        pageNo = page
        title = pageTitle
        canReturn = page !== 0 && page !== 5
    }

    function turn_normal_page() {
        fakeCallLog.record("BossOrderRecordModel", "turn_normal_page", [])
        turnTo(0, qsTr("我的订单"))
    }

    function openVelthra() {
        fakeCallLog.record("BossOrderRecordModel", "openVelthra", [])
    }

    function onStep1Disappear() {
        fakeCallLog.record("BossOrderRecordModel", "onStep1Disappear", [])
        step1 = false
    }

    function onStep2Disappear() {
        fakeCallLog.record("BossOrderRecordModel", "onStep2Disappear", [])
        // Answers a moment later, as a model saving the setting would: the
        // page must not wait for it to hide the tip.
        Qt.callLater(function() { root.step2 = false })
    }

    function turn_playmate_page() {
        fakeCallLog.record("BossOrderRecordModel", "turn_playmate_page", [])
        turnTo(1, qsTr("往期玩伴"))
    }

    function getXdList(tab) {
        fakeCallLog.record("BossOrderRecordModel", "getXdList", [tab])
        curTabNo = tab
        orderListModel.loadTab(tab)
    }

    function getXdListMore() {
        fakeCallLog.record("BossOrderRecordModel", "getXdListMore", [])
    }

    function sendClickEvent() {
        fakeCallLog.record("BossOrderRecordModel", "sendClickEvent", [])
        sigWindowClick()
    }

    // The detail buttons open page 3 on the complaint or on the appeal.
    function btnClicked(text, orderId, complaintId, appealId) {
        fakeCallLog.record("BossOrderRecordModel", "btnClicked", [text, orderId, complaintId, appealId])
        if (text === "查看投诉" || text === "查看申诉") {
            isComplaint = text === "查看投诉"
            turnTo(3, isComplaint ? qsTr("投诉详情") : qsTr("申诉详情"))
        }
    }

    function cancelRepurchase(orderId) {
        fakeCallLog.record("BossOrderRecordModel", "cancelRepurchase", [orderId])
    }

    // uid, and optionally whether the chat is from the write-order page's link.
    function openChat(uid, flag) {
        fakeCallLog.record("BossOrderRecordModel", "openChat", Array.prototype.slice.call(arguments))
    }

    function turn_writeorder_page(uid, orderId, fromPlaymate, index) {
        fakeCallLog.record("BossOrderRecordModel", "turn_writeorder_page", [uid, orderId, fromPlaymate, index])
        turnTo(2, qsTr("再次下单"))
    }

    // From an order row (fromRecord false) the form of a new complaint;
    // from the detail page (true, with isComplaint) the form to change the
    // complaint or appeal filed.
    function turn_wComplaint_page(orderId, fromRecord, complaint) {
        fakeCallLog.record("BossOrderRecordModel", "turn_wComplaint_page", Array.prototype.slice.call(arguments))
        isComplaint = complaint !== undefined ? complaint : true
        turnTo(4, isComplaint ? qsTr("投诉") : qsTr("申诉"))
    }

    function openChatRoom() {
        fakeCallLog.record("BossOrderRecordModel", "openChatRoom", [])
    }
}
