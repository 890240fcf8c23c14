import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// One user's profile: the head (avatar, name, number, tags, counts, signature,
// the actions that fit the own page or another's, the room the user is in)
// and two tabs, the relation cards and the gift honours. Everything shown
// follows `homePageModel`.
Rectangle {
    id: root

    // Narrow pages show some buttons by their picture alone.
    property bool tooSmall: width < 960

    // A list page or the editor goes over the profile; going back is possible.
    function pushPage(page) {
        mainStackView.push(page)
        homePageModel.enableGoback(true)
    }

    function openFollowList(fans) {
        followfansViewModel.isFansPage = fans
        pushPage(followAndFansView)
    }

    color: "#111113"

    // A rounded action button: an optional picture and a text that narrow
    // pages may drop; such buttons tell their text in a tool tip.
    component ProfileButton: Button {
        id: button

        property string picture: ""
        property string hoverPicture: picture
        property string label: ""
        property bool dropsText: false
        // The page is too narrow for the texts that can be dropped.
        property bool narrow: false
        property string textColor: "#E8E8E9"
        property string hoverTextColor: "#16AEF0"
        property string fillColor: "#2F3035"
        property string hoverFillColor: fillColor
        property string borderColor: "transparent"
        property string hoverBorderColor: borderColor
        readonly property bool textShown: !(dropsText && narrow)

        height: 32
        implicitWidth: textShown ? content.implicitWidth + 32 : 32
        padding: 0
        hoverEnabled: true

        contentItem: Item {
            Row {
                id: content

                anchors.centerIn: parent
                spacing: 4

                Image {
                    objectName: "picture"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    visible: button.picture !== ""
                    source: button.hovered ? button.hoverPicture : button.picture
                }

                CommonText {
                    objectName: "label"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: button.textShown
                    text: button.label
                    color: button.hovered ? button.hoverTextColor : button.textColor
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
            }
        }

        background: Rectangle {
            radius: 16
            color: button.hovered ? button.hoverFillColor : button.fillColor
            border.width: button.borderColor === "transparent" ? 0 : 1
            border.color: button.hovered ? button.hoverBorderColor : button.borderColor
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.PointingHandCursor
        }

        CommonToolTip {
            objectName: "toolTip"
            btnName: button.dropsText ? button : null
            text: button.label
        }
    }

    // A count that may open the follow or fan list.
    component CountButton: TextButton {
        horizonTextPadding: 0
        verticalTextPadding: 0
        borderWidth: 0
        textFont: 16
        fontWeight: Font.Medium
        textColorNormal: "#E8E8E9"
        textColorHover: enabled ? "#FF16AEF0" : textColorNormal
    }

    Item {
        id: head

        objectName: "head"
        x: 32
        y: 32
        width: root.width - 64
        height: 144
        visible: homePageModel.isDataReady

        AvaItem {
            objectName: "avatar"
            width: 112
            height: 112
            avaImageSource: homePageModel.avartar
            onAvaClicekd: homePageModel.avartarClick()
        }

        Column {
            x: 112 + 24
            y: 28
            spacing: 8

            Row {
                spacing: 4

                CommonText {
                    objectName: "nickName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: homePageModel.nickName
                    color: "#E8E8E9"
                    font.pixelSize: 22
                    font.weight: Font.Medium
                }

                Image {
                    objectName: "niceCodePicture"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: homePageModel.niceCode === 1
                    source: "qrc:/resource/main/nice_code.png"
                }

                CommonText {
                    objectName: "showNumber"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "ID: " + homePageModel.showNumber
                    color: homePageModel.niceCode === 0 ? "#A2A3A5" : "#FF7340"
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }

                ImageButton {
                    objectName: "copyButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    normalImage: "qrc:/resource/main/icon_copy.png"
                    hoverImage: "qrc:/resource/main/icon_copy_hover.png"
                    onClicked: homePageModel.copyShowNumber()
                }
            }

            Row {
                objectName: "tagRow"
                spacing: 8

                NobleTag {
                    anchors.verticalCenter: parent.verticalCenter
                    url: homePageModel.nobleIcon
                    rank: homePageModel.superNobleRank
                    isSuper: homePageModel.superNoble
                }

                GenderTag {
                    anchors.verticalCenter: parent.verticalCenter
                    sex: homePageModel.gender
                }

                DiamondLevelTag {
                    anchors.verticalCenter: parent.verticalCenter
                    url: homePageModel.diamondLevelIcon
                }

                Image {
                    objectName: "vipMark"
                    anchors.verticalCenter: parent.verticalCenter
                    height: 18
                    fillMode: Image.PreserveAspectFit
                    source: homePageModel.isVip ? "qrc:/resource/main/icon_pcvips_nor.png"
                                                : "qrc:/resource/main/icon_pcvips_dis.png"

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: homePageModel.OnVipClicked()
                    }
                }

                Repeater {
                    objectName: "certifications"
                    model: homePageModel.cerificationList

                    CommonImage {
                        objectName: "certification" + index
                        anchors.verticalCenter: parent.verticalCenter
                        height: 16
                        width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
                        fillMode: Image.PreserveAspectFit
                        // The width follows the picture, so no resized copy can be asked for.
                        imageCrop: false
                        cacheSource: modelData

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: homePageModel.onCertification()
                        }
                    }
                }
            }

            Row {
                spacing: 4

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: homePageModel.isMine
                    text: "关注:"
                    color: "#A2A3A5"
                    font.pixelSize: 14
                }

                CountButton {
                    objectName: "followCount"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: homePageModel.isMine
                    textStr: String(homePageModel.followCount)
                    onClicked: root.openFollowList(false)
                }

                Item {
                    width: 12
                    height: 1
                    visible: homePageModel.isMine
                }

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "粉丝:"
                    color: "#A2A3A5"
                    font.pixelSize: 14
                }

                CountButton {
                    objectName: "fansCount"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: homePageModel.isMine
                    textStr: String(homePageModel.fansCount)
                    onClicked: root.openFollowList(true)
                }
            }

            CommonText {
                objectName: "userSign"
                width: 180
                height: 20
                elide: Text.ElideRight
                text: homePageModel.userSign
                color: "#A2A3A5"
                font.pixelSize: 14
                font.weight: Font.Medium
            }
        }

        Row {
            objectName: "buttonRow"
            anchors.right: parent.right
            spacing: 12

            ProfileButton {
                objectName: "nobleButton"
                visible: homePageModel.isMine
                picture: "qrc:/resource/chatroom/noble/icon_noble.png"
                label: nobleLogicHandler.isNoble ? "我的贵族" : "开通贵族"
                dropsText: true
                narrow: root.tooSmall
                textColor: "#FFF28733"
                hoverTextColor: textColor
                fillColor: "#24F28733"
                onClicked: nobleLogicHandler.openMyNobleH5()
            }

            ProfileButton {
                objectName: "followButton"
                visible: !homePageModel.isMine
                picture: homePageModel.isFollowed ? "" : "qrc:/resource/main/icon_btn_follow.png"
                label: homePageModel.isFollowed ? "已关注" : "关注"
                textColor: homePageModel.isFollowed ? "#A2A3A5" : "white"
                hoverTextColor: homePageModel.isFollowed ? "#16AEF0" : "white"
                fillColor: homePageModel.isFollowed ? "transparent" : "#FF16AEF0"
                hoverFillColor: homePageModel.isFollowed ? "transparent" : "#3EC4FF"
                borderColor: homePageModel.isFollowed ? "#46474B" : "transparent"
                hoverBorderColor: homePageModel.isFollowed ? "#16AEF0" : "transparent"
                onClicked: homePageModel.followButtonClick()
            }

            ProfileButton {
                objectName: "chatButton"
                visible: !homePageModel.isMine
                label: "聊天"
                onClicked: homePageModel.chat()
            }

            ProfileButton {
                objectName: "decorationButton"
                visible: homePageModel.isMine
                picture: "qrc:/resource/chatroom/profile/appearance.png"
                hoverPicture: "qrc:/resource/chatroom/profile/appearance_hover.png"
                label: "个性装扮"
                dropsText: true
                narrow: root.tooSmall
                onClicked: homePageModel.onDecorationClick()
            }

            ProfileButton {
                objectName: "editButton"
                visible: homePageModel.isMine
                picture: "qrc:/resource/main/icon_btn_edit.png"
                hoverPicture: "qrc:/resource/main/icon_btn_edit_hover.png"
                label: "修改资料"
                dropsText: true
                narrow: root.tooSmall
                onClicked: root.pushPage(userInfoModifyView)
            }

            ProfileButton {
                objectName: "personalRoomButton"
                visible: homePageModel.personalRoom
                picture: "qrc:/resource/main/icon_btn_mychatroom.png"
                hoverPicture: "qrc:/resource/main/icon_btn_mychatroom_hover.png"
                label: homePageModel.isMine ? "我的小窝" : "小窝"
                dropsText: true
                narrow: root.tooSmall
                onClicked: homePageModel.enterPersonalRoom()
            }
        }

        Rectangle {
            objectName: "inRoomPill"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 296
            height: 38
            radius: 19
            color: "#0DFFFFFF"
            visible: homePageModel.isInRoom

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                spacing: 8

                CommonAnimateImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    cacheSource: "qrc:/resource/main/in_room.apng"
                }

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "ta在房间"
                    color: "#A2A3A5"
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: 14
                    color: "#33FFFFFF"
                }

                CommonText {
                    objectName: "roomName"
                    anchors.verticalCenter: parent.verticalCenter
                    // What is left of the pill after the lead and its margins.
                    width: Math.min(implicitWidth, 296 - 16 - x - 16)
                    elide: Text.ElideRight
                    text: homePageModel.roomName
                    color: roomArea.containsMouse ? "#FF16AEF0" : "#FFE8E8E9"
                    font.pixelSize: 14

                    MouseArea {
                        id: roomArea

                        objectName: "roomNameArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: homePageModel.enterCurrentRoom()
                    }
                }
            }
        }
    }

    TabBar {
        id: tabs

        objectName: "tabs"
        x: 15
        y: head.y + head.height + 14
        width: 300
        height: 46
        background: Item {}

        CommonTabButton {
            objectName: "relationTab"
            width: cpListModel.showEnrty ? 70 : 0
            height: 45
            visible: cpListModel.showEnrty
            buttonText.text: "挚友"
        }

        CommonTabButton {
            objectName: "giftTab"
            width: 70
            height: 45
            buttonText.text: "礼物"
        }

        Component.onCompleted: currentIndex = cpListModel.showEnrty ? 0 : 1
    }

    // A relation tab that goes away leaves the gifts chosen.
    Connections {
        target: cpListModel

        function onShowEnrtyChanged() {
            if (!cpListModel.showEnrty)
                tabs.currentIndex = 1
        }
    }

    Rectangle {
        x: 32
        y: tabs.y + tabs.height
        width: root.width - 64
        height: 1
        color: "#0DFFFFFF"
    }

    Item {
        id: tabPages

        y: tabs.y + tabs.height + 1
        width: root.width
        height: root.height - y

        Item {
            objectName: "relationPage"
            anchors.fill: parent
            visible: tabs.currentIndex === 0 && cpListModel.showEnrty

            CPListView {
                anchors.fill: parent
            }
        }

        GiftHonorView {
            objectName: "giftPage"
            anchors.fill: parent
            visible: tabs.currentIndex === 1
            giftHonorModel: giftModel
        }
    }
}
