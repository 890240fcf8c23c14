import QtQml 2.12

// The dispatch bar.
QtObject {
    // The dispatch-hall buttons show (dispatch rooms only).
    property bool visible: false
    // A dispatch is running.
    property bool isplaying: false
    // Show the order card once the category panel closes.
    property bool afterShow: false

    // The current order.
    property string dispatchname: qsTr("品类：王者荣耀")
    property string dispatchsex: qsTr("性别：不限")
    property string dispatchprice: qsTr("价格：20钻/局")
    property string dispatchmeno: qsTr("备注：钻石段位以上，会打野，语音开黑，态度友好。")

    function requestCurrentDispatch() {
        fakeCallLog.record("DispatchAreaQmlModel", "requestCurrentDispatch", [])
    }
}
