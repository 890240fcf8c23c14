#pragma once
// Stand-in for the local-storage library: one SQLite database per user, at
// "<XDG data home>/<program name>/hoardle/public.db", opened on first use.
#include <QSqlDatabase>
#include <QString>

// The store the client's key-value table lives in. load and save are the
// client's own code (app/KeyValueStore.cpp).
struct KeyValueStore {
    bool m_isOpen = false;
    QSqlDatabase m_db;

    bool load(const QString &table, const QString &key, QString *value);
    bool save(const QString &table, const QString &key, const QString &value);
};

class PublicStorage
{
public:
    // The first call opens the database at defaultDatabasePath(); when it
    // cannot be opened the store stays closed.
    static PublicStorage *GetInstance();
    static QString defaultDatabasePath();

    // Opens the database file (created when missing); false when it cannot.
    bool open(const QString &path);
    void close();

    void *m_reserved = nullptr;
    void *m_reserved2 = nullptr;
    KeyValueStore *m_store = nullptr;

private:
    PublicStorage();
};
