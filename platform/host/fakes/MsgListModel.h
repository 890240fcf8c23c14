#pragma once
// A session's messages (context object "msgListModel"; also one per open
// session in sessionDetailManager's detailListModel). Rows carry MsgType,
// MsgModel (the message object) and SenderModel (its sender, with avatar).
#include "ImFakeSessions.h"

#include <QAbstractListModel>

class MsgListModel : public QAbstractListModel
{
    Q_OBJECT
    // Written by the message list: whether it sits at its bottom.
    Q_PROPERTY(bool isBottom READ isBottom WRITE setIsBottom NOTIFY isBottomChanged)
public:
    enum Roles { MsgType = Qt::UserRole + 1, MsgModel, SenderModel };

    // The history of the sample session shown by the context object.
    explicit MsgListModel(QObject *parent = nullptr);
    MsgListModel(const QVector<ImFakeSessions::Message> &history, const QString &peerAvatar, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isBottom() const { return m_isBottom; }
    void setIsBottom(bool bottom);

    // Asks for older messages (recorded only: the sample history is complete).
    Q_INVOKABLE void loadMoreMessage();

    // For the model layer: a new last row (sender: the avatar of its sender).
    void appendMessage(const ImFakeSessions::Message &message, const QString &senderAvatar);
    // Empties the list (the session's history was cleared).
    void clear();
    // The message objects of the local user's messages sent at or before
    // time (ms since 1970; the sample history counts as sent at 0).
    QList<QObject *> ownMessagesUntil(qint64 time) const;
    // The avatar of the local user.
    static QString selfAvatar();

signals:
    void isBottomChanged();
    void sigScrollToBottom();

private:
    struct Row {
        int type;
        bool self;
        qint64 time;
        QObject *message;
        QObject *sender;
    };
    Row makeRow(const ImFakeSessions::Message &message, const QString &senderAvatar);

    QVector<Row> m_rows;
    bool m_isBottom = true;
};
