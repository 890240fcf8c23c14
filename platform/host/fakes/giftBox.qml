import QtQml 2.12
import QtQml.Models 2.12

// The outside gift-box window's object, as its pop-ups see it: which pop-up
// to show beside a gift, and the gift series that pop-up lists.
QtObject {
    property QtObject popupModel: QtObject {
        // The pop-up document the gift box shows.
        property string popupSource: "qrc:/qml/ChatRoom/GiftBox/SerialGiftPopup.qml"

        // The current gift series.
        property ListModel serialGift: ListModel {
            property string serialGiftName: "星河系列"
            property string serialGiftSubName: "集齐解锁特效"

            ListElement { giftImg: "qrc:/host/sample/user_star.png"; giftName: "星星" }
            ListElement { giftImg: "qrc:/host/sample/user_moon.png"; giftName: "月亮" }
            ListElement { giftImg: "qrc:/host/sample/noble_icon.png"; giftName: "皇冠" }
            ListElement { giftImg: "qrc:/host/sample/guard_tag.png"; giftName: "守护之心" }
        }
    }
}
