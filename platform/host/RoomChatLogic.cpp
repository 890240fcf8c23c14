/*
 * Joins the user to one im chat room at a time and carries that room's chat. Room cards, search
 * results and answers reach enterRoom through the call log, which leads to a login and then a
 * chat-room enter; the enter's answer fills the room page's context objects and shows the page. Im
 * callbacks arrive on the library's worker thread and are moved to the GUI thread. A request
 * counter and a settled flag drop answers of enters that were superseded or already answered, and
 * leaving a room bumps the counter too. The user's own texts and emoji appear in the normal and
 * history lists only when the library acknowledges them, while other users' messages appear on
 * receipt with the identity they carry.
 */
#include "RoomChatLogic.h"

#include "CallLog.h"
#include "LobbyFakes.h"
#include "RoomKinds.h"
#include "RoomListFake.h"
#include "RoomCardRows.h"
#include "RoomMsgListModel.h"
#include "SearchFakes.h"

#include <LoginCache.h>

#include <QCoreApplication>
#include <QJsonDocument>

#include <algorithm>

namespace {

// Another user as their message names them (uid, nick, avatar).
ChatUser senderOf(const QJsonObject &named)
{
    // Missing keys leave the fields empty, so a message without an identity is shown with an
    // anonymous sender rather than dropped.
    ChatUser user;
    user.uid = named.value(QStringLiteral("uid")).toString();
    user.nickName = named.value(QStringLiteral("nick")).toString();
    user.avatar = named.value(QStringLiteral("avatar")).toString();
    return user;
}

// The result of a chat-room enter that succeeded.
constexpr int kEntered = 0;
// Logged in, as the im library reports it.
constexpr int kLoggedIn = 0;

// Runs f on the GUI thread with the logic, unless the logic is gone by then.
// im callbacks arrive on its worker thread.
template <class F> void onGuiThread(const QPointer<RoomChatLogic> &logic, F f)
{
    // Posting to the application object queues the lambda on the GUI thread's event loop. The
    // QPointer is tested only when the lambda runs there, so a logic deleted in between makes the
    // callback a no-op.
    QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [logic, f] {
                if (logic)
                    f(logic.data());
            },
            Qt::QueuedConnection);
}

QJsonObject parse(const QString &json)
{
    // Invalid JSON or a document that is not an object gives an empty object, so callers see every
    // key as missing instead of getting an error.
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// A custom chat-room message (the attachment is JSON).
constexpr int kCustomMessage = 100;
// The attachment's kind of an emoji message.
const char kEmojiKind[] = "emoji";

// The room lists whose `enterRoom` a room card calls: context object and the
// member holding the list.
const std::pair<const char *, const char *> kRoomLists[] = {
        {"roomListModel", "model"}, {"recentRoom", "model"}, {"searchViewModel", "roomPage"}};

// Lists whose cards show the entering animation while `enterRoomId` names
// the room, though their entering is asked for through an answer table.
const std::pair<const char *, const char *> kAnsweredRoomLists[] = {{"orderRoom", "model"}};

} // namespace

// With a null context the logic still receives calls and messages, but every context lookup
// returns null, so all view updates are skipped.
RoomChatLogic::RoomChatLogic(IM *im, QQmlContext *context, QObject *parent)
    : QObject(parent)
    , m_im(im)
    , m_context(context)
{
    connect(CallLog::instance(), &CallLog::called, this, &RoomChatLogic::onCall);
    connect(im, &IM::chatRoomMessage, this, &RoomChatLogic::onRoomMessage);
    if (m_context)
        m_context->setContextProperty(QStringLiteral("roomChatLogic"), this);
}

// The attachment carries the sender's uid, nick and avatar itself, because receivers build the
// emoji row's sender from the attachment rather than from an extension.
QString RoomChatLogic::emojiAttachment(const Room &sender, const QString &emojiId, const QString &gifUrl)
{
    const QJsonObject attachment{{QStringLiteral("kind"), QLatin1String(kEmojiKind)},
                                 {QStringLiteral("emojiId"), emojiId},
                                 {QStringLiteral("emojiUrl"), gifUrl},
                                 {QStringLiteral("uid"), sender.uid},
                                 {QStringLiteral("nick"), sender.nick},
                                 {QStringLiteral("avatar"), sender.avatar}};
    return QString::fromUtf8(QJsonDocument(attachment).toJson(QJsonDocument::Compact));
}

// An empty GIF URL is dropped without notice. Not being in a room, or the library refusing the
// send, adds the red not-sent line. The emoji row itself appears only on the send acknowledgement.
void RoomChatLogic::sendEmoji(const QString &emojiId, const QString &gifUrl)
{
    if (gifUrl.isEmpty())
        return;
    if (!m_entered) {
        qInfo("room: not in a room, emoji not sent");
        appendNotSent();
        return;
    }
    if (!m_im->SendCustomMsg(m_room.roomId, emojiAttachment(m_room, emojiId, gifUrl), QString(), {},
                             SessionType::ChatRoom))
        appendNotSent();
}

// The sender JSON is stored as a string under "ext", so it is encoded twice. On receipt,
// onRoomMessage parses the message's "ext" string back into uid, nick and avatar.
QString RoomChatLogic::senderExtension(const Room &room)
{
    const QJsonObject sender{{QStringLiteral("uid"), room.uid},
                             {QStringLiteral("nick"), room.nick},
                             {QStringLiteral("avatar"), room.avatar}};
    const QJsonObject extension{
            {QStringLiteral("ext"), QString::fromUtf8(QJsonDocument(sender).toJson(QJsonDocument::Compact))}};
    return QString::fromUtf8(QJsonDocument(extension).toJson(QJsonDocument::Compact));
}

// After a successful login, later calls answer true at once and synchronously. A failed login
// leaves m_loggedIn false, so the next call tries again. then runs on the GUI thread, and never
// runs if the logic is deleted first.
void RoomChatLogic::login(const std::function<void(bool)> &then)
{
    if (m_loggedIn) {
        then(true);
        return;
    }
    const QPointer<RoomChatLogic> self(this);
    m_im->Login(m_account, m_token, [self, then](int code, QString) {
        onGuiThread(self, [code, then](RoomChatLogic *logic) {
            logic->m_loggedIn = code == kLoggedIn;
            if (!logic->m_loggedIn)
                qInfo("room: login failed, code %d", code);
            then(logic->m_loggedIn);
        });
    });
}

// Enters without showing the room page or marking any card as entering. Unlike enterRoom, it does
// not leave a room already entered. The captured request number makes a later enter or exit
// discard this login's answer.
void RoomChatLogic::enter(const QString &account, const QString &token, const Room &room)
{
    m_account = account;
    m_token = token;
    m_room = room;
    m_entered = false;
    m_settled = false;
    const int request = ++m_request;
    login([this, request](bool ok) {
        if (request != m_request)
            return;
        if (ok)
            enterCurrent(false);
        else
            onEnterResult(request, -1, false);
    });
}

void RoomChatLogic::enterDemoRoom()
{
    LoginCache *login = LoginCache::ins();
    // The page context is filled from sample data beforehand, because onEnterResult fills nothing
    // when showPage is false.
    fillRoomContext(RoomRowsModel::sampleRoom(RoomRowsModel::demoRoomId()));
    enter(login->accId(10), login->getPassport().accessToken, self(RoomRowsModel::demoRoomId()));
}

RoomChatLogic::Room RoomChatLogic::self(const QString &roomId) const
{
    Room room;
    room.roomId = roomId;
    room.uid = LoginCache::ins()->userId();
    if (QObject *view = contextObject("mainView")) {
        room.nick = view->property("userName").toString();
        room.avatar = view->property("avatarUrl").toString();
    }
    return room;
}

// info, when it has a "roomTitle", describes the room for the page; otherwise sample data is used.
// Asking for the room already entered only brings the page back. Any other room is left first,
// including one whose enter is still pending.
void RoomChatLogic::enterRoom(const QString &roomId, const QVariantMap &info)
{
    if (roomId.isEmpty())
        return;
    m_info = info;
    QObject *view = contextObject("mainView");
    if (m_entered && roomId == m_room.roomId) {
        // Already there: the page comes back. "关闭" shrank it away, so it
        // grows back; shown merely, it would cover the window unseen while
        // the navigation and the pages under it take no input.
        if (view) {
            view->setProperty("inRoomVisible", true);
            view->setProperty("chatRoomVisible", true);
            QMetaObject::invokeMethod(view, "showMaxSize");
        }
        return;
    }
    // A room still waiting for its enter answer counts as current. Leaving it bumps the request
    // number, so its late answer is ignored.
    if (m_entered || !m_settled)
        exitCurrent();
    // An account set by an earlier enter is kept. Only when none is set are the account and token
    // taken from the login cache.
    if (m_account.isEmpty()) {
        m_account = LoginCache::ins()->accId(10);
        m_token = LoginCache::ins()->getPassport().accessToken;
    }
    m_room = self(roomId);
    m_settled = false;
    const int request = ++m_request;
    // Cards showing this room id play the entering animation until onEnterResult clears the mark.
    setEntering(roomId);
    login([this, request](bool ok) {
        if (request != m_request)
            return;
        if (ok)
            enterCurrent(true);
        else
            onEnterResult(request, -1, true);
    });
}

// Reuses the current request number rather than taking a new one, so the answer matches the enter
// or enterRoom that led here. The extension sent to the library names only the user's uid.
void RoomChatLogic::enterCurrent(bool showPage)
{
    const int request = m_request;
    const QString extension = QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("uid"), m_room.uid}}).toJson(QJsonDocument::Compact));
    const QPointer<RoomChatLogic> guard(this);
    m_im->ChatRoomEnter(m_room.roomId, m_room.nick, m_room.avatar, extension, [guard, request, showPage](int result) {
        onGuiThread(guard, [request, result, showPage](RoomChatLogic *logic) {
            logic->onEnterResult(request, result, showPage);
        });
    });
}

// result is the library's enter result, or -1 after a failed login. -1 never equals kEntered, so
// it takes the failure path.
void RoomChatLogic::onEnterResult(int request, int result, bool showPage)
{
    // An older request, or a second answer to this one (a success after the
    // time-out): the user was told already.
    if (request != m_request || m_settled)
        return;
    m_settled = true;
    m_entered = result == kEntered;
    if (!m_entered)
        qInfo("room: enter failed, result %d", result);
    if (showPage) {
        setEntering(QString());
        if (m_entered) {
            // The room as the request described it, else as the sample data has it.
            QVariantMap room = m_info.value(QStringLiteral("roomTitle")).toString().isEmpty()
                                       ? RoomRowsModel::sampleRoom(m_room.roomId)
                                       : m_info;
            // Here neither the request nor the sample data knows the room. For example,
            // enterRoom("8842") with no info gives {roomId: "8842", roomTitle: "8842"}, so the
            // title bar still shows something.
            if (room.isEmpty()) {
                room = m_info;
                room[QStringLiteral("roomId")] = m_room.roomId;
                if (room.value(QStringLiteral("roomTitle")).toString().isEmpty())
                    room[QStringLiteral("roomTitle")] = m_room.roomId;
            }
            fillRoomContext(room);
            // A room asked for as a dispatch room is one whatever its kind says.
            if (QObject *kind = contextObject("HvlChatroomQmlModel"); kind && m_info.value(QStringLiteral("dispatch")).toBool())
                kind->setProperty("isDispatch", true);
            // Recent rooms record the room exactly as the page shows it, whichever source it came
            // from.
            if (auto *history = qobject_cast<RecentRoomFake *>(contextObject("recentRoom")))
                history->visited(room);
            if (QObject *right = contextObject("RoomRightQmlModel")) {
                // favourite stays false when the lobby list is missing or its isFavourite call
                // fails.
                bool favourite = false;
                if (QObject *lobby = contextObject("roomListModel"))
                    QMetaObject::invokeMethod(lobby, "isFavourite", Q_RETURN_ARG(bool, favourite),
                                              Q_ARG(QString, m_room.roomId));
                right->setProperty("collected", favourite);
            }
            // Every list, the reward list included, starts empty for the new room. Chat and emoji
            // rows are later added to the normal and history lists only.
            for (const char *name : {"normalMsgModel", "historyMsgModel", "rewardMsgModel"}) {
                if (RoomMsgListModel *model = list(name))
                    model->clear();
            }
            if (RoomMsgListModel *model = list("normalMsgModel"))
                model->appendPureText(QStringLiteral("欢迎来到%1，请文明发言，共同维护良好的聊天环境。")
                                              .arg(room.value(QStringLiteral("roomTitle"), m_room.roomId).toString()),
                                      QStringLiteral("#FF16AEF0"));
            // A dispatch room's order waits for the boss's payment in the app coin.
            if (m_info.value(QStringLiteral("dispatch")).toBool()) {
                if (RoomMsgListModel *model = list("normalMsgModel"))
                    appendBossPayCard(model, QStringLiteral("C") + m_room.roomId);
            }
            if (QObject *view = contextObject("mainView")) {
                QMetaObject::invokeMethod(view, "roomUpdate");
                view->setProperty("inRoomVisible", true);
                view->setProperty("chatRoomVisible", true);
            }
        } else if (QObject *toasts = contextObject("QmlSignalManager")) {
            // A failed enter only shows a toast. The page flags stay as they were, and the
            // entering mark was already cleared above.
            QMetaObject::invokeMethod(toasts, "showToast", Q_ARG(QString, QStringLiteral("进入房间失败，请稍后重试")),
                                      Q_ARG(QString, QString()), Q_ARG(int, 2));
        }
    }
    // The room entered without its page (the demo's room at sign-in) is
    // visited too.
    if (!showPage && m_entered) {
        // Only rooms the sample data knows are recorded on this path, since m_info is not used
        // without the page.
        const QVariantMap room = RoomRowsModel::sampleRoom(m_room.roomId);
        auto *history = qobject_cast<RecentRoomFake *>(contextObject("recentRoom"));
        if (history && !room.isEmpty())
            history->visited(room);
    }
    // Emitted once for each settled answer, success or failure, whether or not the page is shown.
    emit entered(m_entered);
}

// The exit is sent without waiting for its answer. Bumping the request number invalidates any
// login or enter answer still in flight, and setting settled keeps a pending one from being
// reported. The room page is then torn down and hidden.
void RoomChatLogic::exitCurrent()
{
    m_im->ChatRoomExit(m_room.roomId, {});
    m_entered = false;
    m_settled = true;
    ++m_request;
    if (QObject *view = contextObject("mainView")) {
        QMetaObject::invokeMethod(view, "chatRoomDestoryed");
        view->setProperty("chatRoomVisible", false);
        view->setProperty("inRoomVisible", false);
    }
}

// Exits only when there is a room to leave or an enter pending, but always clears every card's
// entering mark.
void RoomChatLogic::leaveRoom()
{
    if (m_entered || !m_settled)
        exitCurrent();
    setEntering(QString());
}

// An empty roomId clears the mark. Each list is reached through a member property of its context
// object; a missing owner or member is skipped.
void RoomChatLogic::setEntering(const QString &roomId)
{
    const auto mark = [this, &roomId](const std::pair<const char *, const char *> &list) {
        if (QObject *owner = contextObject(list.first)) {
            if (QObject *rooms = owner->property(list.second).value<QObject *>())
                rooms->setProperty("enterRoomId", roomId);
        }
    };
    for (const auto &list : kRoomLists)
        mark(list);
    for (const auto &list : kAnsweredRoomLists)
        mark(list);
    if (QObject *myRooms = contextObject("myRoomQmlModel"))
        myRooms->setProperty("enterRoomId", roomId);
}

// Sets the title bar, room kind, favourite flag and main view from a room map without entering
// anything.
void RoomChatLogic::fillRoomContext(const QVariantMap &room)
{
    const QString title = room.value(QStringLiteral("roomTitle")).toString();
    const QString cover = room.value(QStringLiteral("roomCover")).toString();
    if (QObject *titleBar = contextObject("RoomTitileBarQmlModel")) {
        titleBar->setProperty("roomName", title);
        titleBar->setProperty("roomId", room.value(QStringLiteral("roomId")).toString());
        // The hot value is onlineCount times 37; for example, an onlineCount of 4 shows "148" and
        // a missing count shows "0".
        titleBar->setProperty("roomHot", QString::number(room.value(QStringLiteral("onlineCount")).toInt() * 37));
    }
    RoomKinds::apply(m_context, room);
    // The title bar's and the online tab's counts are one number, the users
    // the online list holds: at least the user and the others on the seats.
    if (QObject *titleBar = contextObject("RoomTitileBarQmlModel")) {
        // Counts the user plus each occupied seat (seatState 1) whose nick differs from the user's
        // name, so a seated user is not counted twice. For example, onlineCount 2 with three
        // others seated gives 4 for both counts.
        int present = 1;
        const QObject *view = contextObject("mainView");
        const QString me = view ? view->property("userName").toString() : QString();
        if (QObject *seats = contextObject("templateModel")) {
            for (const QVariant &seat : seats->property("seatModels").toList()) {
                const QObject *one = seat.value<QObject *>();
                if (one && one->property("seatState").toInt() == 1 && one->property("seatNick").toString() != me)
                    ++present;
            }
        }
        const int online = std::max(room.value(QStringLiteral("onlineCount")).toInt(), present);
        titleBar->setProperty("onlineCount", online);
        titleBar->setProperty("onlineNum", online);
    }
    // "已收藏" shows whether this room is among the user's favourites.
    if (QObject *right = contextObject("RoomRightQmlModel"))
        right->setProperty("collected", favourites() && favourites()->isFavourite(room.value(QStringLiteral("roomId")).toString()));
    if (QObject *view = contextObject("mainView")) {
        view->setProperty("roomName", title);
        // A room without a cover keeps the icon already shown.
        if (!cover.isEmpty())
            view->setProperty("roomIcon", cover);
    }
}

// Room-list calls are matched on "object.member", for example "searchViewModel.roomPage". Their
// first argument is the room id, and no info is passed, so the page falls back to sample data.
void RoomChatLogic::onCall(const QString &object, const QString &method, const QVariantList &args)
{
    if (object == QLatin1String("RoomInputAreaQmlModel") && method == QLatin1String("sendMsg")) {
        send(args.value(0).toString());
        return;
    }
    for (const auto &list : kRoomLists) {
        if (method == QLatin1String("enterRoom")
            && object == QLatin1String(list.first) + QLatin1Char('.') + QLatin1String(list.second)) {
            enterRoom(args.value(0).toString());
            return;
        }
    }
    // The answer table passes the whole room map, which becomes m_info, so its title and dispatch
    // flag are used.
    if (object == QLatin1String("hostAnswers") && method == QLatin1String("enterRoom")) {
        const QVariantMap room = args.value(0).toMap();
        enterRoom(room.value(QStringLiteral("roomId")).toString(), room);
    } else if (object == QLatin1String("mainTitleBar.searchPopup") && method == QLatin1String("onItemClicked")) {
        // 1: a live room, 2: a user; anything else is a chat room.
        const int type = args.value(0).toInt();
        if (type != 1 && type != 2)
            enterRoom(args.value(1).toString());
    } else if ((object == QLatin1String("mainView") && method == QLatin1String("closeRoomClicked"))
               || (object == QLatin1String("ffplayModel") && method == QLatin1String("onUserLeaveRoom"))) {
        // The in-room card's close button; the buyer of a snap room leaving
        // after its host was lost.
        leaveRoom();
    }
}

// The message is not shown when sent. It appears only when the library acknowledges it in
// onRoomMessage.
void RoomChatLogic::send(const QString &text)
{
    // Enter on an empty field still asks; a blank message is not sent.
    if (text.trimmed().isEmpty())
        return;
    if (!m_entered) {
        qInfo("room: not in a room, message not sent");
        appendNotSent();
        return;
    }
    if (!m_im->SendText(m_room.roomId, text, senderExtension(m_room), {}, SessionType::ChatRoom))
        appendNotSent();
}

// Messages of any room but the current one are ignored, so late messages of a room just left don't
// reach the new room's lists.
void RoomChatLogic::onRoomMessage(GroupMessage type, const QString &roomId, const QString &body, bool success)
{
    if (roomId != m_room.roomId)
        return;
    if (type != GroupMessage::SendAck && type != GroupMessage::Received)
        return;
    const QJsonObject message = parse(body);
    // toInt(-1) turns a missing or non-numeric type into -1, which matches neither the custom type
    // nor text.
    if (message.value(QStringLiteral("msg_type")).toInt(-1) == kCustomMessage) {
        onEmojiMessage(type, message, success);
        return;
    }
    // Otherwise text messages only: type 0, the text is the attachment.
    if (message.value(QStringLiteral("msg_type")).toInt(-1) != 0)
        return;
    const QString text = message.value(QStringLiteral("msg_attach")).toString();

    if (type == GroupMessage::SendAck) {
        if (!success) {
            appendNotSent();
            return;
        }
        // The user's own text is shown with the decorations worn when the acknowledgement arrives,
        // not when it was sent.
        appendChat(dressedSelf(), text);
        // The input is notified only after a successful acknowledgement; a refused send leaves it
        // untouched.
        if (QObject *input = m_context ? m_context->contextProperty(QStringLiteral("RoomInputAreaQmlModel"))
                                                 .value<QObject *>()
                                       : nullptr)
            QMetaObject::invokeMethod(input, "sigMsgSended");
        return;
    }
    // Another user's identity comes from the message's "ext" string. A missing or unparsable one
    // gives an empty sender.
    appendChat(senderOf(parse(message.value(QStringLiteral("ext")).toString())), text);
}

// Custom messages of any other kind are ignored. A received emoji takes its sender from its
// attachment rather than from "ext".
void RoomChatLogic::onEmojiMessage(GroupMessage type, const QJsonObject &message, bool success)
{
    const QJsonObject attachment = parse(message.value(QStringLiteral("msg_attach")).toString());
    if (attachment.value(QStringLiteral("kind")).toString() != QLatin1String(kEmojiKind))
        return;
    if (type == GroupMessage::SendAck && !success) {
        appendNotSent();
        return;
    }
    const ChatUser user = type == GroupMessage::SendAck ? dressedSelf() : senderOf(attachment);
    const QString url = attachment.value(QStringLiteral("emojiUrl")).toString();
    for (const char *name : {"normalMsgModel", "historyMsgModel"}) {
        if (RoomMsgListModel *model = list(name))
            model->appendEmoji(user, url);
    }
}

// Builds the user's chat identity from the entered room's uid, nick and avatar, then adds the worn
// decorations.
ChatUser RoomChatLogic::dressedSelf() const
{
    ChatUser user;
    user.uid = m_room.uid;
    user.nickName = m_room.nick;
    user.avatar = m_room.avatar;
    // The guard medal worn (state 3), where the room offers the medal choice
    // (the input row's entry of radio rooms); not from the host seat.
    const QObject *kind = contextObject("HvlChatroomQmlModel");
    const QObject *guard = contextObject("guardLogicHandler");
    if (guard && kind && kind->property("isRadio").toBool() && guard->property("guardTagShowState").toInt() == 3
        && !guard->property("currentHost").toBool()) {
        // The medal's fields are copied into guardTag by property name. A null currentTag leaves
        // guardTag empty.
        if (const QObject *tag = guard->property("currentTag").value<QObject *>()) {
            for (const char *member : {"customizedName", "textColour", "fmName", "iconUrl", "gold", "level"})
                user.guardTag.insert(QString::fromLatin1(member), tag->property(member));
        }
    }
    // The decorations worn: one chat bubble, one pendant.
    const RoomKinds::Worn worn = RoomKinds::wornBy(m_context);
    user.bubble = worn.bubble;
    user.pendant = worn.pendant;
    user.pendantId = worn.pendantId;
    return user;
}

void RoomChatLogic::appendChat(const ChatUser &user, const QString &text)
{
    for (const char *name : {"normalMsgModel", "historyMsgModel"}) {
        if (RoomMsgListModel *model = list(name))
            model->appendText(user, text);
    }
}

// The notice goes to both lists, so it is seen whichever tab is shown.
void RoomChatLogic::appendNotSent()
{
    for (const char *name : {"normalMsgModel", "historyMsgModel"}) {
        if (RoomMsgListModel *model = list(name))
            model->appendPureText(QStringLiteral("消息发送失败，请稍后重试"), QStringLiteral("#FFF35542"));
    }
}

// Null when the lobby list is missing or is not a RoomListModelFake.
RoomListModelFake *RoomChatLogic::favourites() const
{
    return qobject_cast<RoomListModelFake *>(contextObject("roomListModel"));
}

RoomMsgListModel *RoomChatLogic::list(const char *name) const
{
    return qobject_cast<RoomMsgListModel *>(contextObject(name));
}

// Every lookup goes through the context, so an object replaced there is found anew on each call;
// without a context every name gives null.
QObject *RoomChatLogic::contextObject(const char *name) const
{
    return m_context ? m_context->contextProperty(QString::fromLatin1(name)).value<QObject *>() : nullptr;
}
