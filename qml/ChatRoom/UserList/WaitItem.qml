import QtQuick 2.12
import QtQuick.Layouts 1.12
import "../../Common"

// A row of a microphone queue: the queued user and, for those who manage the
// queue, the buttons to agree, refuse and put the user on top.
Item {
    id: root

    property var proNickName
    property var proAvaUrl
    property var proGenderImage
    property var proDiamondImage
    property var proTags
    property var proTagCount
    property int proListType
    property var proUid
    property var proMobileImage
    property string proRoleImage
    property var proIndex
    property string proNobleIcon
    property bool proSuperNoble
    property int proSuperNobleNo
    property var proNoviceIcon

    width: 400
    height: 72

    RowLayout {
        anchors.fill: parent
        spacing: 10

        AnimationAvaItem {
            objectName: "avatar"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            avaImageSource: root.proAvaUrl || ""
            onAvaClicekd: WaitListQmlModel.onAvaClicked(root.proUid)
        }

        Column {
            spacing: 4

            Row {
                spacing: 4

                CommonText {
                    objectName: "nickName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.proNickName || ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }

                CommonImage {
                    width: 11
                    height: 12
                    anchors.verticalCenter: parent.verticalCenter
                    cacheSource: root.proMobileImage || ""
                }
            }

            Row {
                spacing: 4

                CommonImage {
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    cacheSource: root.proGenderImage || ""
                }

                CommonImage {
                    objectName: "noviceBadge"
                    height: 16
                    width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
                    anchors.verticalCenter: parent.verticalCenter
                    // Only the room's host learns who is new.
                    visible: RoomLeftQmlModel.isCurrentHost && !!root.proNoviceIcon
                    fillMode: Image.PreserveAspectFit
                    imageCrop: false
                    cacheSource: root.proNoviceIcon || ""
                }

                CommonImage {
                    objectName: "diamondBadge"
                    height: 16
                    width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    mipmap: true
                    imageCrop: false
                    cacheSource: root.proDiamondImage || ""
                }
            }
        }

        Item {
            Layout.fillWidth: true
        }

        TextButton {
            objectName: "agreeButton"
            Layout.preferredHeight: 32
            visible: WaitListQmlModel.allowAndCancelVible && WaitListQmlModel.personalSpeakType === 1
            recRadius: 16
            textStr: qsTr("同意")
            borderWidth: 0
            borderColorNormal: "transparent"
            backColorNormal: "#FF3EC4FF"
            textColorNormal: "white"
            onClicked: WaitListQmlModel.onBtnClicked(0, root.proListType, root.proUid)
        }

        TextButton {
            objectName: "refuseButton"
            Layout.preferredHeight: 32
            visible: WaitListQmlModel.allowAndCancelVible
            recRadius: 16
            textStr: qsTr("拒绝")
            borderColorNormal: "#FF16AEF0"
            backColorNormal: "transparent"
            textColorNormal: "#FF16AEF0"
            onClicked: WaitListQmlModel.onBtnClicked(1, root.proListType, root.proUid)
        }

        TextButton {
            objectName: "topButton"
            Layout.preferredHeight: 32
            visible: WaitListQmlModel.allowAndCancelVible && WaitListQmlModel.personalSpeakType === 2
            // The first user is on top already: the button keeps its place
            // unseen, and an unseen button takes no clicks.
            opacity: root.proIndex === 0 ? 0 : 1
            enabled: root.proIndex !== 0
            recRadius: 16
            textStr: qsTr("置顶")
            borderColorNormal: "transparent"
            backColorNormal: "#16AEF0"
            textColorNormal: "white"
            onClicked: WaitListQmlModel.onBtnClicked(2, root.proListType, root.proUid)
        }
    }
}
