#pragma once
// Stands in for the outside chat-room logic: it enters the rooms the user
// asks for through the im library, takes the input row's messages and carries
// them through the im library, and shows the room's chat in the message lists.
//
// Entering (requests followed through the call log): a double click on a room
// card (`enterRoom` of the lobby's, the history's and the search results'
// room lists), a room chosen in the title bar's live drop-down
// (`mainTitleBar.searchPopup.onItemClicked`, type neither 1 nor 2), or an
// answer table's `hostAnswers.enterRoom(room)` (own rooms, dispatch rooms,
// party rooms) enters that room of the sample data, or the room the answer
// describes:
// - the current room is left first (IM::ChatRoomExit, `chatRoomDestoryed` of
//   `mainView`); the cards of the room show the entering animation while
//   `enterRoomId` of their list names it;
// - IM::ChatRoomEnter; once entered, the room's context objects get its
//   title, id, popularity, cover and mode (`RoomTitileBarQmlModel`,
//   `RoomLeftQmlModel`, `HvlChatroomQmlModel`, `mainView`'s in-room card),
//   the chat lists start anew and the room page shows (`roomUpdate`,
//   `chatRoomVisible`); a dispatch room raises `isDispatch` of
//   `HvlChatroomQmlModel`; the room heads the browsing history (`recentRoom`);
// - a refused enter leaves the user where they were, with the toast
//   "进入房间失败，请稍后重试" (`QmlSignalManager.showToast`).
// The in-room card's close button (`mainView.closeRoomClicked`) leaves the
// room, as does the buyer of a snap room who gives up (`onUserLeaveRoom` of
// `ffplayModel`).
//
// The room's kind (RoomKinds) is set on the context objects as it is
// entered; the room joins the front of the history (`recentRoom`), and
// "已收藏" (`collected` of `RoomRightQmlModel`) shows whether it is a
// favourite (its collect button is answered by answers/RoomRightQmlModelAnswers.qml).
//
// Chat:
// - RoomInputAreaQmlModel.sendMsg(text): a text that is not blank is sent
//   with IM::SendText to the room, with the sender's nick, avatar and uid in
//   the message extension.
// - The acknowledgement (chatRoomMessage, SendAck): on success the text is
//   appended to normalMsgModel and historyMsgModel as the user's chat row,
//   then sigMsgSended of the input model empties the field and moves the
//   lists to their end. A failed acknowledgement appends no chat row; a red
//   line says that the message was not sent and the field keeps the text.
// - A received text message of the room (chatRoomMessage, Received) is
//   appended to both lists with the sender the extension names.
// - sendEmoji (the emoji table's answer to `emojiModel.emojiClicked`; the
//   logic is the context property "roomChatLogic"): the emoji goes to the room
//   as a custom message (IM::SendCustomMsg) whose attachment names the emoji
//   and its sender; on the acknowledgement, or when another user's arrives,
//   it is appended to both lists as an emoji row, like a text.
// Other message types and notifications show nothing here.
#include <IM.h>

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQmlContext>
#include <QVariantMap>

class RoomListModelFake;
class RoomMsgListModel;
struct ChatUser;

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

    // Follows im and the room requests of the context objects set on context.
    RoomChatLogic(IM *im, QQmlContext *context, QObject *parent = nullptr);

    // Logs the account in (once) and enters the room; `entered` reports the
    // outcome. The room page is left as it is.
    void enter(const QString &account, const QString &token, const Room &room);
    bool isEntered() const { return m_entered; }
    // The room the user is in or being taken to.
    QString roomId() const { return m_room.roomId; }

    // The demo: the account signed in at the login form enters the sample room.
    void enterDemoRoom();

    // The user asks for a room of the sample data: entered as above, and its
    // page shown.
    // info: the room's roles when the sample data lacks it, and `dispatch`.
    Q_INVOKABLE void enterRoom(const QString &roomId, const QVariantMap &info = {});
    // The user leaves the room.
    void leaveRoom();

    // Sends an emoji of the panel to the room (its animated picture).
    Q_INVOKABLE void sendEmoji(const QString &emojiId, const QString &gifUrl);
    // The attachment of an emoji message.
    static QString emojiAttachment(const Room &sender, const QString &emojiId, const QString &gifUrl);

    // The message extension of a chat-room text: the sender, as JSON text in
    // the member "ext" (what the im library puts into the message setting).
    static QString senderExtension(const Room &room);

signals:
    void entered(bool ok);

private:
    void onCall(const QString &object, const QString &method, const QVariantList &args);
    void login(const std::function<void(bool)> &then);
    void enterCurrent(bool showPage);
    void onEnterResult(int request, int result, bool showPage);
    void exitCurrent();
    void setEntering(const QString &roomId);
    void fillRoomContext(const QVariantMap &room);
    void send(const QString &text);
    void onRoomMessage(GroupMessage type, const QString &roomId, const QString &body, bool success);
    void appendChat(const ChatUser &user, const QString &text);
    // The user as their own messages show them: with the guard medal worn in
    // the room, the chat bubble and the pendant worn.
    ChatUser dressedSelf() const;
    void appendNotSent();
    void onEmojiMessage(GroupMessage type, const QJsonObject &message, bool success);
    RoomMsgListModel *list(const char *name) const;
    // The lobby keeps the favourites.
    RoomListModelFake *favourites() const;
    QObject *contextObject(const char *name) const;
    Room self(const QString &roomId) const;

    IM *m_im;
    QPointer<QQmlContext> m_context;
    Room m_room;
    // What the request said of the room being entered.
    QVariantMap m_info;
    QString m_account;
    QString m_token;
    bool m_loggedIn = false;
    bool m_entered = false;
    // Each enter is numbered; only the latest one's result counts.
    int m_request = 0;
    bool m_settled = true;
};
