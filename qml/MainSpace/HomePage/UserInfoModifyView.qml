import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12
import quorvel.ui 1.0
import "../../Common"

// The profile editor: avatar, nickname, gender, birthday, interests and
// signature, with save and cancel. Pushed over the profile by the home page;
// it creates its own model and interest chooser. Save and cancel wake up on
// the first change that differs from what is stored.
Rectangle {
    id: root

    // The chosen day's text ("15日"), chosen again whenever the day list is
    // rebuilt for another year or month.
    property var birthdayDay: ""
    // Something differs from the stored profile: save and cancel are enabled.
    property bool modified: false
    // The boxes speak for the user only once the stored birthday is shown,
    // and not while the view itself sets them.
    property bool boxesReady: false
    property bool settingBoxes: false

    readonly property int labelWidth: 28
    readonly property int valueSpacing: 24

    // The stored birthday's parts: year, month, day ("" without a birthday).
    function storedPart(index) {
        var parts = viewModel.birthday.split("-")
        return index < parts.length ? parts[index] : ""
    }

    // The box's chosen entry; its `currentText` still names the previous one
    // while `currentIndexChanged` is handled.
    function chosenText(box) {
        return box.currentIndex >= 0 ? box.textAt(box.currentIndex) : ""
    }

    function chooseText(box, text) {
        box.currentIndex = box.find(text)
    }

    // The stored birthday into the three boxes; none stored leaves all three
    // without a choice. The day is kept first, so the day list rebuilt for the
    // new year and month chooses it straight away.
    function showBirthday() {
        settingBoxes = true
        birthdayDay = viewModel.birthday !== "" ? storedPart(2) + qsTr("日") : ""
        chooseText(yearBox, storedPart(0) + qsTr("年"))
        chooseText(monthBox, storedPart(1) + qsTr("月"))
        chooseText(dayBox, birthdayDay)
        settingBoxes = false
    }

    function twoDigits(number) {
        return number < 10 ? "0" + number : String(number)
    }

    // The days of the chosen year's chosen month; without a choice, every day
    // such a month may have.
    function rebuildDays() {
        var year = yearBox.currentIndex >= 0 ? parseInt(chosenText(yearBox), 10) : 2000
        var month = monthBox.currentIndex >= 0 ? parseInt(chosenText(monthBox), 10) : 1
        var last = new Date(year, month, 0).getDate()
        var days = []
        for (var day = 1; day <= last; ++day)
            days.push(twoDigits(day) + qsTr("日"))
        var wasSetting = settingBoxes
        settingBoxes = true
        dayBox.model = days
        dayBox.currentIndex = birthdayDay !== "" ? dayBox.find(birthdayDay) : -1
        settingBoxes = wasSetting
    }

    // A box's choice against the stored birthday's part with its unit.
    function birthdayBoxChanged(box, index, unit) {
        if (!boxesReady || settingBoxes || viewModel.birthday === "")
            return
        if (box === dayBox)
            birthdayDay = chosenText(box)
        if (chosenText(box) !== storedPart(index) + unit)
            modified = true
    }

    // The chosen date; a date the boxes do not hold in full leaves the stored
    // one as it is (none, without a stored birthday), so a save never sends a
    // date the user did not choose.
    function chosenDate() {
        if (yearBox.currentIndex < 0 || monthBox.currentIndex < 0 || dayBox.currentIndex < 0)
            return viewModel.birthday
        return [yearBox, monthBox, dayBox].map(function(box) {
            return chosenText(box).slice(0, -1)
        }).join("-")
    }

    function interestNames(interests) {
        var names = []
        for (var id in interests)
            names.push(interests[id])
        return names.join(",")
    }

    // Whether the chooser's list holds exactly the interests stored.
    function sameInterests(selectedlist) {
        var stored = viewModel.interests || {}
        var keys = Object.keys(selectedlist)
        if (keys.length !== Object.keys(stored).length)
            return false
        for (var i = 0; i < keys.length; ++i) {
            if (!stored.hasOwnProperty(keys[i]) || stored[keys[i]] !== selectedlist[keys[i]])
                return false
        }
        return true
    }

    function save() {
        viewModel.saveUserInfo(nicknameField.text, viewModel.avartar, chosenDate(),
                               signField.text, viewModel.interests)
        modified = false
    }

    // The fields hold the user's edits over the stored values, which the
    // model does not announce again: they are put back here, bound again,
    // so a later change of the stored values still shows.
    function cancel() {
        viewModel.reset()
        nicknameField.text = Qt.binding(function() { return viewModel.userName })
        signField.text = Qt.binding(function() { return viewModel.sign })
        showBirthday()
        modified = false
    }

    color: "#111113"

    Component.onCompleted: {
        showBirthday()
        boxesReady = true
    }

    UserInfoModifyViewModel {
        id: viewModel

        objectName: "viewModel"

        onBirthdayChanged: root.showBirthday()
        onAvartarChanged: {
            if (isLocalAvartar)
                root.modified = true
        }
        onSig_saveInit: root.modified = false
    }

    InterestsSelector {
        id: interestsSelector

        objectName: "interestsSelector"

        onConfirmClicked: {
            if (root.sameInterests(selectedlist))
                return
            viewModel.interests = selectedlist
            root.modified = true
        }
    }

    // A label of the form's left column.
    component FormLabel: CommonText {
        width: root.labelWidth
        color: "#A2A3A5"
        font.pixelSize: 14
    }

    // A value field of the form: the nickname and the signature.
    component FormField: TextField {
        width: 364
        height: 34
        leftPadding: 12
        rightPadding: 12
        verticalAlignment: TextInput.AlignVCenter
        color: "#E8E8E9"
        font.pixelSize: 14
        selectByMouse: true
        placeholderTextColor: "#747578"
        background: Rectangle {
            color: "#333439"
            radius: 2
        }
    }

    // Save and cancel: 104 x 32 pills.
    component FormButton: Button {
        id: formButton

        property string fillColor: "transparent"
        property string hoverFillColor: fillColor
        property string disabledFillColor: fillColor
        property string borderColor: "transparent"
        property string hoverBorderColor: borderColor
        property string textColor: "white"
        property string hoverTextColor: textColor
        property string disabledTextColor: textColor

        width: 104
        height: 32
        padding: 0
        hoverEnabled: true

        contentItem: CommonText {
            text: formButton.text
            color: !formButton.enabled ? formButton.disabledTextColor
                                       : formButton.hovered ? formButton.hoverTextColor : formButton.textColor
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            radius: 16
            color: !formButton.enabled ? formButton.disabledFillColor
                                       : formButton.hovered ? formButton.hoverFillColor : formButton.fillColor
            border.width: formButton.borderColor === "transparent" ? 0 : 1
            border.color: formButton.hovered && formButton.enabled ? formButton.hoverBorderColor
                                                                   : formButton.borderColor
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.PointingHandCursor
        }
    }

    Column {
        x: 32
        y: 33
        width: root.width - 64

        Row {
            spacing: 6

            CommonButton {
                objectName: "backButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                backImageNormal: "qrc:/resource/title/icon_topbar_back_normal.png"
                onClicked: mainTitleBar.goBack()
            }

            CommonText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("修改资料")
                color: "#FFE8E8E9"
                font.pixelSize: 22
                font.weight: Font.Medium
            }
        }

        Item { width: 1; height: 14 }

        Rectangle {
            width: parent.width
            height: 1
            color: "#0DFFFFFF"
        }

        Item { width: 1; height: 28 }

        Row {
            spacing: root.valueSpacing

            FormLabel {
                text: qsTr("头像")
            }

            Item {
                objectName: "avatar"
                width: 112
                height: 112

                RadiusImage {
                    anchors.fill: parent
                    radius: 4
                    crop: true
                    url: viewModel.avartar
                }

                // The lower 40 px darken under the review mark.
                Rectangle {
                    objectName: "reviewShade"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 40
                    radius: 4
                    opacity: 0.4
                    visible: viewModel.avatarVerify
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "transparent" }
                        GradientStop { position: 0.5; color: "transparent" }
                        GradientStop { position: 0.5001; color: "#FF111113" }
                        GradientStop { position: 1.0; color: "#FF111113" }
                    }
                }

                CommonText {
                    objectName: "avatarReview"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: viewModel.avatarVerify
                    text: qsTr("审核中")
                    color: "white"
                    font.pixelSize: 10
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: viewModel.editAvartar()
                }
            }
        }

        Item { width: 1; height: 24 }

        Row {
            spacing: root.valueSpacing

            FormLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("昵称")
            }

            Row {
                spacing: 16

                FormField {
                    id: nicknameField

                    objectName: "nicknameField"
                    text: viewModel.userName
                    onTextChanged: {
                        if (text !== viewModel.userName)
                            root.modified = true
                    }
                }

                CommonText {
                    objectName: "nicknameReview"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: viewModel.nicknameVerify
                    text: qsTr("审核中")
                    color: "#FF16AEF0"
                    font.pixelSize: 12
                }
            }
        }

        Item { width: 1; height: 29 }

        Row {
            spacing: root.valueSpacing

            FormLabel {
                text: qsTr("性别")
            }

            CommonText {
                objectName: "gender"
                text: viewModel.gender === 0 ? qsTr("女") : qsTr("男")
                color: "#E8E8E9"
                font.pixelSize: 14
            }
        }

        Item { width: 1; height: 29 }

        Row {
            spacing: 16

            FormLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("生日")
            }

            Row {
                leftPadding: 8
                spacing: 8

                CommonComboBox {
                    id: yearBox

                    objectName: "yearBox"
                    width: 124
                    height: 34
                    model: {
                        var years = []
                        var current = new Date().getFullYear()
                        for (var year = current; year > current - 100; --year)
                            years.push(year + qsTr("年"))
                        return years
                    }
                    onCurrentIndexChanged: {
                        root.rebuildDays()
                        root.birthdayBoxChanged(yearBox, 0, qsTr("年"))
                    }
                }

                CommonComboBox {
                    id: monthBox

                    objectName: "monthBox"
                    width: 104
                    height: 34
                    model: {
                        var months = []
                        for (var month = 1; month <= 12; ++month)
                            months.push(root.twoDigits(month) + qsTr("月"))
                        return months
                    }
                    onCurrentIndexChanged: {
                        root.rebuildDays()
                        root.birthdayBoxChanged(monthBox, 1, qsTr("月"))
                    }
                }

                CommonComboBox {
                    id: dayBox

                    objectName: "dayBox"
                    width: 104
                    height: 34
                    onCurrentIndexChanged: root.birthdayBoxChanged(dayBox, 2, qsTr("日"))
                }
            }
        }

        Item { width: 1; height: 22 }

        Row {
            spacing: root.valueSpacing

            FormLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("兴趣")
            }

            Button {
                id: interestsButton

                objectName: "interestsButton"
                width: 364
                height: 34
                padding: 0
                leftPadding: 12
                rightPadding: 12
                text: root.interestNames(viewModel.interests)
                onClicked: {
                    var window = root.Window.window
                    if (window) {
                        interestsSelector.x = window.x + (window.width - interestsSelector.width) / 2
                        interestsSelector.y = window.y + (window.height - interestsSelector.height) / 2
                    }
                    interestsSelector.show()
                    interestsSelector.requestActivate()
                }

                contentItem: CommonText {
                    text: interestsButton.text
                    color: "#E8E8E9"
                    font.pixelSize: 14
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                background: Rectangle {
                    color: "#333439"
                    radius: 2
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        Item { width: 1; height: 22 }

        Row {
            spacing: root.valueSpacing

            FormLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("签名")
            }

            FormField {
                id: signField

                objectName: "signField"
                text: viewModel.sign
                maximumLength: 22
                placeholderText: qsTr("介绍下自己呗~")
                onTextChanged: {
                    if (text !== viewModel.sign)
                        root.modified = true
                }
            }
        }

        Item { width: 1; height: 40 }

        Row {
            leftPadding: root.labelWidth + root.valueSpacing
            spacing: 12

            FormButton {
                objectName: "saveButton"
                enabled: root.modified
                text: qsTr("保存")
                fillColor: "#16AEF0"
                hoverFillColor: "#3EC4FF"
                disabledFillColor: "#46474B"
                disabledTextColor: "#747578"
                onClicked: root.save()
            }

            FormButton {
                objectName: "cancelButton"
                enabled: root.modified
                text: qsTr("取消")
                borderColor: "#46474B"
                hoverBorderColor: "#16AEF0"
                textColor: "#A2A3A5"
                hoverTextColor: "#16AEF0"
                disabledTextColor: "#46474B"
                onClicked: root.cancel()
            }
        }
    }
}
