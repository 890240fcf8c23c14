/*
 * Keeps one process-wide SQLite connection for the key-value store, opened at a per-user path on
 * the first GetInstance; open and close reuse one fixed connection name.
 */
#include "PublicStorage.h"

#include "Os.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PublicStorage::PublicStorage()
    : m_store(new KeyValueStore)
{
}

PublicStorage *PublicStorage::GetInstance()
{
    // The inner static is built and opened once; a failed open still returns the instance, with
    // m_isOpen false.
    static PublicStorage *instance = [] {
        static PublicStorage storage;
        storage.open(defaultDatabasePath());
        return &storage;
    }();
    return instance;
}

QString PublicStorage::defaultDatabasePath()
{
    // Beside the client's other per-user data, which follows the program's name.
    const QString program = QFileInfo(QFile::decodeName(os::moduleFileName().c_str())).completeBaseName();
    return QFile::decodeName(os::localAppDataFolder().c_str()) + QLatin1Char('/') + program
            + QStringLiteral("/hoardle/public.db");
}

bool PublicStorage::open(const QString &path)
{
    // Closing first removes any earlier connection of that name before it is added again.
    close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_store->m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hoardle_public"));
    m_store->m_db.setDatabaseName(path);
    m_store->m_isOpen = m_store->m_db.open();
    return m_store->m_isOpen;
}

void PublicStorage::close()
{
    if (!m_store->m_db.isValid())
        return;
    m_store->m_db.close();
    // The handle is dropped before removeDatabase so no copy of the connection is left in use.
    m_store->m_db = QSqlDatabase();
    m_store->m_isOpen = false;
    QSqlDatabase::removeDatabase(QStringLiteral("hoardle_public"));
}
