/*
 * Supplies the emoji panel's sample lists: helpers build each emoji as a map of twelve role
 * values, three context names are registered with factories at static initialization, and two list
 * models serve the rows. EmojiListModel exposes its rows through numbered roles and can turn
 * locked rows active; EmojiTabsModel owns two such tabs, hands each out through its `model` role
 * and forwards unlock to both.
 */
#include "EmojiListModel.h"

#include "HostContext.h"

namespace {

// Order matters here: entry i is served as role Qt::UserRole + 1 + i, so inserting a name shifts
// the number of every later role.
const QByteArray kRoles[] = {"id", "name", "imgUrl", "gifUrl", "tabId", "isActive", "isLike",
                             "unlockType", "unlockDesc", "emojiPrice", "timeSpan", "resultType"};

QVariantMap emoji(int id, const QString &name, int tabId, bool like)
{
    // Both pictures share one stem built from the id, e.g. id 3 gives .../emoji/3.png and
    // .../emoji/3.gif; every emoji made here starts active, free and with unlockType 0.
    const QString picture = QStringLiteral("qrc:/resource/chatroom/emoji/%1").arg(id);
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("imgUrl"), picture + QStringLiteral(".png")},
            {QStringLiteral("gifUrl"), picture + QStringLiteral(".gif")},
            {QStringLiteral("tabId"), tabId},
            {QStringLiteral("isActive"), true},
            {QStringLiteral("isLike"), like},
            {QStringLiteral("unlockType"), 0},
            {QStringLiteral("unlockDesc"), QString()},
            {QStringLiteral("emojiPrice"), 0},
            {QStringLiteral("timeSpan"), 0},
            {QStringLiteral("resultType"), 0}};
}

// A locked emoji: how it unlocks, what the user is told, and its price.
QVariantMap locked(int id, const QString &name, int unlockType, const QString &desc, int price = 0, int days = 0)
{
    // Locked emojis always sit on tab 2 and are never liked; the inserts below overwrite emoji()'s
    // active, free defaults.
    QVariantMap row = emoji(id, name, 2, false);
    row.insert(QStringLiteral("isActive"), false);
    row.insert(QStringLiteral("unlockType"), unlockType);
    row.insert(QStringLiteral("unlockDesc"), desc);
    row.insert(QStringLiteral("emojiPrice"), price);
    row.insert(QStringLiteral("timeSpan"), days);
    return row;
}

// The second tab: one free emoji and one locked emoji of every way of unlocking.
QVector<QVariantMap> secondTab()
{
    return {emoji(3, QString::fromUtf8("晚安"), 2, false),
            locked(11, QString::fromUtf8("点赞"), 1, QString::fromUtf8("在房间内送出任意礼物即可解锁")),
            locked(12, QString::fromUtf8("鼓掌"), 1, QString::fromUtf8("购买后可使用7天"), 60, 7),
            locked(13, QString::fromUtf8("撒花"), 2, QString::fromUtf8("限时售卖"), 100, 30),
            locked(14, QString::fromUtf8("干杯"), 3, QString::fromUtf8("会员专属表情"), 0, 0),
            // The sample user is at wealth level 12 (their diamond badge).
            locked(15, QString::fromUtf8("加油"), 4, QString::fromUtf8("财富等级达到15级解锁")),
            locked(16, QString::fromUtf8("王冠"), 5, QString::fromUtf8("开通贵族即可使用")),
            locked(17, QString::fromUtf8("烟花"), 10, QString::fromUtf8("参加活动获得")),
            locked(18, QString::fromUtf8("奖杯"), 20, QString::fromUtf8("完成任务获得"))};
}

// Because of &&, a false return from one registerFake skips the registrations after it. The recent
// and liked lists are objects separate from the tabs' copies, so EmojiTabsModel::unlock never
// touches them.
const bool kRegistered = Host::registerFake("recentEmojisModel", [](QObject *p) -> QObject * {
    return new EmojiListModel({emoji(1, QStringLiteral("挥手"), 1, false)}, p);
}) && Host::registerFake("likeEmojisModel", [](QObject *p) -> QObject * {
    return new EmojiListModel({emoji(2, QStringLiteral("比心"), 1, true)}, p);
}) && Host::registerFake("emojisItemModel", [](QObject *p) -> QObject * { return new EmojiTabsModel(p); });

} // namespace

EmojiListModel::EmojiListModel(const QVector<QVariantMap> &rows, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(rows)
{
    Q_UNUSED(kRegistered);
}

int EmojiListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant EmojiListModel::data(const QModelIndex &index, int role) const
{
    // Roles map back to kRoles positions: role Qt::UserRole + 3 gives column 2, "imgUrl"; a key
    // missing from the row yields an invalid QVariant.
    const int column = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= int(std::size(kRoles)))
        return QVariant();
    return m_rows.at(index.row()).value(QString::fromLatin1(kRoles[column]));
}

QHash<int, QByteArray> EmojiListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < int(std::size(kRoles)); ++i)
        names.insert(Qt::UserRole + 1 + i, kRoles[i]);
    return names;
}

QVariantList EmojiListModel::unlock(int unlockType)
{
    QVariantList ids;
    for (int row = 0; row < m_rows.size(); ++row) {
        QVariantMap &emoji = m_rows[row];
        // Rows already active or of another unlock type are skipped, so on the second tab
        // unlock(1) returns ids 11 and 12, and a second unlock(1) returns an empty list.
        if (emoji.value(QStringLiteral("isActive")).toBool()
            || emoji.value(QStringLiteral("unlockType")).toInt() != unlockType)
            continue;
        emoji.insert(QStringLiteral("isActive"), true);
        ids << emoji.value(QStringLiteral("id"));
        const QModelIndex at = index(row);
        emit dataChanged(at, at);
    }
    return ids;
}

QVariantList EmojiTabsModel::unlock(int unlockType)
{
    QVariantList ids;
    for (EmojiListModel *tab : qAsConst(m_tabs))
        ids << tab->unlock(unlockType);
    return ids;
}

EmojiTabsModel::EmojiTabsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_tabs{new EmojiListModel({emoji(1, QStringLiteral("挥手"), 1, false), emoji(2, QStringLiteral("比心"), 1, true)},
                                this),
             new EmojiListModel(secondTab(), this)}
{
}

int EmojiTabsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_tabs.size();
}

QVariant EmojiTabsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_tabs.size())
        return QVariant();
    if (role == Model)
        return QVariant::fromValue<QObject *>(m_tabs.at(index.row()));
    // Tab numbers are one-based rows, matching the tabId the rows carry: row 1, the second tab,
    // answers 2.
    if (role == TabId)
        return index.row() + 1;
    return QVariant();
}

QHash<int, QByteArray> EmojiTabsModel::roleNames() const
{
    return {{Model, "model"}, {TabId, "tabId"}};
}
