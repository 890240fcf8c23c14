import QtQml 2.12

// What the relation logic does for the tag pair window of either friend
// chooser (`<chooser>.intimateModel`): it loads the pairs of relation names
// and buys the invitation with the user's diamonds, then closes the windows.
QtObject {
    property string calls: "choose(Cp|Intimate)Model\\.intimateModel"
    property QtObject fake: chooseIntimateModel.intimateModel

    // The invitation's price, paid from the user's wallet.
    readonly property int price: 999

    // The pairs the service offers: the sample pairs of cpIntimateListModel.
    property var _pairs: []

    Component.onCompleted: {
        var rows = []
        for (var i = 0; i < cpIntimateListModel.count; ++i) {
            var row = cpIntimateListModel.get(i)
            rows.push({ tagId: row.tagId, tagLName: row.tagLName, tagRName: row.tagRName,
                        tagSameType: row.tagSameType })
        }
        _pairs = rows
    }

    function getTagList() {
        cpIntimateListModel.clear()
        for (var i = 0; i < _pairs.length; ++i)
            cpIntimateListModel.append(_pairs[i])
    }

    function bindIntimate(uid, tagId, leftIndex, rightIndex) {
        if (!hostWallet.pay(price)) {
            hostAnswers.toast(qsTr("钻石余额不足"))
            return
        }
        hostAnswers.toast(qsTr("已支付%1钻石，挚友邀请已发送").arg(price))
        _chooser().intimateModel.sigCloseView()
    }

    function _chooser() {
        return hostAnswers.caller.indexOf("chooseCpModel") === 0 ? chooseCpModel : chooseIntimateModel
    }
}
