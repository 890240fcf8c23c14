#include "RoomMsgListModel.h"

#include "CallLog.h"
#include "HostContext.h"

#include <QQmlEngine>

namespace {

QObject *withCppOwnership(QObject *object)
{
    // Rows hand these to the views; the model keeps them.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

const ChatUser kHost{QStringLiteral("20001"), QStringLiteral("夜听主播"), QStringLiteral("qrc:/host/sample/user_moon.png"),
                     QStringLiteral("#FFFFB600"), {}};
const ChatUser kFan{QStringLiteral("20002"), QStringLiteral("星星不眨眼"), QStringLiteral("qrc:/host/sample/user_star.png"),
                    QStringLiteral("#FFA2A3A5"),
                    {{QStringLiteral("customizedName"), QStringLiteral("鹿鸣")},
                     {QStringLiteral("textColour"), QStringLiteral("#FF69C5E4")},
                     {QStringLiteral("fmName"), QStringLiteral("深夜")},
                     {QStringLiteral("gold"), false},
                     {QStringLiteral("iconUrl"), QStringLiteral("qrc:/host/sample/guard_tag.png")},
                     {QStringLiteral("level"), 5}}};
const ChatUser kGuest{QStringLiteral("20003"), QStringLiteral("路过的风"), QStringLiteral("qrc:/host/sample/avatar.png"),
                      QStringLiteral("#FFA2A3A5"), {}};

RoomMsgListModel *sample(const char *name, QObject *parent)
{
    auto *model = new RoomMsgListModel(QString::fromLatin1(name), parent);
    const QString which = model->name();
    if (which == QLatin1String("normalMsgModel") || which == QLatin1String("historyMsgModel")) {
        if (which == QLatin1String("normalMsgModel")) {
            model->appendPureText(QStringLiteral("欢迎来到深夜电台，请文明发言，共同维护良好的聊天环境。"),
                                  QStringLiteral("#FF16AEF0"));
            model->appendInOut(kGuest, QStringLiteral("进入了房间"), true);
        }
        model->appendText(kHost, QStringLiteral("晚上好，今晚想听什么歌？"));
        model->appendText(kFan, QStringLiteral("来一首《夜空中最亮的星》吧"));
        model->appendEmoji(kFan, QStringLiteral("qrc:/resource/chatroom/emoji/wave.gif"));
    }
    if (which == QLatin1String("normalMsgModel") || which == QLatin1String("rewardMsgModel"))
        // Names in the gift text are escaped: the text is rich text.
        model->appendReward(kFan,
                            QStringLiteral("送给 <font color=\"#FF16AEF0\">%1</font> 星光").arg(kHost.nickName.toHtmlEscaped()),
                            QStringLiteral("qrc:/resource/chatroom/gift/star.png"), 10);
    return model;
}

const bool kRegistered = Host::registerFake("normalMsgModel", [](QObject *p) -> QObject * {
    return sample("normalMsgModel", p);
}) && Host::registerFake("rewardMsgModel", [](QObject *p) -> QObject * {
    return sample("rewardMsgModel", p);
}) && Host::registerFake("historyMsgModel", [](QObject *p) -> QObject * {
    return sample("historyMsgModel", p);
});

} // namespace

ChatRowData::ChatRowData(const QString &owner, const QVariantMap &values, QObject *parent)
    : QQmlPropertyMap(this, parent)
    , m_owner(owner)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        insert(it.key(), it.value());
    withCppOwnership(this);
}

void ChatRowData::onAvaClicked(const QVariant &uid)
{
    CallLog::instance()->record(m_owner, QStringLiteral("onAvaClicked"), {uid});
}

void ChatRowData::onNicknameTaillightClick(const QVariant &uid, const QVariant &nickLightId, const QVariant &nickName)
{
    CallLog::instance()->record(m_owner, QStringLiteral("onNicknameTaillightClick"), {uid, nickLightId, nickName});
}

void ChatRowData::onBubbleImgClick()
{
    CallLog::instance()->record(m_owner, QStringLiteral("onBubbleImgClick"));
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
    Q_UNUSED(kRegistered);
}

int RoomMsgListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant RoomMsgListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case QmlUrl:
        return QStringLiteral("qrc:/qml/ChatRoom/MsgList/%1.qml").arg(row.kind);
    case ItemData:
        return QVariant::fromValue<QObject *>(row.data);
    case NicknameTaillight:
        return row.taillight;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> RoomMsgListModel::roleNames() const
{
    return {{QmlUrl, "qmlUrl"}, {ItemData, "itemData"}, {NicknameTaillight, "nicknameTaillight"}};
}

ChatRowData *RoomMsgListModel::append(const QString &kind, const QVariantMap &itemData,
                                      const QString &nicknameTaillight)
{
    auto *data = new ChatRowData(m_name, itemData, this);
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({kind, data, nicknameTaillight});
    endInsertRows();
    emit sigadd();
    return data;
}

QVariantMap RoomMsgListModel::userInfo(const ChatUser &user) const
{
    return {{QStringLiteral("avaUrl"), user.avatar},
            {QStringLiteral("uid"), user.uid},
            {QStringLiteral("showWarning"), false},
            {QStringLiteral("nickName"), user.nickName},
            {QStringLiteral("nickNameColor"), user.nickNameColor},
            {QStringLiteral("nicknameTaillight"), QString()},
            {QStringLiteral("nickLightId"), QString()},
            {QStringLiteral("superNoble"), false},
            {QStringLiteral("superNobleRank"), 0},
            {QStringLiteral("nobleIcon"), QString()},
            {QStringLiteral("tags"), QStringList()},
            {QStringLiteral("guardTagModel"), user.guardTag},
            {QStringLiteral("msgBubbleImg"), QString()},
            {QStringLiteral("noBubbleImg"), true}};
}

void RoomMsgListModel::appendText(const ChatUser &user, const QString &text, const QString &textColor)
{
    auto *header = new ChatRowData(m_name, userInfo(user));
    // The header goes with its row.
    header->setParent(append(QStringLiteral("ImTextMsg"),
           {{QStringLiteral("userInfo"), QVariant::fromValue<QObject *>(header)},
            {QStringLiteral("textStr"), text},
            {QStringLiteral("textColor"), textColor},
            {QStringLiteral("showPendantTip"), 0}}));
}

void RoomMsgListModel::appendEmoji(const ChatUser &user, const QString &emojiUrl)
{
    auto *header = new ChatRowData(m_name, userInfo(user));
    // The header goes with its row.
    header->setParent(append(QStringLiteral("EmojiMsg"),
           {{QStringLiteral("userInfo"), QVariant::fromValue<QObject *>(header)},
            {QStringLiteral("emojiUrl"), emojiUrl},
            {QStringLiteral("showPendantTip"), 0}}));
}

void RoomMsgListModel::appendInOut(const ChatUser &user, const QString &text, bool welcome)
{
    auto *header = new ChatRowData(m_name, userInfo(user));
    // The header goes with its row.
    header->setParent(append(QStringLiteral("InOutMsg"),
           {{QStringLiteral("userInfo"), QVariant::fromValue<QObject *>(header)},
            {QStringLiteral("textStr"), text},
            {QStringLiteral("welCome"), welcome}}));
}

void RoomMsgListModel::appendPureText(const QString &text, const QString &color, int fontSize)
{
    append(QStringLiteral("PureTextMsg"),
           {{QStringLiteral("textStr"), text},
            {QStringLiteral("textColor"), color},
            {QStringLiteral("textFontSize"), fontSize}});
}

void RoomMsgListModel::appendReward(const ChatUser &sender, const QString &textStr, const QString &giftUrl, int price)
{
    append(QStringLiteral("RewardMsg"),
           {{QStringLiteral("showWarning"), false},
            {QStringLiteral("rewardFromText"), sender.nickName},
            {QStringLiteral("uid"), sender.uid},
            {QStringLiteral("textStr"), textStr},
            {QStringLiteral("giftUrl"), giftUrl},
            {QStringLiteral("giftPrice"), price},
            {QStringLiteral("showPrice"), false},
            {QStringLiteral("isBackGift"), false},
            {QStringLiteral("isNewGiftLight"), false},
            {QStringLiteral("rewardBuffs"), QString()}});
}

QString RoomMsgListModel::kindAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).kind : QString();
}

QObject *RoomMsgListModel::itemDataAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).data : nullptr;
}

void RoomMsgListModel::clear()
{
    beginResetModel();
    for (const Row &row : qAsConst(m_rows))
        row.data->deleteLater();
    m_rows.clear();
    endResetModel();
}
