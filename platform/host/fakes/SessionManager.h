#pragma once
// The session managers of the message centre's three tabs: context objects
// ZVSessionManager (tab 0), QuorvelSessionManager (tab 1) and OLMSessionManager
// (tab 2). Each holds its back-end's unread count and session list.
#include <QObject>

class SessionListModel;

class SessionManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int unread READ unread WRITE setUnread NOTIFY unreadChanged)
    Q_PROPERTY(QObject *listModel READ listModel CONSTANT)
public:
    int unread() const { return m_unread; }
    void setUnread(int unread);
    QObject *listModel() const;

    // Marks every session of this back-end read.
    Q_INVOKABLE void clearUnread();

signals:
    void unreadChanged();

protected:
    SessionManager(const QString &name, int tab, QObject *parent);

private:
    QString m_name;
    SessionListModel *m_listModel;
    int m_unread = 0;
};

class ZVSessionManager : public SessionManager
{
public:
    explicit ZVSessionManager(QObject *parent = nullptr);
};

class QuorvelSessionManager : public SessionManager
{
public:
    explicit QuorvelSessionManager(QObject *parent = nullptr);
};

class OLMSessionManager : public SessionManager
{
public:
    explicit OLMSessionManager(QObject *parent = nullptr);
};
