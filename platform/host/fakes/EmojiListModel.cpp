#include "EmojiListModel.h"

#include "HostContext.h"

namespace {

const QByteArray kRoles[] = {"id", "name", "imgUrl", "gifUrl", "tabId", "isActive", "isLike",
                             "unlockType", "unlockDesc", "emojiPrice", "timeSpan", "resultType"};

QVariantMap emoji(int id, const QString &name, int tabId, bool like)
{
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

EmojiTabsModel::EmojiTabsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_tabs{new EmojiListModel({emoji(1, QStringLiteral("挥手"), 1, false), emoji(2, QStringLiteral("比心"), 1, true)},
                                this),
             new EmojiListModel({emoji(3, QStringLiteral("晚安"), 2, false)}, this)}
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
    if (role == TabId)
        return index.row() + 1;
    return QVariant();
}

QHash<int, QByteArray> EmojiTabsModel::roleNames() const
{
    return {{Model, "model"}, {TabId, "tabId"}};
}
