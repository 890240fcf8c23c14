import QtQuick 2.12

// Stands for a row of the message list: the delegate's names a kind view
// reads (`itemData`, `proMaxWidth`, `proNicknameTaillight`,
// `proListViewModel`), with a message that has every member of the chat kinds.
Item {
    id: mainview

    property real proMaxWidth: 400
    property string proNicknameTaillight: ""
    property var proListViewModel: null
    property var itemData: ({
        userInfo: {
            avaUrl: "qrc:/host/sample/avatar.png", uid: "20002", showWarning: true,
            nickName: "星星不眨眼", nickNameColor: "#FFA2A3A5",
            nicknameTaillight: "qrc:/resource/chatroom/taillight.apng", nickLightId: "7",
            superNoble: true, superNobleRank: 3, nobleIcon: "qrc:/host/sample/noble_icon.png",
            tags: ["qrc:/host/sample/diamond_level.png"],
            guardTagModel: { customizedName: "鹿鸣", textColour: "#FF69C5E4", fmName: "深夜", gold: true,
                             iconUrl: "qrc:/host/sample/guard_tag.png", level: 30 },
            msgBubbleImg: "qrc:/resource/chatroom/message/bubble_default.png", noBubbleImg: false,
            onAvaClicked: function(uid) {},
            onNicknameTaillightClick: function(uid, lightId, nickName) {},
            onBubbleImgClick: function() {}
        },
        textStr: "来一首《夜空中最亮的星》吧", textColor: "#FFE8E8E9", textFontSize: 14, showPendantTip: 1,
        emojiUrl: "qrc:/resource/chatroom/emoji/wave.gif",
        welCome: true, onWelcomeClicked: function() {},
        showWarning: true, rewardFromText: "星星不眨眼", uid: "20002", onAvaClicked: function(uid) {},
        giftUrl: "qrc:/resource/chatroom/gift/star.png", giftPrice: 520, showPrice: true, isBackGift: true,
        isNewGiftLight: true, onBackGiftClicked: function() {},
        rewardBuffs: [{ childGiftName: "星光", childGiftUrl: "qrc:/resource/chatroom/gift/star.png", childCount: 2 }]
    })

    width: 1280
    height: 800
}
