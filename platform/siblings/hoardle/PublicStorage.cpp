#include "PublicStorage.h"

PublicStorage::PublicStorage()
    : m_store(new KeyValueStore)
{
}

PublicStorage *PublicStorage::GetInstance()
{
    static PublicStorage instance;
    return &instance;
}

bool PublicStorage::open(const QString &path)
{
    close();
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
    m_store->m_db = QSqlDatabase();
    m_store->m_isOpen = false;
    QSqlDatabase::removeDatabase(QStringLiteral("hoardle_public"));
}
