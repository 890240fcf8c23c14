/*
 * Implements a flat list model whose rows are maps keyed by role name; roles are numbered from
 * Qt::UserRole + 1 in the order given to the constructor, and every change that can alter the row
 * count also emits countChanged.
 */
#include "FakeRowsModel.h"

FakeRowsModel::FakeRowsModel(const QStringList &roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(roles)
{
}

int FakeRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant FakeRowsModel::data(const QModelIndex &index, int role) const
{
    const int column = role - Qt::UserRole - 1;
    // Example: with roles {"uid", "name"}, role Qt::UserRole + 2 reads the row's "name"; a row
    // lacking that key gives an invalid QVariant.
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= m_roles.size())
        return QVariant();
    return m_rows.at(index.row()).value(m_roles.at(column));
}

QHash<int, QByteArray> FakeRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roles.at(i).toUtf8());
    return names;
}

void FakeRowsModel::setRows(const QVector<QVariantMap> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
    emit countChanged();
}

void FakeRowsModel::appendRows(const QVector<QVariantMap> &rows)
{
    // An empty batch returns early, since beginInsertRows would get a last row before its first;
    // e.g. 3 rows plus 2 announces rows 3 to 4.
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + rows.size() - 1);
    m_rows += rows;
    endInsertRows();
    emit countChanged();
}

QVariantMap FakeRowsModel::get(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QVariantMap();
}

void FakeRowsModel::insert(int row, const QVariantMap &values)
{
    // Out-of-range positions are clamped, so -5 inserts at the front and 99 on a three-row list
    // appends at 3.
    row = qBound(0, row, int(m_rows.size()));
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, values);
    endInsertRows();
    emit countChanged();
}

void FakeRowsModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.remove(row);
    endRemoveRows();
    emit countChanged();
}

QVariant FakeRowsModel::value(int row, const QString &role) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).value(role) : QVariant();
}

void FakeRowsModel::setValue(int row, const QString &role, const QVariant &value)
{
    // Equal values are skipped so no dataChanged fires for a no-op write.
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).value(role) == value)
        return;
    m_rows[row].insert(role, value);
    const int roleId = Qt::UserRole + 1 + int(m_roles.indexOf(role));
    emit dataChanged(index(row), index(row), {roleId});
}

int FakeRowsModel::findRow(const QString &role, const QVariant &value) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).value(role) == value)
            return i;
    }
    return -1;
}
