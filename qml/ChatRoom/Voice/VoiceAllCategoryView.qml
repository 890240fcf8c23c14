import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// Every category, for a voice order: the host picks one and confirms it. The
// choice stays between openings; the model closes the window once it has
// rearranged the form's categories.
BaseWindow {
    id: mainWindow

    property var chooseId: null
    property var chooseTag: null
    property var chooseBigGod

    function showAndActive() {
        show()
        requestActivate()
        PushVoiceQmlModel.initCategroyWhole()
    }

    width: 400
    height: 394
    color: "#FF292A2F"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint

    Connections {
        target: PushVoiceQmlModel
        function onSigCloseWholeCateView() {
            mainWindow.hide()
        }
    }

    TitleBar {
        id: titleBar

        width: parent.width
        height: 44
        title: qsTr("全部品类")
        titleFont: 14
        titleTextColor: "#FFA2A3A5"
        fontWeight: Font.Normal
        targetWindow: mainWindow

        CommonButton {
            objectName: "closeButton"

            x: parent.width - 36
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: mainWindow.hide()
        }
    }

    Rectangle {
        id: line

        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    // One cell stays checked: checking one unchecks the others, and a click
    // on the checked one leaves it checked.
    ButtonGroup {
        id: cellGroup
    }

    GridView {
        objectName: "wholeCategoryGrid"

        x: 24
        y: line.y + line.height + 19
        width: mainWindow.width - 40
        height: 265
        cellWidth: 90
        cellHeight: 40
        clip: true
        model: wholeCateModel

        delegate: OrderSignalButton {
            objectName: "wholeCategory_" + model.catid

            bWidth: 82
            recRadius: 2
            strName: model.catname
            checkid: model.catid
            btnChecked: model.catid === mainWindow.chooseId
            ButtonGroup.group: cellGroup
            onCheckedChanged: {
                if (!checked)
                    return
                mainWindow.chooseId = model.catid
                mainWindow.chooseTag = model.catname
                mainWindow.chooseBigGod = model.biggod
            }
        }
    }

    TextButton {
        objectName: "confirmButton"

        y: line.y + line.height + 293
        width: 104
        height: 32
        anchors.horizontalCenter: parent.horizontalCenter
        textStr: qsTr("确定选择")
        recRadius: 16
        borderWidth: 0
        backColorNormal: "#FF16AEF0"
        backColorHover: "#FF3EC4FF"
        textColorNormal: "white"
        onClicked: {
            if (mainWindow.chooseId && mainWindow.chooseTag)
                PushVoiceQmlModel.onRearrangeCategroy(mainWindow.chooseId, mainWindow.chooseTag,
                                                      mainWindow.chooseBigGod)
        }
    }
}
