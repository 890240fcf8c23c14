/*
 * Each message becomes a row holding its type, side and time, plus two objects owned by the model.
 * One is an ImFakeMessage built from the message's fields plus selfMsg, the other an ImFakeSender
 * holding the avatar. The default constructor fills the list from the history of sample session
 * 20001. appendMessage adds rows at the end, and clear resets the list.
 */
#include "MsgListModel.h"

#include "CallLog.h"
#include "HostContext.h"
#include "ImFakeMessage.h"

QUORVEL_HOST_FAKE(msgListModel, MsgListModel)

namespace {
const ImFakeSessions::Session &sampleSession()
{
    // The result is dereferenced directly, so session 20001 must be among the samples of tab 0's
    // back-end.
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
    // Own messages take the local avatar, all others the peer's.
    for (const ImFakeSessions::Message &m : history)
        m_rows.append(makeRow(m, m.self ? selfAvatar() : peerAvatar));
}

QString MsgListModel::selfAvatar()
{
    return QStringLiteral("qrc:/host/sample/avatar.png");
}

MsgListModel::Row MsgListModel::makeRow(const ImFakeSessions::Message &message, const QString &senderAvatar)
{
    QVariantMap fields = message.fields;
    fields.insert(QStringLiteral("selfMsg"), message.self);
    return {message.type, message.self, message.time, new ImFakeMessage(fields, this),
            new ImFakeSender(senderAvatar, this)};
}

void MsgListModel::appendMessage(const ImFakeSessions::Message &message, const QString &senderAvatar)
{
    // First and last are both the old size: exactly one row after the current last.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(makeRow(message, senderAvatar));
    endInsertRows();
}

void MsgListModel::clear()
{
    beginResetModel();
    for (const Row &row : qAsConst(m_rows)) {
        // Uses deleteLater, since views may still hold these objects until the reset is handled.
        row.message->deleteLater();
        row.sender->deleteLater();
    }
    m_rows.clear();
    endResetModel();
}

QList<QObject *> MsgListModel::ownMessagesUntil(qint64 time) const
{
    QList<QObject *> out;
    // The sample history has time 0, so any time of 0 or later includes every own sample message.
    for (const Row &row : m_rows)
        if (row.self && row.time <= time)
            out << row.message;
    return out;
}

int MsgListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant MsgListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index or a row past the end gives an empty variant.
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
