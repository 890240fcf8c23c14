#include "MsgListModel.h"

#include "CallLog.h"
#include "HostContext.h"

#include <QQmlEngine>
#include <QQmlPropertyMap>

QUORVEL_HOST_FAKE(msgListModel, MsgListModel)

namespace {
QObject *propertyObject(const QVariantMap &values, QObject *parent)
{
    auto *object = new QQmlPropertyMap(parent);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        object->insert(it.key(), it.value());
    // Rows hand these to the views; the model keeps them.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

const ImFakeSessions::Session &sampleSession()
{
    return *ImFakeSessions::find(ImFakeSessions::appIdOfTab(0), QStringLiteral("20001"));
}
} // namespace

MsgListModel::MsgListModel(QObject *parent)
    : MsgListModel(ImFakeSessions::history(sampleSession()), sampleSession().avatar, parent)
{
}

MsgListModel::MsgListModel(const QVector<ImFakeSessions::Message> &history, const QString &peerAvatar,
                           QObject *parent)
    : QAbstractListModel(parent)
{
    const QString selfAvatar = QStringLiteral("qrc:/host/sample/avatar.png");
    for (const ImFakeSessions::Message &m : history) {
        QVariantMap fields = m.fields;
        fields.insert(QStringLiteral("selfMsg"), m.self);
        m_rows.append({m.type, propertyObject(fields, this),
                       propertyObject({{QStringLiteral("avatar"), m.self ? selfAvatar : peerAvatar}}, this)});
    }
}

int MsgListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant MsgListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case MsgType:
        return row.type;
    case MsgModel:
        return QVariant::fromValue(row.message);
    case SenderModel:
        return QVariant::fromValue(row.sender);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> MsgListModel::roleNames() const
{
    return {{MsgType, "MsgType"}, {MsgModel, "MsgModel"}, {SenderModel, "SenderModel"}};
}

void MsgListModel::setIsBottom(bool bottom)
{
    if (m_isBottom == bottom)
        return;
    m_isBottom = bottom;
    emit isBottomChanged();
}

void MsgListModel::loadMoreMessage()
{
    CallLog::instance()->record(QStringLiteral("msgListModel"), QStringLiteral("loadMoreMessage"));
}
