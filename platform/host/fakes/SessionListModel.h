#pragma once
// One back-end's session list: the `listModel` of ZVSessionManager,
// QuorvelSessionManager and OLMSessionManager. Calls are recorded under
// "<manager>.listModel". Clicking a row opens that session in the detail
// fake (sessionDetailManager), as the outside logic does.
#include "ImFakeSessions.h"

#include <QAbstractListModel>

class SessionListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString currentSessionId READ currentSessionId WRITE setCurrentSessionId NOTIFY currentSessionIdChanged)
    Q_PROPERTY(bool listFreeze READ listFreeze WRITE setListFreeze NOTIFY listFreezeChanged)
public:
    enum Roles { SessionId = Qt::UserRole + 1, AvaUrl, NickName, LastMsg, TimeStamp, UnreadNum, NoDisTurb, IsTop };

    // host: the engine the fakes belong to (where the detail fake is found).
    SessionListModel(const QString &logName, const QString &appId, QObject *host, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString currentSessionId() const { return m_currentSessionId; }
    void setCurrentSessionId(const QString &id);
    bool listFreeze() const { return m_listFreeze; }
    void setListFreeze(bool freeze);

    Q_INVOKABLE void onListFreeze(bool freeze);
    Q_INVOKABLE void onItemClicked(const QString &sessionId);
    // Detaching a session into a window of its own is the outside logic's
    // (the host's answer opens the window); recorded only.
    Q_INVOKABLE void onDrag(const QString &sessionId);
    QString appId() const { return m_appId; }
    // For the answer tables: a chat the outside logic starts with someone
    // (an order's talent or buyer, the user's guild). Their session, listed
    // first after the stuck ones when it is new, is selected and opened in
    // the detail fake, as a click on its row does.
    Q_INVOKABLE void showSession(const QString &sessionId, const QString &nickName, const QString &avatar);

    int unreadTotal() const;
    void clearUnread();
    // For the model layer: a message arrived in (or was sent to) sessionId.
    // Its row shows it as the last message and counts it unread when unread;
    // a session not listed yet gets a row, first after the stuck ones.
    void messageArrived(const QString &sessionId, const QString &nickName, const QString &lastMsg,
                        const QString &timeStamp, bool unread = true, const QString &avatar = QString());
    // The session's messages are read: its count is 0.
    void clearUnreadOf(const QString &sessionId);
    // The session's messages were cleared: its row shows no last message.
    void clearLastMessageOf(const QString &sessionId);
    // The listed session of that id (null when it is not listed).
    const ImFakeSessions::Session *session(const QString &sessionId) const;

signals:
    void currentSessionIdChanged();
    void listFreezeChanged();

private:
    void record(const QString &method, const QVariantList &args);

    QString m_logName;
    QString m_appId;
    QObject *m_host;
    QVector<ImFakeSessions::Session> m_rows;
    QString m_currentSessionId;
    bool m_listFreeze = false;
};
