import QtQuick 2.12
import "../../Common"

// A row of the online list: the user's avatar, nickname and badges.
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

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        AnimationAvaItem {
            objectName: "avatar"
            width: 40
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            avaImageSource: root.proAvaUrl || ""
            onAvaClicekd: OnlineListQmlModel.onAvaClicked(root.proUid)
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            CommonText {
                objectName: "nickName"
                text: root.proNickName || ""
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }

            Row {
                spacing: 4

                CommonImage {
                    objectName: "roleImage"
                    height: 16
                    width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.proRoleImage !== ""
                    fillMode: Image.PreserveAspectFit
                    imageCrop: false
                    cacheSource: root.proRoleImage
                }

                NobleTag {
                    anchors.verticalCenter: parent.verticalCenter
                    isSuper: root.proSuperNoble
                    rank: root.proSuperNobleNo
                    url: root.proNobleIcon
                }

                CommonImage {
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    cacheSource: root.proGenderImage || ""
                }

                DiamondLevelTag {
                    anchors.verticalCenter: parent.verticalCenter
                    url: root.proDiamondImage || ""
                }
            }
        }
    }
}
