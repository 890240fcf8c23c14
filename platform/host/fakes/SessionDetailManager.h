#pragma once
// The message centre's open sessions (context object "sessionDetailManager").
// detailListModel has one row per open session with the roles detailModel (an
// instance of the detailModel fake), type (the page kind) and msgListModel
// (that session's messages). Selecting a sample session that is not open yet
// (through currentSessionAppid and currentSessionId, or a click in a session
// list) opens it, as the outside logic does.
#include "ImFakeSessions.h"

#include <QAbstractListModel>
#include <QHash>

class MsgListModel;
class QQmlEngine;

class DetailListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { DetailModel = Qt::UserRole + 1, Type, MessageList };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool contains(const QString &appId, const QString &sessionId) const;
    void append(QObject *detailModel, int type, MsgListModel *messages);
    // The open session's detailModel and messages (null when it is not open).
    QObject *detailModelOf(const QString &appId, const QString &sessionId) const;
    MsgListModel *messagesOf(const QString &appId, const QString &sessionId) const;
    // The open session's page kind (-1 when it is not open).
    int typeOf(const QString &appId, const QString &sessionId) const;

private:
    struct Row {
        QObject *detailModel;
        int type;
        MsgListModel *messages;
    };
    const Row *find(const QString &appId, const QString &sessionId) const;

    QVector<Row> m_rows;
};

class SessionDetailManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *detailListModel READ detailListModel CONSTANT)
    // Empty while no session is open.
    Q_PROPERTY(QString currentSessionId READ currentSessionId WRITE setCurrentSessionId NOTIFY currentSessionIdChanged)
    Q_PROPERTY(QString currentSessionAppid READ currentSessionAppid WRITE setCurrentSessionAppid
                       NOTIFY currentSessionAppidChanged)
public:
    explicit SessionDetailManager(QObject *parent = nullptr);

    QObject *detailListModel() const;
    QString currentSessionId() const { return m_currentSessionId; }
    void setCurrentSessionId(const QString &id);
    QString currentSessionAppid() const { return m_currentSessionAppid; }
    void setCurrentSessionAppid(const QString &appId);

    // Opens (if needed) and shows a sample session.
    void open(const QString &appId, const QString &sessionId);
    // Opens the session's page (its detailModel and messages) without
    // showing it; false when there is no such session.
    bool openPage(const QString &appId, const QString &sessionId);
    // A session first met at run time (a new peer): it opens like the
    // sample ones, with an empty history.
    void addSession(const ImFakeSessions::Session &session);
    // A message of a session that is not open: its page shows it after the
    // session's history once it opens.
    void keepMessage(const QString &appId, const QString &sessionId, const ImFakeSessions::Message &message);
    DetailListModel *openSessions() const { return m_detailListModel; }

signals:
    void currentSessionIdChanged();
    void currentSessionAppidChanged();

private:
    void ensureOpen();

    QQmlEngine *m_engine;
    DetailListModel *m_detailListModel;
    QVector<ImFakeSessions::Session> m_added;
    QHash<QString, QVector<ImFakeSessions::Message>> m_kept;
    QString m_currentSessionId;
    QString m_currentSessionAppid;
};
