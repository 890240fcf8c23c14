// The client's two operations on the local-storage library's key-value store.
#include <PublicStorage.h>

#include <QSqlQuery>
#include <QVariant>

namespace {
// Table names come from the caller's constants and go into the statement as
// quoted names; keys and values only ever travel as bound parameters. The
// quoting is our own: the driver's leaves a name alone that already looks
// quoted, so a name could still end the statement.
QString tableName(const QString &table)
{
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
} // namespace

bool KeyValueStore::load(const QString &table, const QString &key, QString *value)
{
    if (!m_isOpen) {
        qCritical("load faild. db open failed.");
        return false;
    }
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("SELECT * FROM %1 WHERE \"key\" = ?").arg(tableName(table))))
        return false;
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return false;
    *value = query.value(1).toString();
    return true;
}

bool KeyValueStore::save(const QString &table, const QString &key, const QString &value)
{
    if (!m_isOpen) {
        qCritical("save failed. db open failed.");
        return false;
    }
    const QString name = tableName(table);
    QSqlQuery create(m_db);
    if (!create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\"key\" TEXT PRIMARY KEY, \"value\" TEXT)").arg(name)))
        return false;
    QSqlQuery insert(m_db);
    if (!insert.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (\"key\", \"value\") VALUES (?, ?)").arg(name)))
        return false;
    insert.addBindValue(key);
    insert.addBindValue(value);
    return insert.exec();
}
