#pragma once
// Stands in for the client's outside model layer of the message centre: it
// follows the im library's one-to-one messages and sets what the views show
// on the host's context objects.
//
// - A received message (its "talk_id", else its "from_id", names the
//   session) becomes the last message of that session's row in the
//   im library's session list (tab 1, QuorvelSessionManager) and counts
//   unread there; a session not listed yet gets a row. While the session is
//   open in sessionDetailManager, a text row is appended to its messages.
// - A read receipt marks the user's own messages of that open session sent
//   at or before its time as read ("已读").
// - The navigation bar's red dot (msgRedPointVisible of mainView) shows
//   while any of the three session managers counts unread messages.
// System messages show nothing here.
#include <IM.h>

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQmlContext>

class ImModelLayer : public QObject
{
    Q_OBJECT
public:
    // The session-list tab of the im library's sessions.
    static constexpr int kTab = 1;

    // Follows im for the context objects set on context.
    ImModelLayer(IM *im, QQmlContext *context, QObject *parent = nullptr);

private:
    void onC2cMessage(C2CMessage type, const QString &body);
    void onReceived(const QJsonObject &message);
    void onReadReceipt(const QJsonObject &receipt);
    void updateRedPoint();
    QObject *contextObject(const QString &name) const;

    QPointer<QQmlContext> m_context;
};
