import QtQml 2.12

// The finished guard mission.
QtObject {
    // Pop-up flag: the view is loaded while it is true.
    property bool visible: false
    // Rich text written by the service.
    property string desc: qsTr("今日守护任务已完成，守护值<font color=\"#FF16AEF0\">+20</font>")
}
