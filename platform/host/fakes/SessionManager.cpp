/*
 * Implements the three tab managers as one SessionManager told apart by name and tab. The base
 * creates a SessionListModel logged as "<name>.listModel", with the tab's app id and its own
 * parent as host. Since m_listModel is declared before m_unread, it already exists when unread is
 * seeded from its total. clearUnread logs the call, clears the list's counts, then zeroes unread.
 */
#include "SessionManager.h"

#include "CallLog.h"
#include "HostContext.h"
#include "ImFakeSessions.h"
#include "SessionListModel.h"

QUORVEL_HOST_FAKE(ZVSessionManager, ZVSessionManager)
QUORVEL_HOST_FAKE(QuorvelSessionManager, QuorvelSessionManager)
QUORVEL_HOST_FAKE(OLMSessionManager, OLMSessionManager)

SessionManager::SessionManager(const QString &name, int tab, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_listModel(new SessionListModel(name + QStringLiteral(".listModel"), ImFakeSessions::appIdOfTab(tab), parent,
                                       this))
    , m_unread(m_listModel->unreadTotal())
{
}

void SessionManager::setUnread(int unread)
{
    // Equal values return early, so unreadChanged fires only on a real change.
    if (m_unread == unread)
        return;
    m_unread = unread;
    emit unreadChanged();
}

QObject *SessionManager::listModel() const
{
    return m_listModel;
}

void SessionManager::clearUnread()
{
    CallLog::instance()->record(m_name, QStringLiteral("clearUnread"));
    m_listModel->clearUnread();
    setUnread(0);
}

ZVSessionManager::ZVSessionManager(QObject *parent)
    : SessionManager(QStringLiteral("ZVSessionManager"), 0, parent)
{
}

QuorvelSessionManager::QuorvelSessionManager(QObject *parent)
    : SessionManager(QStringLiteral("QuorvelSessionManager"), 1, parent)
{
}

OLMSessionManager::OLMSessionManager(QObject *parent)
    : SessionManager(QStringLiteral("OLMSessionManager"), 2, parent)
{
}
