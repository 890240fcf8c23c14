import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../../Common"

// The order form of plain dispatch rooms: category, sex, coin price range,
// remark and boss, and "开始派单". Everything typed goes to `PushOrderQmlModel`
// as typed; the model validates and publishes.
Item {
    id: root

    // The sex to publish with (2 all, 0 female, 1 male), or -1 when none is checked.
    function chosenSex() {
        if (sexAll.checked)
            return 2
        if (sexFemale.checked)
            return 0
        if (sexMale.checked)
            return 1
        return -1
    }

    function syncSex() {
        sexAll.checked = OrderDataTransfer.sexId === "2"
        sexFemale.checked = OrderDataTransfer.sexId === "0"
        sexMale.checked = OrderDataTransfer.sexId === "1"
    }

    function categoryChecked(catid, catName) {
        if (catid === "all") {
            allCategoryView.showAndActive()
            return
        }
        PushOrderQmlModel.onCategoryChanged(catid, catName)
    }

    Component.onCompleted: syncSex()

    // The model resets sex and remark through these; the fields' own
    // bindings are gone once the user has typed or clicked.
    Connections {
        target: OrderDataTransfer
        function onSexIdChanged() {
            root.syncSex()
        }
        function onCurRemarkChanged() {
            remarkField.text = OrderDataTransfer.curRemark
        }
    }

    Connections {
        target: PushOrderQmlModel
        function onSigClearPriceRange() {
            coinLowField.text = ""
            coinHighField.text = ""
        }
    }

    ButtonGroup {
        id: categoryGroup
    }

    ButtonGroup {
        id: sexGroup
    }

    Flickable {
        id: scroller
        objectName: "formScroll"

        width: parent.width
        height: 516
        clip: true
        contentWidth: width
        contentHeight: form.height + 16
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            objectName: "formScrollBar"
            width: 6
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            contentItem: Rectangle {
                implicitWidth: 6
                radius: 3
                color: "#1AFFFFFF"
            }
        }

        Column {
            id: form

            x: 24
            topPadding: 16
            spacing: 16

            Column {
                spacing: 6

                PlainText {
                    text: qsTr("品类")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                GridView {
                    id: categoryGrid
                    objectName: "categoryGrid"

                    width: mainWindow.width - 40
                    height: 68
                    cellWidth: 90
                    cellHeight: 40
                    interactive: false
                    clip: false
                    model: categoryModel

                    delegate: OrderSignalButton {
                        objectName: "category_" + model.catid

                        strName: model.catName
                        checkid: model.catid
                        btnChecked: index === 0
                        ButtonGroup.group: categoryGroup
                        onCheckedChanged: {
                            if (checked)
                                root.categoryChecked(model.catid, model.catName)
                        }
                    }
                }
            }

            Column {
                spacing: 6

                PlainText {
                    text: qsTr("性别")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                Row {
                    spacing: 8

                    OrderSignalButton {
                        id: sexAll
                        objectName: "sexAll"

                        strName: qsTr("全部")
                        checkid: "2"
                        ButtonGroup.group: sexGroup
                        onClicked: PushOrderQmlModel.onSexChanged(checkid)
                    }

                    OrderSignalButton {
                        id: sexFemale
                        objectName: "sexFemale"

                        strName: qsTr("女")
                        checkid: "0"
                        ButtonGroup.group: sexGroup
                        onClicked: PushOrderQmlModel.onSexChanged(checkid)
                    }

                    OrderSignalButton {
                        id: sexMale
                        objectName: "sexMale"

                        strName: qsTr("男")
                        checkid: "1"
                        ButtonGroup.group: sexGroup
                        onClicked: PushOrderQmlModel.onSexChanged(checkid)
                    }
                }
            }

            Column {
                spacing: 6

                PlainText {
                    text: qsTr("价格")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                Row {
                    objectName: "coinRow"

                    spacing: 8

                    TextField {
                        id: coinLowField
                        objectName: "coinLowField"

                        width: 82
                        height: 28
                        padding: 0
                        color: "#E8E8E9"
                        font.pixelSize: 14
                        horizontalAlignment: TextInput.AlignHCenter
                        verticalAlignment: TextInput.AlignVCenter
                        selectByMouse: true
                        placeholderText: qsTr("不限")
                        placeholderTextColor: "#FF747578"
                        maximumLength: 8
                        validator: RegExpValidator { regExp: /[0-9]{0,8}/ }
                        background: Rectangle { color: "#FF333439" }
                        onTextChanged: PushOrderQmlModel.onBeginzvCoinPriceChanged(text)
                    }

                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "-"
                        color: "#FF747578"
                        font.pixelSize: 14
                    }

                    TextField {
                        id: coinHighField
                        objectName: "coinHighField"

                        width: 82
                        height: 28
                        padding: 0
                        color: "#E8E8E9"
                        font.pixelSize: 14
                        horizontalAlignment: TextInput.AlignHCenter
                        verticalAlignment: TextInput.AlignVCenter
                        selectByMouse: true
                        placeholderText: qsTr("不限")
                        placeholderTextColor: "#FF747578"
                        maximumLength: 8
                        validator: RegExpValidator { regExp: /[0-9]{0,8}/ }
                        background: Rectangle { color: "#FF333439" }
                        onTextChanged: PushOrderQmlModel.onEndzvCoinPriceChanged(text)
                    }

                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Zelvani币")
                        color: "#FFE8E8E9"
                        font.pixelSize: 12
                    }
                }

            }

            Column {
                spacing: 6

                PlainText {
                    text: qsTr("备注")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                Rectangle {
                    width: 352
                    height: 56
                    radius: 2
                    color: "#FF333439"

                    TextArea {
                        id: remarkField
                        objectName: "remarkField"

                        // Longer texts, typed or pasted, are cut here.
                        readonly property int maximumLength: 30

                        anchors.fill: parent
                        leftPadding: 12
                        rightPadding: 12
                        topPadding: 8
                        bottomPadding: 8
                        horizontalAlignment: TextEdit.AlignLeft
                        verticalAlignment: TextEdit.AlignTop
                        wrapMode: TextEdit.WrapAnywhere
                        selectByMouse: true
                        selectionColor: "steelblue"
                        color: "#E8E8E9"
                        font.pixelSize: 12
                        focus: true
                        placeholderText: qsTr("请编辑文字输入")
                        placeholderTextColor: "#FF747578"
                        text: OrderDataTransfer.curRemark
                        background: null
                        onTextChanged: {
                            if (length > maximumLength)
                                remove(maximumLength, length)
                            else
                                PushOrderQmlModel.onRemarkChanged(text)
                        }
                    }
                }
            }

            Column {
                spacing: 6

                PlainText {
                    text: qsTr("选择老板")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                Item {
                    width: 352
                    height: 36

                    Row {
                        spacing: 8

                        AnimationAvaItem {
                            width: 36
                            height: 36
                            imageCrop: true
                            avaImageSource: PushOrderQmlModel.BossAva
                        }

                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2

                            PlainText {
                                objectName: "bossNick"
                                text: PushOrderQmlModel.BossNick
                                color: "#FFE8E8E9"
                                font.pixelSize: 14
                            }

                            PlainText {
                                objectName: "bossNumber"
                                text: "ID:" + PushOrderQmlModel.BossHvlNo
                                color: "#80FFFFFF"
                                font.pixelSize: 12
                            }
                        }
                    }

                    TextButton {
                        objectName: "chooseBossButton"

                        width: 88
                        height: 28
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        textStr: qsTr("重新选择")
                        textFont: 12
                        recRadius: 14
                        borderWidth: 0
                        backColorNormal: "#0DFFFFFF"
                        backColorHover: "#33FFFFFF"
                        textColorNormal: "#FFD4D4D5"
                        onClicked: PushOrderQmlModel.openBossView()
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "actionBar"

        y: 516
        width: mainWindow.width
        height: 72
        color: "#FF292A2F"

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                Layout.fillWidth: true
            }

            TextButton {
                objectName: "pushButton"

                Layout.preferredWidth: 96
                Layout.preferredHeight: 32
                horizonTextPadding: 12
                textStr: qsTr("开始派单")
                recRadius: 16
                borderWidth: 0
                backColorNormal: "#FF16AEF0"
                backColorHover: "#FF3EC4FF"
                textColorNormal: "white"
                onClicked: {
                    var sex = root.chosenSex()
                    if (sex !== -1)
                        PushOrderQmlModel.pushOrder(sex)
                }
            }

            Item {
                Layout.fillWidth: true
            }
        }
    }

    AllCategoryView {
        id: allCategoryView
        objectName: "allCategoryView"
    }
}
