/*
 * Fake message and sender objects for the message views, built on QQmlPropertyMap so each member
 * is a dynamic key. A message starts from blank(), which lists every member with an empty, false
 * or zero value, and the given fields overwrite it; the default constructor passes sample(), which
 * fills most content members. The openers record calls under "MsgModel" through CallLog, openImage
 * and openLinkUrl passing the map's current values, while onClicked flips "playing". Both kinds
 * are set to C++ ownership, so the QML engine does not delete them when views drop them.
 */
#include "ImFakeMessage.h"

#include "CallLog.h"
#include "HostContext.h"

#include <QQmlEngine>

QUORVEL_HOST_FAKE(MsgModel, ImFakeMessage)
QUORVEL_HOST_FAKE(SenderModel, ImFakeSender)

namespace {
// Leaves selfMsg, msgStateText, msgStateTextColor and playing to blank's values.
QVariantMap sample()
{
    // One of everything, so any item view shows something.
    return {{QStringLiteral("showText"), QStringLiteral("在吗？明天一起开黑")},
            {QStringLiteral("timeHint"), QStringLiteral("昨天 21:10")},
            {QStringLiteral("text"), QStringLiteral("请勿轻信陌生人的转账要求")},
            {QStringLiteral("stickerPath"), QStringLiteral("qrc:/host/sample/noble_icon.png")},
            {QStringLiteral("path"), QStringLiteral("qrc:/host/sample/room_party.png")},
            {QStringLiteral("width"), 160},
            {QStringLiteral("height"), 120},
            {QStringLiteral("giftImgUrl"), QStringLiteral("qrc:/host/sample/noble_icon.png")},
            {QStringLiteral("msg"), QStringLiteral("送出了 告白气球 x1")},
            {QStringLiteral("icon"), QStringLiteral("qrc:/host/sample/user_star.png")},
            {QStringLiteral("name"), QStringLiteral("小鹿")},
            {QStringLiteral("showNo"), QStringLiteral("20001")},
            {QStringLiteral("cardDesc"), QStringLiteral("查看详情")},
            {QStringLiteral("title"), QStringLiteral("周末狂欢夜")},
            {QStringLiteral("desc"), QStringLiteral("完成任务领取限定头像框")},
            {QStringLiteral("url"), QStringLiteral("https://example.invalid/activity")},
            {QStringLiteral("headImage"), QStringLiteral("qrc:/host/sample/live_stage.png")},
            {QStringLiteral("content"), QStringLiteral("你的订单已完成，快去评价吧")},
            {QStringLiteral("linkVisible"), true},
            {QStringLiteral("linkTitle"), QStringLiteral("去看看")},
            {QStringLiteral("businessName"), QStringLiteral("Quorvel语音")},
            {QStringLiteral("source"), QStringLiteral("来自 官方活动")},
            {QStringLiteral("avatar"), QStringLiteral("qrc:/host/sample/user_moon.png")},
            {QStringLiteral("nickname"), QStringLiteral("橘子汽水")},
            {QStringLiteral("catIcon"), QStringLiteral("qrc:/host/sample/room_game.png")},
            {QStringLiteral("catName"), QStringLiteral("王者荣耀")},
            {QStringLiteral("roomTitle"), QStringLiteral("开黑上分")},
            {QStringLiteral("priceRange"), QStringLiteral("10-20")},
            {QStringLiteral("updateTime"), QStringLiteral("03-01")},
            {QStringLiteral("memo"), QStringLiteral("会玩辅助")},
            {QStringLiteral("isStart"), true},
            {QStringLiteral("valid"), true}};
}
} // namespace

ImFakeMessage::ImFakeMessage(QObject *parent)
    : ImFakeMessage(sample(), parent)
{
}

// Passing this uses QQmlPropertyMap's constructor for subclasses, which lets QML reach the
// Q_INVOKABLE openers alongside the map's keys.
ImFakeMessage::ImFakeMessage(const QVariantMap &fields, QObject *parent)
    : QQmlPropertyMap(this, parent)
{
    // Fields are merged into a local copy of blank() first; keys blank lacks are kept too, such as
    // the roomId of a dispatch order, so the map can hold more members than blank lists.
    QVariantMap values = blank();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        values.insert(it.key(), it.value());
    // Each key is inserted once, with its final merged value.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        insert(it.key(), it.value());
    // Rows hand these to the views; their model keeps them.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

QVariantMap ImFakeMessage::blank()
{
    // msgStateTextColor is the only member whose blank value is not empty, false or 0.
    const QString empty;
    return {{QStringLiteral("selfMsg"), false},
            {QStringLiteral("msgStateText"), empty},
            {QStringLiteral("msgStateTextColor"), QStringLiteral("#747578")},
            {QStringLiteral("showText"), empty},
            {QStringLiteral("timeHint"), empty},
            {QStringLiteral("text"), empty},
            {QStringLiteral("stickerPath"), empty},
            {QStringLiteral("path"), empty},
            {QStringLiteral("width"), 0},
            {QStringLiteral("height"), 0},
            {QStringLiteral("playing"), false},
            {QStringLiteral("giftImgUrl"), empty},
            {QStringLiteral("msg"), empty},
            {QStringLiteral("icon"), empty},
            {QStringLiteral("name"), empty},
            {QStringLiteral("showNo"), empty},
            {QStringLiteral("cardDesc"), empty},
            {QStringLiteral("title"), empty},
            {QStringLiteral("desc"), empty},
            {QStringLiteral("url"), empty},
            {QStringLiteral("headImage"), empty},
            {QStringLiteral("content"), empty},
            {QStringLiteral("linkVisible"), false},
            {QStringLiteral("linkTitle"), empty},
            {QStringLiteral("businessName"), empty},
            {QStringLiteral("source"), empty},
            {QStringLiteral("avatar"), empty},
            {QStringLiteral("nickname"), empty},
            {QStringLiteral("catIcon"), empty},
            {QStringLiteral("catName"), empty},
            {QStringLiteral("roomTitle"), empty},
            {QStringLiteral("priceRange"), empty},
            {QStringLiteral("updateTime"), empty},
            {QStringLiteral("memo"), empty},
            {QStringLiteral("isStart"), false},
            {QStringLiteral("valid"), false}};
}

// The one argument is the path value at the time of the call, so a later change to path is not
// reflected in an earlier record.
void ImFakeMessage::openImage()
{
    // The picture goes with the call: the outside logic opens it.
    CallLog::instance()->record(QStringLiteral("MsgModel"), QStringLiteral("openImage"),
                                {value(QStringLiteral("path"))});
}

void ImFakeMessage::onClicked()
{
    // Recorded before the toggle; each click flips playing, which blank starts at false.
    record(QStringLiteral("onClicked"));
    insert(QStringLiteral("playing"), !value(QStringLiteral("playing")).toBool());
}

void ImFakeMessage::openPersonCard()
{
    record(QStringLiteral("openPersonCard"));
}

void ImFakeMessage::openRoomCard()
{
    record(QStringLiteral("openRoomCard"));
}

void ImFakeMessage::openLinkUrl()
{
    // The message goes with the call: the outside logic follows its link
    // (a dispatched order names its room).
    QVariantMap message;
    // Copies every key, including ones added from fields, into a plain map at the call, so the
    // record holds the values as they were then.
    for (const QString &key : keys())
        message.insert(key, value(key));
    CallLog::instance()->record(QStringLiteral("MsgModel"), QStringLiteral("openLinkUrl"), {message});
}

void ImFakeMessage::record(const QString &method)
{
    // Records with no arguments.
    CallLog::instance()->record(QStringLiteral("MsgModel"), method);
}

// The default sender uses a fixed sample avatar.
ImFakeSender::ImFakeSender(QObject *parent)
    : ImFakeSender(QStringLiteral("qrc:/host/sample/user_star.png"), parent)
{
}

ImFakeSender::ImFakeSender(const QString &avatar, QObject *parent)
    : QQmlPropertyMap(this, parent)
{
    // avatar is the sender's only member.
    insert(QStringLiteral("avatar"), avatar);
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}
