#pragma once
// Stands in for the client's outside model layer of the message centre: it
// carries the user's one-to-one messages through the im library and sets what
// the views show on the host's context objects.
//
// - Sending: `detailModel.sendTextMsg(text)` (followed through the call log)
//   of the session shown is sent with IM::SendText to its peer (the session
//   id). On the acknowledgement the text appears as the user's own message
//   and as the row's last message; a refused one appears marked "发送失败"
//   and the text goes back into the input.
// - A received message (its "talk_id", else its "from_id", names the
//   session) becomes the last message of that session's row: in the list
//   of the tab the user last wrote to that peer from, else in the
//   im library's session list (tab 1, QuorvelSessionManager); a session not
//   listed yet gets a row (with an avatar) that opens like the others. A
//   message without the sender's nickname keeps the name the session
//   already shows (a sample peer's). While
//   the message centre shows that session, a text row is appended to its
//   messages, nothing is counted unread and the message is reported read
//   (IM::ReportSessionMsgReaded); otherwise it counts unread.
// - Showing a session (opening it, or coming back to the message centre with
//   it open) clears its unread count and reports its latest received message
//   read.
// - A read receipt marks the user's own messages of that open session sent
//   at or before its time as read ("已读").
// - The navigation bar's red dot (msgRedPointVisible of mainView) shows
//   while any of the three session managers counts unread messages.
// - The session page's buttons (answered by answers/detailModelAnswers.qml
//   through the context property "imModelLayer"): a picture the user chose is
//   sent with IM::SendImage and a sticker with IM::SendSticker, each shown as
//   the user's own message on its acknowledgement (a refused one: a toast); a
//   gift is the service's business (bought and delivered there), taken at
//   once here and shown as the user's gift message. The menu's
//   "清空聊天记录" empties the shown session's messages here, and its row
//   shows no last message.
// Texts are escaped before they become the messages' rich `showText`.
// System messages show nothing here.
#include <IM.h>
#include <ImFakeSessions.h>

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQmlContext>

class SessionListModel;
class SessionManager;

class ImModelLayer : public QObject
{
    Q_OBJECT
public:
    // The session-list tab of the im library's sessions.
    static constexpr int kTab = 1;
    // The message-centre page of the main view.
    static constexpr int kMessagePage = 4;

    // Follows im for the context objects set on context.
    ImModelLayer(IM *im, QQmlContext *context, QObject *parent = nullptr);

    // The extension JSON of a one-to-one text: no server extension, no push.
    static QString sendExtension();

    // The shown session's picture, sticker or gift; false when nothing could
    // be sent (no session shown, a picture that cannot be read).
    Q_INVOKABLE bool sendImage(const QString &path);
    Q_INVOKABLE bool sendSticker(const QString &catalog, const QString &chartlet, const QString &picture);
    Q_INVOKABLE bool sendGift(const QString &giftId, const QString &name, const QString &picture);
    // Empties the shown session's messages.
    Q_INVOKABLE void clearHistory();

private slots:
    // The message centre shows a session: it is read.
    void onShown();

private:
    void onC2cMessage(C2CMessage type, const QString &body);
    void onReceived(const QJsonObject &message, const QString &body);
    void onReadReceipt(const QJsonObject &receipt);
    void onCall(const QString &object, const QString &method, const QVariantList &args);
    void send(const QString &text);
    void onSendAck(const QString &appId, const QString &sessionId, const QString &text, int code);
    // Appends row to the session on a successful acknowledgement (done
    // comes from the im library's worker thread; this hops to the GUI thread).
    std::function<void(int, QString)> onMediaAck(const ImFakeSessions::Message &row, const QString &lastText);
    void mediaAcknowledged(const QString &appId, const QString &sessionId, ImFakeSessions::Message row,
                           const QString &lastText, int code);
    bool isShown(const QString &appId, const QString &sessionId) const;
    // The session list of that back-end (null for an unknown one).
    SessionManager *managerOf(const QString &appId) const;
    SessionListModel *listOf(const QString &appId) const;
    // The back-end whose session a message of that peer belongs to.
    QString appOfPeer(const QString &sessionId) const;
    void updateRedPoint();
    QObject *contextObject(const QString &name) const;

    IM *m_im;
    QPointer<QQmlContext> m_context;
    // The latest received message JSON of each session ("appId/sessionId").
    QHash<QString, QString> m_lastReceived;
    // The back-end each peer was last written to from.
    QHash<QString, QString> m_peerApp;
};
