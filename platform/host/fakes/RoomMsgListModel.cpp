/*
 * Serves chat message rows to the room views. Each row pairs a kind literal, which names the view
 * document, with a `ChatRowData`, and sender rows also get a `ChatUserData` header as that
 * object's child. `sample` fills a new model according to its registered name. Every object handed
 * to the views gets C++ ownership, so the QML engine never deletes it, and `clear` releases the
 * objects with `deleteLater`. Clicks on rows and headers are recorded in `CallLog` under the
 * model's name.
 */
#include "RoomMsgListModel.h"

#include "CallLog.h"
#include "HostContext.h"
#include "RoomCardRows.h"
#include "RoomNoticeRows.h"

#include <QQmlEngine>

namespace {

// `ChatUser` fields in declaration order: uid, nickname, avatar, name colour, guard tag, bubble,
// pendant and pendant id. The host wears no guard tag, bubble or pendant.
const ChatUser kHost{QStringLiteral("20001"), QStringLiteral("夜听主播"), QStringLiteral("qrc:/host/sample/user_moon.png"),
                     QStringLiteral("#FFFFB600"), {}, {}, {}};
// The fan wears a guard tag with a picture and a pendant with its id. The empty bubble makes the
// header's `noBubbleImg` true.
const ChatUser kFan{QStringLiteral("20002"), QStringLiteral("星星不眨眼"), QStringLiteral("qrc:/host/sample/user_star.png"),
                    QStringLiteral("#FFA2A3A5"),
                    {{QStringLiteral("customizedName"), QStringLiteral("鹿鸣")},
                     {QStringLiteral("textColour"), QStringLiteral("#FF69C5E4")},
                     {QStringLiteral("fmName"), QStringLiteral("深夜")},
                     {QStringLiteral("gold"), false},
                     {QStringLiteral("iconUrl"), QStringLiteral("qrc:/host/sample/guard_tag.png")},
                     {QStringLiteral("level"), 5}},
                    {},
                    QStringLiteral("qrc:/host/sample/guard_tag.png"),
                    QStringLiteral("p1004")};
const ChatUser kGuest{QStringLiteral("20003"), QStringLiteral("路过的风"), QStringLiteral("qrc:/host/sample/avatar.png"),
                      QStringLiteral("#FFA2A3A5"), {}, {}, {}};

// The model's name picks its rows. "normalMsgModel" gets every sample row, including the notices
// and cards. "historyMsgModel" gets only the two texts and the emoji. "rewardMsgModel" gets only
// the reward. "playAreaMsgListModel" gets its own three rows. Any other name gives an empty model.
RoomMsgListModel *sample(const char *name, QObject *parent)
{
    auto *model = new RoomMsgListModel(QString::fromLatin1(name), parent);
    const QString which = model->name();
    const bool all = which == QLatin1String("normalMsgModel");
    if (all) {
        model->appendPureText(QStringLiteral("欢迎来到深夜电台，请文明发言，共同维护良好的聊天环境。"),
                              QStringLiteral("#FF16AEF0"));
        // `welcome` is true here and false in the helper's feed below, which sets the row's
        // `welCome` member.
        model->appendInOut(kGuest, QStringLiteral("进入了房间"), true);
    }
    if (all || which == QLatin1String("historyMsgModel")) {
        model->appendText(kHost, QStringLiteral("晚上好，今晚想听什么歌？"));
        model->appendText(kFan, QStringLiteral("来一首《夜空中最亮的星》吧"));
        model->appendEmoji(kFan, QStringLiteral("qrc:/host/sample/noble_icon.png"));
    }
    if (all || which == QLatin1String("rewardMsgModel")) {
        model->appendReward(kFan,
                            RoomMsgListModel::giftText(kHost.nickName, QStringLiteral("星光")),
                            QStringLiteral("qrc:/host/sample/diamond_level.png"), 10);
    }
    if (all) {
        appendSampleNotices(model);
        appendSampleCards(model);
    }
    if (which == QLatin1String("playAreaMsgListModel")) {
        model->appendPureText(QStringLiteral("欢迎来到深夜电台，房间助手会在这里提醒你房间里的动态。"),
                              QStringLiteral("#FF16AEF0"));
        model->appendInOut(kGuest, QStringLiteral("进入了房间"), false);
        model->appendReward(kFan,
                            RoomMsgListModel::giftText(kHost.nickName, QStringLiteral("星光")),
                            QStringLiteral("qrc:/host/sample/diamond_level.png"), 10);
    }
    return model;
}

// The registrations are joined by `&&`, so a call that returns false skips every registration
// after it.
const bool kRegistered = Host::registerFake("normalMsgModel", [](QObject *p) -> QObject * {
    return sample("normalMsgModel", p);
}) && Host::registerFake("rewardMsgModel", [](QObject *p) -> QObject * {
    return sample("rewardMsgModel", p);
}) && Host::registerFake("historyMsgModel", [](QObject *p) -> QObject * {
    return sample("historyMsgModel", p);
}) && Host::registerFake("playAreaMsgListModel", [](QObject *p) -> QObject * {
    // The room helper's feed of room events.
    return sample("playAreaMsgListModel", p);
});

} // namespace

// Copies the user's fields into the header's properties. `noBubbleImg` is derived from an empty
// bubble. The parent is the row, so the header is deleted together with its row.
ChatUserData::ChatUserData(const QString &owner, const ChatUser &user, QObject *parent)
    : QObject(parent)
    , avaUrl(user.avatar)
    , uid(user.uid)
    , nickName(user.nickName)
    , nickNameColor(user.nickNameColor)
    , nicknameTaillight(user.pendant)
    , nickLightId(user.pendantId)
    , guardTagModel(user.guardTag)
    , msgBubbleImg(user.bubble)
    , noBubbleImg(user.bubble.isEmpty())
    , m_owner(owner)
{
}

void ChatUserData::onAvaClicked(const QVariant &uid)
{
    // Records the click with the owning model's name, the same log entry that `ChatRowData` makes
    // for its own `onAvaClicked`.
    CallLog::instance()->record(m_owner, QStringLiteral("onAvaClicked"), {uid});
}

void ChatUserData::onNicknameTaillightClick(const QVariant &uid, const QVariant &nickLightId, const QVariant &nickName)
{
    CallLog::instance()->record(m_owner, QStringLiteral("onNicknameTaillightClick"), {uid, nickLightId, nickName});
}

void ChatUserData::onBubbleImgClick()
{
    CallLog::instance()->record(m_owner, QStringLiteral("onBubbleImgClick"));
}

ChatRowData::ChatRowData(const QString &owner, QObject *parent)
    : QObject(parent)
    , m_owner(owner)
{
}

void ChatRowData::onAvaClicked(const QVariant &uid)
{
    CallLog::instance()->record(m_owner, QStringLiteral("onAvaClicked"), {uid});
}

void ChatRowData::onWelcomeClicked()
{
    CallLog::instance()->record(m_owner, QStringLiteral("onWelcomeClicked"));
}

void ChatRowData::onBackGiftClicked()
{
    CallLog::instance()->record(m_owner, QStringLiteral("onBackGiftClicked"));
}

RoomMsgListModel::RoomMsgListModel(const QString &name, QObject *parent)
    : QAbstractListModel(parent)
    , m_name(name)
{
    // Refers to `kRegistered` so the variable is used, keeping its initialisation, and with it the
    // registrations, in this file.
    Q_UNUSED(kRegistered);
}

int RoomMsgListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant RoomMsgListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case QmlUrl:
        // The kind literal names the view document, so "ImTextMsg" gives
        // "qrc:/qml/ChatRoom/MsgList/ImTextMsg.qml".
        return QStringLiteral("qrc:/qml/ChatRoom/MsgList/%1.qml").arg(QLatin1String(row.kind));
    case ItemData:
        return QVariant::fromValue<QObject *>(row.data);
    case NicknameTaillight: {
        // Pure-text and reward rows have no header, so `userInfo` stays null, the cast yields
        // null, and the role gives an empty text.
        auto *user = qobject_cast<ChatUserData *>(row.data->userInfo);
        return user ? user->nicknameTaillight : QString();
    }
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> RoomMsgListModel::roleNames() const
{
    return {{QmlUrl, "qmlUrl"}, {ItemData, "itemData"}, {NicknameTaillight, "nicknameTaillight"}};
}

ChatRowData *RoomMsgListModel::newRow()
{
    // The model is the parent, so Qt deletes the row with the model. C++ ownership stops the QML
    // engine from collecting the object once `itemData` has handed it to a view.
    auto *data = new ChatRowData(m_name, this);
    // Rows hand these to the views; the model keeps them.
    QQmlEngine::setObjectOwnership(data, QQmlEngine::CppOwnership);
    return data;
}

// Parented to the row, so deleting the row also deletes its header.
ChatUserData *RoomMsgListModel::newHeader(ChatRowData *row, const ChatUser &user)
{
    auto *header = new ChatUserData(m_name, user, row);
    QQmlEngine::setObjectOwnership(header, QQmlEngine::CppOwnership);
    row->userInfo = header;
    return header;
}

void RoomMsgListModel::clear()
{
    // An empty list returns without emitting reset signals.
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    // `deleteLater` defers deletion to the event loop, after the reset has been handled, rather
    // than deleting objects a view may still refer to.
    for (const Row &row : qAsConst(m_rows))
        row.data->deleteLater();
    m_rows.clear();
    endResetModel();
}

void RoomMsgListModel::append(const char *kind, ChatRowData *data)
{
    // Equal first and last indexes announce exactly one row at the end.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({kind, data});
    endInsertRows();
    // Emitted after `endInsertRows`, so listeners already see the new row count.
    emit sigadd();
}

void RoomMsgListModel::appendRow(const char *kind, ChatRowData *data)
{
    // The caller builds `data`. This gives it the same C++ ownership that rows made by `newRow`
    // have.
    QQmlEngine::setObjectOwnership(data, QQmlEngine::CppOwnership);
    append(kind, data);
}

void RoomMsgListModel::appendText(const ChatUser &user, const QString &text, const QString &textColor)
{
    ChatRowData *row = newRow();
    newHeader(row, user);
    row->textStr = text;
    row->textColor = textColor;
    append("ImTextMsg", row);
}

void RoomMsgListModel::appendEmoji(const ChatUser &user, const QString &emojiUrl)
{
    ChatRowData *row = newRow();
    newHeader(row, user);
    row->emojiUrl = emojiUrl;
    append("EmojiMsg", row);
}

void RoomMsgListModel::appendInOut(const ChatUser &user, const QString &text, bool welcome)
{
    ChatRowData *row = newRow();
    newHeader(row, user);
    row->textStr = text;
    row->welCome = welcome;
    append("InOutMsg", row);
}

void RoomMsgListModel::appendPureText(const QString &text, const QString &color, int fontSize)
{
    ChatRowData *row = newRow();
    row->textStr = text;
    row->textColor = color;
    row->textFontSize = fontSize;
    append("PureTextMsg", row);
}

QString RoomMsgListModel::giftText(const QString &toNick, const QString &giftName)
{
    // Both names are HTML-escaped before insertion, so a nickname "A&B" appears as "A&amp;B" and
    // cannot add markup.
    return QStringLiteral("<font color=\"#FFE8E8E9\">送给</font> <font color=\"#FF16AEF0\">%1</font> "
                          "<font color=\"#FFE8E8E9\">%2</font>")
            .arg(toNick.toHtmlEscaped(), giftName.toHtmlEscaped());
}

void RoomMsgListModel::appendGift(const QString &uid, const QString &nick, const QString &avatar,
                                  const QString &toNick, const QString &giftName, const QString &giftUrl, int price)
{
    // Only the uid, nickname and avatar are set, and the other fields keep their defaults.
    // `appendReward` reads only the nickname and the uid.
    ChatUser sender;
    sender.uid = uid;
    sender.nickName = nick;
    sender.avatar = avatar;
    appendReward(sender,
                 giftText(toNick, giftName),
                 giftUrl, price);
}

void RoomMsgListModel::appendReward(const ChatUser &sender, const QString &textStr, const QString &giftUrl, int price)
{
    // Reward rows get no header: the sender appears only as `rewardFromText` and `uid`.
    ChatRowData *row = newRow();
    row->rewardFromText = sender.nickName;
    row->uid = sender.uid;
    row->textStr = textStr;
    row->giftUrl = giftUrl;
    row->giftPrice = price;
    append("RewardMsg", row);
}

bool RoomMsgListModel::markPaid(const QString &contractId)
{
    // Passes this model and the contract id to `markCardPaid` and returns its result.
    return markCardPaid(this, contractId);
}

QObject *RoomMsgListModel::orderCard(const QString &contractId) const
{
    return bossPayCardOf(this, contractId);
}

QString RoomMsgListModel::kindAt(int row) const
{
    // An index outside the rows gives an empty text rather than failing.
    return row >= 0 && row < m_rows.size() ? QLatin1String(m_rows.at(row).kind) : QString();
}

ChatRowData *RoomMsgListModel::itemDataAt(int row) const
{
    // An index outside the rows gives null.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).data : nullptr;
}
