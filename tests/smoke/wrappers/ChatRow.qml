import QtQuick 2.12

// Stands for a row of the message list: the delegate's names a kind view
// reads (`itemData`, `proMaxWidth`, `proNicknameTaillight`,
// `proListViewModel`), with a message that has every member of the chat and
// notice kinds.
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
        rewardBuffs: [{ childGiftName: "星光", childGiftUrl: "qrc:/resource/chatroom/gift/star.png", childCount: 2 }],
        nobleModel: { contentModel: nobleContent, backgroundColor: "#FFFFC03B", canJump: true, maxWidth: 0,
                      onItemClicked: function() {} },
        superNoble: true, superNobleRank: 3, nobleIcon: "qrc:/host/sample/noble_icon.png",
        guardTips: "<font color=\"#FFFFF385\">星星不眨眼</font> 成为了主播的守护",
        guardTagModel: { customizedName: "鹿鸣", textColour: "#FF69C5E4", fmName: "深夜", gold: false,
                         iconUrl: "qrc:/host/sample/guard_tag.png", level: 5 },
        roomId: "20210001", joinedGurd: false, onJoinClicked: function(uid, roomId) {},
        followed: false, onFollowClicked: function(uid) {},
        backgroundUrl: "qrc:/host/sample/live_stage.png", frontIcon: "qrc:/host/sample/noble_icon.png",
        rearIcon: "qrc:/host/sample/room_party.png", onContentClick: function() {}, onEventMsgClick: function() {},
        avaUrl: "qrc:/host/sample/user_moon.png", onRewardHost: function() {},
        gameResult: "星星不眨眼 在「你画我猜」中获得了第一名", gameId: "1001", gameName: "你画我猜",
        gameContent: "本轮结束，答案是「月亮」", gameMsgType: 1120, onGameClicked: function() {},
        giftTreeTips: { desc: "<font color=\"#FFFFF385\">星星不眨眼</font> 为礼物树浇了水", jumpMsg: "去看看",
                        jumpH5: function() {} },
        newYearTips: { content: "新春活动：<font color=\"#FFFFF385\">集福卡</font> 赢限定头像框",
                       openH5: function() {} },
        curMicIndex: "1麦", nextMicIndex: "3麦", curSingAvatar: "qrc:/host/sample/user_moon.png",
        nextSingAvatar: "qrc:/host/sample/user_star.png", curOfficeLabel: "qrc:/host/sample/noble_icon.png",
        nextOfficeLabel: "", curSingName: "夜听主播", noticeMsg: "点歌请先排麦，每人每轮一首",
        onSingOrderClicked: function() {},
        type: 0, bossName: "星星不眨眼", bossUid: "20002", bossAccid: "acc20002", bossAvatar: "qrc:/host/sample/user_star.png",
        singerName: "夜听主播", singerUid: "20001", singerAccid: "acc20001", singerAvatar: "qrc:/host/sample/user_moon.png",
        songContent: "《夜空中最亮的星》", switchUserCard: function(uid) {}, switchMicOrder: function() {},
        chatToBoss: function(uid, accid, name, avatar) {},
        contractId: "C20210001", payStatus: "1", balanceStatus: "1", orderPrice: "240", zvBalance: "500",
        diamondBalance: "1200", payTalenter: payTalenter
    })

    width: 1280
    height: 800

    // The talents of the boss-pay card.
    ListModel {
        id: payTalenter

        ListElement { uid: "30001"; avatar: "qrc:/host/sample/avatar.png"; nickname: "小鹿乱撞"; categoryLabelImg: "qrc:/host/sample/diamond_level.png"; price: "120" }
        ListElement { uid: "30002"; avatar: "qrc:/host/sample/user_moon.png"; nickname: "晚风"; categoryLabelImg: ""; price: "120" }
    }

    // The text pieces of the noble notice, laid out by the model.
    ListModel {
        id: nobleContent

        property real itemWidth: 300

        ListElement { textContent: "恭喜 "; textColor: "#FFE8E8E9" }
        ListElement { textContent: "星星不眨眼"; textColor: "#FFFFF385" }
        ListElement { textContent: " 开通了 公爵"; textColor: "#FFE8E8E9" }
    }
}
