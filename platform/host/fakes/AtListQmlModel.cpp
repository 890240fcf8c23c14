/*
 * A fixed list model of three users the input row can mention, each with an avatar picture, a
 * nickname and a list of tag pictures; a list request is passed to CallLog and answered on a later
 * event-loop turn with the row count.
 */
#include "AtListQmlModel.h"

#include "CallLog.h"
#include "HostContext.h"

#include <QTimer>

QUORVEL_HOST_FAKE(atListQMLModel, AtListQmlModel)

AtListQmlModel::AtListQmlModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_rows{{QStringLiteral("qrc:/host/sample/user_moon.png"), QStringLiteral("夜听主播"),
              {QStringLiteral("qrc:/host/sample/diamond_level.png")}},
             {QStringLiteral("qrc:/host/sample/user_star.png"), QStringLiteral("星星不眨眼"), {}},
             {QStringLiteral("qrc:/host/sample/avatar.png"), QStringLiteral("路过的风"), {}}}
{
}

int AtListQmlModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent index has no rows, so a view never looks for children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant AtListQmlModel::data(const QModelIndex &index, int role) const
{
    // Rows past the end and unknown roles give an invalid QVariant rather than reading outside
    // m_rows.
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case AvaUrl:
        return row.avaUrl;
    case NickName:
        return row.nickName;
    case Tags:
        return row.tags;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> AtListQmlModel::roleNames() const
{
    return {{AvaUrl, "avaUrl"}, {NickName, "nickName"}, {Tags, "tags"}};
}

void AtListQmlModel::reqAtList()
{
    CallLog::instance()->record(QStringLiteral("atListQMLModel"), QStringLiteral("reqAtList"));
    // A zero-delay single shot, so sigListReply comes after reqAtList has returned; with this as
    // the context, it is dropped if the model is destroyed first.
    QTimer::singleShot(0, this, [this] { emit sigListReply(m_rows.size()); });
}
