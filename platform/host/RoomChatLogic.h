#pragma once
// Stands in for the outside chat-room logic of one room: it takes the input
// row's messages and carries them through the im library, and shows the
// room's chat in the message lists.
//
// - RoomInputAreaQmlModel.sendMsg(text) (followed through the call log):
//   a text that is not blank is sent with IM::SendText to the room, with the
//   sender's nick, avatar and uid in the message extension.
// - The acknowledgement (chatRoomMessage, SendAck): on success the text is
//   appended to normalMsgModel and historyMsgModel as the user's chat row,
//   then sigMsgSended of the input model empties the field and moves the
//   lists to their end. A failed acknowledgement appends no chat row; a red
//   line says that the message was not sent and the field keeps the text.
// - A received text message of the room (chatRoomMessage, Received) is
//   appended to both lists with the sender the extension names.
// Other message types and notifications show nothing here.
#include <IM.h>

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQmlContext>

class RoomMsgListModel;

class RoomChatLogic : public QObject
{
    Q_OBJECT
public:
    struct Room {
        QString roomId;
        // The signed-in user as the room shows them.
        QString uid;
        QString nick;
        QString avatar;
    };

    // Follows im and the input row of the context objects set on context.
    RoomChatLogic(IM *im, QQmlContext *context, QObject *parent = nullptr);

    // Logs the account in and enters the room; `entered` reports the outcome.
    void enter(const QString &account, const QString &token, const Room &room);
    bool isEntered() const { return m_entered; }

    // The demo: the account signed in at the login form enters the sample room.
    void enterDemoRoom();

    // The message extension of a chat-room text: the sender, as JSON text in
    // the member "ext" (what the im library puts into the message setting).
    static QString senderExtension(const Room &room);

signals:
    void entered(bool ok);

private:
    void onCall(const QString &object, const QString &method, const QVariantList &args);
    void send(const QString &text);
    void onRoomMessage(GroupMessage type, const QString &roomId, const QString &body, bool success);
    void appendChat(const QString &uid, const QString &nick, const QString &avatar, const QString &text);
    void appendNotSent();
    RoomMsgListModel *list(const char *name) const;

    IM *m_im;
    QPointer<QQmlContext> m_context;
    Room m_room;
    bool m_entered = false;
};
