#pragma once
// A list model over rows of named values, with `count` as QML list models
// have it. The room pages' list fakes build on it: each adds the members of
// its context object and fills the rows with sample data.
#include <QAbstractListModel>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class FakeRowsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // roles: the names the views read, in role order.
    FakeRowsModel(const QStringList &roles, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return m_rows.size(); }

    // For the fakes.
    void setRows(const QVector<QVariantMap> &rows);
    void appendRows(const QVector<QVariantMap> &rows);
    void removeRowAt(int row);
    QVariant value(int row, const QString &role) const;
    void setValue(int row, const QString &role, const QVariant &value);
    // The first row whose role holds value, or -1.
    int findRow(const QString &role, const QVariant &value) const;

    // For the answer tables, as a QML ListModel offers them: a row's values
    // ({} past the end), the first row whose role holds value (-1 when none),
    // a row put in at row (clamped to the list) and a value of a row changed.
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE int indexOf(const QString &role, const QVariant &value) const { return findRow(role, value); }
    Q_INVOKABLE void insert(int row, const QVariantMap &values);
    // A row's value changed by the outside logic (ListModel's setProperty).
    Q_INVOKABLE void setRowValue(int row, const QString &role, const QVariant &value) { setValue(row, role, value); }

signals:
    void countChanged();

private:
    QStringList m_roles;
    QVector<QVariantMap> m_rows;
};

// The first of rows whose role holds value (as text); an empty map when none does.
inline QVariantMap firstRowWith(const QVector<QVariantMap> &rows, const QString &role, const QString &value)
{
    for (const QVariantMap &row : rows) {
        if (row.value(role).toString() == value)
            return row;
    }
    return {};
}
