import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The voice order form: category, identities, sex, price range, remark and
// boss, and "开始派单". Everything typed goes to `PushVoiceQmlModel` as typed;
// the model validates and publishes.
Item {
    id: root

    // The identity grid's height: one 28-px band for up to four identities,
    // else a share of a band per identity, rounded up to a whole row's worth.
    function identityGridHeight(count) {
        if (count === 0)
            return 0
        if (count <= 4)
            return 28
        return (count / 4 + (count % 4 !== 0 ? 1 : 0)) * 28
    }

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

    function categoryChecked(catid, catName, bigGodCat) {
        if (catid === "all") {
            allCategoryView.showAndActive()
            return
        }
        PushVoiceQmlModel.onCategoryChanged(catid, catName, bigGodCat)
    }

    Component.onCompleted: syncSex()

    // The model resets sex, remark and diamond price through these; the
    // fields' own bindings are gone once the user has typed or clicked.
    Connections {
        target: OrderDataTransfer
        function onSexIdChanged() {
            root.syncSex()
        }
        function onCurLowestPriceChanged() {
            diamondField.text = OrderDataTransfer.curLowestPrice
        }
        function onCurRemarkChanged() {
            remarkField.text = OrderDataTransfer.curRemark
        }
    }

    Connections {
        target: PushVoiceQmlModel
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
                    model: voiceCategoryModel

                    delegate: OrderSignalButton {
                        objectName: "category_" + model.catid

                        strName: model.catName
                        checkid: model.catid
                        bigGod: model.bigGodCat
                        btnChecked: index === 0
                        ButtonGroup.group: categoryGroup
                        // "all" opens its window on every press, even while checked.
                        onPressed: {
                            if (model.catid === "all")
                                allCategoryView.showAndActive()
                        }
                        onCheckedChanged: {
                            if (checked)
                                root.categoryChecked(model.catid, model.catName, model.bigGodCat)
                        }
                    }
                }
            }

            Column {
                objectName: "identityGroup"

                visible: PushVoiceQmlModel.IdentityCount !== 0
                spacing: 6

                PlainText {
                    text: qsTr("品类身份")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                GridView {
                    objectName: "identityGrid"

                    width: mainWindow.width - 40
                    height: root.identityGridHeight(PushVoiceQmlModel.IdentityCount)
                    cellWidth: 90
                    cellHeight: 40
                    interactive: false
                    clip: false
                    model: identityModel

                    delegate: OrderSignalButton {
                        objectName: "identity_" + model.id

                        strName: model.ideyName
                        checkid: model.id
                        bigGod: model.bigGodCat
                        btnChecked: true
                        onCheckedChanged: {
                            if (checked)
                                PushVoiceQmlModel.onIdentifyChanged(model.id, true, model.bigGodCat)
                            else if (PushVoiceQmlModel.onIndextifyLimit(model.id, model.bigGodCat))
                                checked = true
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
                        onClicked: PushVoiceQmlModel.onSexChanged(checkid)
                    }

                    OrderSignalButton {
                        id: sexFemale
                        objectName: "sexFemale"

                        strName: qsTr("女")
                        checkid: "0"
                        ButtonGroup.group: sexGroup
                        onClicked: PushVoiceQmlModel.onSexChanged(checkid)
                    }

                    OrderSignalButton {
                        id: sexMale
                        objectName: "sexMale"

                        strName: qsTr("男")
                        checkid: "1"
                        ButtonGroup.group: sexGroup
                        onClicked: PushVoiceQmlModel.onSexChanged(checkid)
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

                    visible: PushVoiceQmlModel.curCatebigGod === 1 || PushVoiceQmlModel.zvCoinpayIdenty > 0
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
                        onTextChanged: PushVoiceQmlModel.onBeginzvCoinPriceChanged(text)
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
                        onTextChanged: PushVoiceQmlModel.onEndzvCoinPriceChanged(text)
                    }

                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Zelvani币")
                        color: "#FFE8E8E9"
                        font.pixelSize: 12
                    }
                }

                Row {
                    objectName: "diamondRow"

                    visible: PushVoiceQmlModel.diaPayIdenty > 0
                    spacing: 8

                    // Digits only: a text under the lowest price is a price on
                    // its way ("5" before "500") and goes to the model as typed.
                    TextField {
                        id: diamondField
                        objectName: "diamondField"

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
                        text: OrderDataTransfer.curLowestPrice
                        validator: RegExpValidator { regExp: /[0-9]{0,8}/ }
                        background: Rectangle { color: "#FF333439" }
                        onTextChanged: {
                            PushVoiceQmlModel.onBeginDiamondPriceChanged(text)
                            PushVoiceQmlModel.onEndDiamondPriceChanged(text)
                        }
                    }

                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("钻石")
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
                                PushVoiceQmlModel.onRemarkChanged(text)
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
                            avaImageSource: PushVoiceQmlModel.BossAva
                        }

                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2

                            PlainText {
                                objectName: "bossNick"
                                text: PushVoiceQmlModel.BossNick
                                color: "#FFE8E8E9"
                                font.pixelSize: 14
                            }

                            PlainText {
                                objectName: "bossNumber"
                                text: "ID:" + PushVoiceQmlModel.BossHvlNo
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
                        onClicked: PushVoiceQmlModel.openBossView()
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

        TextButton {
            objectName: "pushButton"

            width: 96
            height: 32
            anchors.centerIn: parent
            textStr: qsTr("开始派单")
            recRadius: 16
            borderWidth: 0
            backColorNormal: "#FF16AEF0"
            backColorHover: "#FF3EC4FF"
            textColorNormal: "white"
            onClicked: {
                var sex = root.chosenSex()
                if (sex !== -1)
                    PushVoiceQmlModel.pushOrder(sex)
            }
        }
    }

    VoiceAllCategoryView {
        id: allCategoryView
        objectName: "allCategoryView"
    }
}
