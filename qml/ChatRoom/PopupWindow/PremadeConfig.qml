import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// One team condition of a teammate summon: a rank range ("level"), a free
// introduction ("intro") or tags of single or multiple choice. Choices go to
// createPremade as they are made.
Column {
    id: root

    property bool isMulti: false
    // The introduction shown is the one chosen (-1: the first selected).
    property int descIndex: -1
    // The chosen tag of a single choice.
    property int curIndex: -1
    // The chosen rank range, as choice indexes.
    property int begin: -1
    property int end: -1
    // The gap between rank labels.
    property int levelMargin: 29
    property string tagKey: ""
    property string tagName: ""
    property var tagList
    property var selected

    readonly property int choices: tagList ? tagList.length : 0
    readonly property bool isLevel: tagKey === "level"
    readonly property bool isIntro: tagKey === "intro"
    readonly property int step: 24 + levelMargin

    function isSelected(index) {
        return !!selected && selected[index] === "1"
    }

    // The rank range rule: a range spans at most three choices.
    function chooseLevel(index) {
        if (begin === -1 && end === -1) {
            begin = index
            end = index
        } else if (index > end) {
            end = index
            if (end - begin > 2)
                begin = end - 2
        } else if (index < begin) {
            begin = index
            if (end - begin > 2)
                end = begin + 2
        } else if (index === end) {
            begin = index
        } else {
            end = index
        }
        createPremade.chooseSection(tagKey, begin, end)
    }

    // The chosen range as its header shows it: one choice, or the first and last.
    function rangeText() {
        var first = tagList && begin >= 0 ? tagList[begin] : undefined
        var last = tagList && end >= 0 ? tagList[end] : undefined
        if (first === undefined || last === undefined)
            return ""
        return begin === end ? first : first + "-" + last
    }

    function firstSelectedIntro() {
        for (var i = 0; i < choices; ++i) {
            if (isSelected(i))
                return String(tagList[i])
        }
        return ""
    }

    // The introduction shown: the one at descIndex, else the model's choice.
    function introText() {
        if (!isIntro)
            return ""
        return descIndex >= 0 && descIndex < choices ? String(tagList[descIndex]) : firstSelectedIntro()
    }

    // The chosen tag of a single choice as the model has it: the last selected.
    function selectedIndex() {
        var chosen = -1
        if (!isMulti) {
            for (var i = 0; i < choices; ++i) {
                if (isSelected(i))
                    chosen = i
            }
        }
        return chosen
    }

    function nextIntro() {
        if (choices === 0)
            return
        var before = introField.text
        var next = descIndex + 1 >= choices ? 0 : descIndex + 1
        if (next !== descIndex)
            descIndex = next
        else // The same one again: typed over, it shows again.
            introField.text = Qt.binding(function() { return root.introText() })
        // A changed text tells the model by itself; an unchanged one is told here.
        if (introField.text === before)
            createPremade.chooseTag(tagKey, introField.text)
    }

    // A new game: every choice starts again from the model. When the view is
    // made (the window is loaded with a game already current), its creator
    // gives the range and the rest comes from the model the same way.
    function reset(newGame) {
        if (newGame) {
            begin = createPremade.levelBegin
            end = createPremade.levelEnd
        }
        descIndex = -1
        curIndex = selectedIndex()
        // Many ranks share the row's 408 pixels; rounded down so it never grows past them.
        levelMargin = choices > 8 ? Math.floor((408 - 24 * choices) / (choices - 1)) : 29
        for (var j = 0; j < tagButtons.count; ++j)
            tagButtons.itemAt(j).followChoice()
    }

    visible: !isLevel || createPremade.rankMode
    spacing: 12

    Component.onCompleted: reset(false)

    // A click sets curIndex by assignment; it follows the model's choice
    // again whenever the model changes it.
    Binding {
        target: root
        property: "curIndex"
        value: root.selectedIndex()
    }

    // The chosen tag of a single choice stays chosen when it is clicked again.
    ButtonGroup {
        id: singleChoice
        exclusive: !root.isMulti
    }

    Connections {
        target: createPremade
        function onGameChanged() {
            root.reset(true)
        }
        function onMultiExecusive(key, tags) {
            if (!root.isMulti || key !== root.tagKey)
                return
            for (var i = 0; i < tagButtons.count; ++i) {
                var button = tagButtons.itemAt(i)
                if (button && tags.indexOf(button.text) !== -1)
                    button.checked = false
            }
        }
    }

    Row {
        x: 16
        spacing: 8

        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.tagName
            color: "white"
            font.pixelSize: 14
        }

        PlainText {
            objectName: "range"
            anchors.verticalCenter: parent.verticalCenter
            visible: rank.visible && text !== ""
            text: root.rangeText()
            color: "#FF16AEF0"
            font.pixelSize: 12
        }
    }

    Item {
        id: rank
        objectName: "rank"
        x: 16
        width: Math.max(0, root.choices * root.step - root.levelMargin)
        height: 57
        visible: root.isLevel && root.choices > 0

        Rectangle {
            y: 15
            width: parent.width
            height: 2
            color: "#1AFFFFFF"
        }

        Rectangle {
            objectName: "rangeMark"
            x: root.begin * root.step + 24
            y: 15
            width: root.begin >= 0 ? Math.max(0, (root.end - root.begin) * root.step - 24) : 0
            height: 1
            color: "#FF16AEF0"
        }

        Row {
            spacing: root.levelMargin

            Repeater {
                objectName: "levels"
                model: root.isLevel ? root.tagList : []

                Item {
                    objectName: "level" + index
                    width: 24
                    height: 53

                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        text: modelData
                        color: index >= root.begin && index <= root.end ? "#FF16AEF0" : "#FFA2A3A5"
                        font.pixelSize: 12
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.chooseLevel(index)
                    }
                }
            }
        }

        Image {
            objectName: "beginKnob"
            x: root.begin * root.step - (root.begin === root.end ? 3 : 0)
            y: 4
            visible: root.begin >= 0
            source: "qrc:/resource/chatroom/premade/zv_icon_sliding.png"
        }

        Image {
            objectName: "endKnob"
            x: root.end * root.step + (root.begin === root.end ? 3 : 0)
            y: 4
            visible: root.end >= 0
            source: "qrc:/resource/chatroom/premade/zv_icon_sliding.png"
        }
    }

    TextField {
        id: introField
        objectName: "intro"
        x: 16
        width: 408
        height: 34
        visible: root.isIntro
        leftPadding: 12
        rightPadding: 95
        maximumLength: 20
        selectByMouse: true
        verticalAlignment: Text.AlignVCenter
        color: "#FFE8E8E9"
        font.pixelSize: 14
        text: root.introText()
        background: Rectangle {
            color: "#FF333439"
        }
        onTextChanged: {
            if (visible)
                createPremade.chooseTag(root.tagKey, text)
        }

        Rectangle {
            x: 325
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 16
            color: "#1AFFFFFF"
        }

        CommonText {
            objectName: "nextIntro"
            x: 338
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("换一个")
            color: "#FF16AEF0"
            font.pixelSize: 14

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.nextIntro()
            }
        }

        Image {
            objectName: "refreshIntro"
            x: 380
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/resource/chatroom/premade/icon_refresh.png"

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.nextIntro()
            }
        }
    }

    ScalableGrid {
        objectName: "tags"
        x: 16
        width: 4 * 96 + 3 * 8
        visible: !root.isLevel && !root.isIntro && root.choices > 0
        columns: 4
        columnSpacing: 8
        rowSpacing: 8
        itemCount: root.isLevel || root.isIntro ? 0 : root.choices

        Repeater {
            id: tagButtons
            model: root.isLevel || root.isIntro ? [] : root.tagList

            Button2 {
                id: tagButton
                objectName: "tag" + index
                width: 96
                height: 28
                checkable: true
                ButtonGroup.group: singleChoice
                radius: 2
                borderWidth: 0
                text: modelData
                font.pixelSize: 12
                normalTextColor: "white"
                normalBackgroundColor: "#0DFFFFFF"
                checkedNormalBackgroundColor: "#CC16AEF0"
                function followChoice() {
                    checked = root.isMulti ? root.isSelected(index) : index === root.curIndex
                }

                onClicked: {
                    if (root.isMulti) {
                        // The model has the last word: a refused tag stays unchecked.
                        checked = createPremade.chooseMultiTag(root.tagKey, text)
                    } else {
                        root.curIndex = index
                        createPremade.chooseTag(root.tagKey, text)
                    }
                }

                // A click and multiExecusive set the check by assignment; it
                // follows the choice again whenever the choice changes.
                Binding {
                    target: tagButton
                    property: "checked"
                    value: root.isMulti ? root.isSelected(index) : index === root.curIndex
                }
            }
        }
    }
}
