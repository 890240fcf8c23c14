import QtQml 2.12

// The buyer's complaint or appeal about one order (the buyer's order
// window's pages 3 and 4). What the outside logic keeps of the form's edits
// is its answer table's (complaintAndAppealModelAnswers.qml).
QtObject {
    property string title: "投诉处理中"
    property string subTitle: "平台将在3个工作日内处理你的投诉"
    property string avaimg: "qrc:/host/sample/user_fawn.png"
    property string gName: "小鹿乱撞"
    property int gCount: 2
    property int price: 120
    property string orderId: "BO2026120102"
    property string curReasonText: "陪玩未按约定时间上线"
    property var reasonList: ["陪玩未按约定时间上线", "陪玩消极服务", "陪玩言语辱骂", "实际水平与资料不符", "其他"]
    property int curReasonIndex: 0
    property string curRemark: "约好晚上八点开黑，等了一个小时都没有上线。"
    property var imgList: ["qrc:/host/sample/room_game.png", "", ""]
    property string curHandleRemark: ""

    function onCopy() {
        fakeCallLog.record("complaintAndAppealModel", "onCopy", [])
    }

    function onCurReasonChanged(text) {
        fakeCallLog.record("complaintAndAppealModel", "onCurReasonChanged", [text])
    }

    function onCurRemarkChanged(text) {
        fakeCallLog.record("complaintAndAppealModel", "onCurRemarkChanged", [text])
    }

    // The demo has no file dialog: a free slot takes a sample picture, a
    // filled one gives its picture up.
    function imageClick(slot) {
        fakeCallLog.record("complaintAndAppealModel", "imageClick", [slot])
        var list = imgList.slice()
        var n = Number(slot)
        list[n] = list[n] === "" ? "qrc:/host/sample/room_radio.png" : ""
        imgList = list
    }

    function onComplain() {
        fakeCallLog.record("complaintAndAppealModel", "onComplain", [])
    }

    function onAppeal() {
        fakeCallLog.record("complaintAndAppealModel", "onAppeal", [])
    }
}
