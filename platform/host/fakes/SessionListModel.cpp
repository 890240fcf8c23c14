/*
 * Lists one app's message-centre sessions, seeded from the samples of its appId with stuck
 * sessions first. UI calls are written to the call log under logName. A click or showSession
 * selects a session and asks the SessionDetailManager that is a direct child of host to open it.
 * messageArrived updates a known row in place or inserts a new one just below the stuck rows.
 * Unread counts can be summed and cleared, for every row or for one session.
 */
#include "SessionListModel.h"

#include "CallLog.h"
#include "SessionDetailManager.h"

#include <algorithm>

// stable_sort keeps the sample order inside each group, because the comparator only puts a stuck
// row before an unstuck one; [A, B(top), C] becomes [B, A, C].
SessionListModel::SessionListModel(const QString &logName, const QString &appId, QObject *host, QObject *parent)
    : QAbstractListModel(parent)
    , m_logName(logName)
    , m_appId(appId)
    , m_host(host)
    , m_rows(ImFakeSessions::ofApp(appId))
{
    // Stuck sessions come first, as in the client's lists.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const ImFakeSessions::Session &a, const ImFakeSessions::Session &b) { return a.top && !b.top; });
}

int SessionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant SessionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const ImFakeSessions::Session &s = m_rows.at(index.row());
    switch (role) {
    case SessionId:
        return s.sessionId;
    case AvaUrl:
        return s.avatar;
    case NickName:
        return s.nickName;
    case LastMsg:
        return s.lastMsg;
    case TimeStamp:
        return s.timeStamp;
    case UnreadNum:
        return s.unread;
    case NoDisTurb:
        return s.muted;
    case IsTop:
        return s.top;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SessionListModel::roleNames() const
{
    return {{SessionId, "SessionId"}, {AvaUrl, "AvaUrl"},       {NickName, "NickName"},   {LastMsg, "LastMsg"},
            {TimeStamp, "TimeStamp"}, {UnreadNum, "UnreadNum"}, {NoDisTurb, "NoDisTurb"}, {IsTop, "IsTop"}};
}

void SessionListModel::setCurrentSessionId(const QString &id)
{
    // Setting the same id again emits nothing.
    if (m_currentSessionId == id)
        return;
    m_currentSessionId = id;
    emit currentSessionIdChanged();
}

void SessionListModel::setListFreeze(bool freeze)
{
    if (m_listFreeze == freeze)
        return;
    m_listFreeze = freeze;
    emit listFreezeChanged();
}

void SessionListModel::onListFreeze(bool freeze)
{
    // The call is logged before it acts, so the log holds it even when the state is unchanged.
    record(QStringLiteral("onListFreeze"), {freeze});
    setListFreeze(freeze);
}

void SessionListModel::onItemClicked(const QString &sessionId)
{
    record(QStringLiteral("onItemClicked"), {sessionId});
    setCurrentSessionId(sessionId);
    // Only a direct child of host is searched; with no host or no manager, only the list's
    // selection changes.
    if (auto *detail = m_host ? m_host->findChild<SessionDetailManager *>(QString(), Qt::FindDirectChildrenOnly)
                              : nullptr)
        detail->open(m_appId, sessionId);
}

void SessionListModel::showSession(const QString &sessionId, const QString &nickName, const QString &avatar)
{
    auto *detail = m_host ? m_host->findChild<SessionDetailManager *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    // An unknown session first gets a row with an empty last message, no time and no unread; it
    // goes to the manager only when it is not a sample, so it opens with an empty history.
    if (!session(sessionId)) {
        messageArrived(sessionId, nickName, QString(), QString(), false, avatar);
        if (detail && !ImFakeSessions::find(m_appId, sessionId))
            detail->addSession(*session(sessionId));
    }
    setCurrentSessionId(sessionId);
    if (detail)
        detail->open(m_appId, sessionId);
}

void SessionListModel::onDrag(const QString &sessionId)
{
    // A drag is only logged and the row order stays as it is.
    record(QStringLiteral("onDrag"), {sessionId});
}

int SessionListModel::unreadTotal() const
{
    int total = 0;
    for (const ImFakeSessions::Session &s : m_rows)
        total += s.unread;
    return total;
}

void SessionListModel::clearUnread()
{
    for (ImFakeSessions::Session &s : m_rows)
        s.unread = 0;
    // With no rows there is no valid range, so no signal is sent.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1), {UnreadNum});
}

void SessionListModel::messageArrived(const QString &sessionId, const QString &nickName, const QString &lastMsg,
                                      const QString &timeStamp, bool unread, const QString &avatar)
{
    // A known session is updated where it stands and is not moved, even to the top.
    for (int row = 0; row < m_rows.size(); ++row) {
        ImFakeSessions::Session &s = m_rows[row];
        if (s.sessionId != sessionId)
            continue;
        s.lastMsg = lastMsg;
        s.timeStamp = timeStamp;
        if (unread)
            ++s.unread;
        emit dataChanged(index(row), index(row), {LastMsg, TimeStamp, UnreadNum});
        return;
    }
    ImFakeSessions::Session s;
    s.appId = m_appId;
    s.sessionId = sessionId;
    s.nickName = nickName;
    s.avatar = avatar;
    s.lastMsg = lastMsg;
    s.timeStamp = timeStamp;
    s.unread = unread ? 1 : 0;
    // The new row goes at the index equal to the number of stuck rows, right under them while they
    // lead the list; with 2 stuck rows it becomes row 2.
    const int row = int(std::count_if(m_rows.cbegin(), m_rows.cend(),
                                      [](const ImFakeSessions::Session &r) { return r.top; }));
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, s);
    endInsertRows();
}

void SessionListModel::clearUnreadOf(const QString &sessionId)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        // Only rows whose count actually changes emit dataChanged.
        if (m_rows.at(row).sessionId == sessionId && m_rows.at(row).unread != 0) {
            m_rows[row].unread = 0;
            emit dataChanged(index(row), index(row), {UnreadNum});
        }
    }
}

void SessionListModel::clearLastMessageOf(const QString &sessionId)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        // Only rows that still had a last message emit dataChanged.
        if (m_rows.at(row).sessionId == sessionId && !m_rows.at(row).lastMsg.isEmpty()) {
            m_rows[row].lastMsg.clear();
            emit dataChanged(index(row), index(row), {LastMsg});
        }
    }
}

// The pointer refers into m_rows and stays usable only until a row is inserted.
const ImFakeSessions::Session *SessionListModel::session(const QString &sessionId) const
{
    for (const ImFakeSessions::Session &s : m_rows)
        if (s.sessionId == sessionId)
            return &s;
    return nullptr;
}

void SessionListModel::record(const QString &method, const QVariantList &args)
{
    // Calls are logged under this list's logName, so several lists can be told apart in the log.
    CallLog::instance()->record(m_logName, method, args);
}
