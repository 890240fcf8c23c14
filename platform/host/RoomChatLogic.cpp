#include "RoomChatLogic.h"

#include "CallLog.h"
#include "RoomMsgListModel.h"

#include <LoginCache.h>

#include <QCoreApplication>
#include <QJsonDocument>

namespace {

// The demo's room: the sample room of the fakes.
const char kDemoRoomId[] = "20210001";
// The result of a chat-room enter that succeeded.
constexpr int kEntered = 0;
// Logged in, as the im library reports it.
constexpr int kLoggedIn = 0;

// Runs f on the GUI thread with the logic, unless the logic is gone by then.
// im callbacks arrive on its worker thread.
template <class F> void onGuiThread(const QPointer<RoomChatLogic> &logic, F f)
{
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
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

} // namespace

RoomChatLogic::RoomChatLogic(IM *im, QQmlContext *context, QObject *parent)
    : QObject(parent)
    , m_im(im)
    , m_context(context)
{
    connect(CallLog::instance(), &CallLog::called, this, &RoomChatLogic::onCall);
    connect(im, &IM::chatRoomMessage, this, &RoomChatLogic::onRoomMessage);
}

QString RoomChatLogic::senderExtension(const Room &room)
{
    const QJsonObject sender{{QStringLiteral("uid"), room.uid},
                             {QStringLiteral("nick"), room.nick},
                             {QStringLiteral("avatar"), room.avatar}};
    const QJsonObject extension{
            {QStringLiteral("ext"), QString::fromUtf8(QJsonDocument(sender).toJson(QJsonDocument::Compact))}};
    return QString::fromUtf8(QJsonDocument(extension).toJson(QJsonDocument::Compact));
}

void RoomChatLogic::enter(const QString &account, const QString &token, const Room &room)
{
    m_room = room;
    m_entered = false;
    const QPointer<RoomChatLogic> self(this);
    m_im->Login(account, token, [self](int code, QString) {
        onGuiThread(self, [code](RoomChatLogic *logic) {
            if (code != kLoggedIn) {
                qInfo("room: login failed, code %d", code);
                emit logic->entered(false);
                return;
            }
            const Room &r = logic->m_room;
            const QString extension = QString::fromUtf8(
                    QJsonDocument(QJsonObject{{QStringLiteral("uid"), r.uid}}).toJson(QJsonDocument::Compact));
            const QPointer<RoomChatLogic> guard(logic);
            logic->m_im->ChatRoomEnter(r.roomId, r.nick, r.avatar, extension, [guard](int result) {
                onGuiThread(guard, [result](RoomChatLogic *l) {
                    l->m_entered = result == kEntered;
                    if (!l->m_entered)
                        qInfo("room: enter failed, result %d", result);
                    emit l->entered(l->m_entered);
                });
            });
        });
    });
}

void RoomChatLogic::enterDemoRoom()
{
    LoginCache *login = LoginCache::ins();
    Room room;
    room.roomId = QString::fromLatin1(kDemoRoomId);
    room.uid = login->userId();
    if (QObject *view = m_context ? m_context->contextProperty(QStringLiteral("mainView")).value<QObject *>() : nullptr) {
        room.nick = view->property("userName").toString();
        room.avatar = view->property("avatarUrl").toString();
    }
    enter(login->accId(10), login->getPassport().accessToken, room);
}

void RoomChatLogic::onCall(const QString &object, const QString &method, const QVariantList &args)
{
    if (object == QLatin1String("RoomInputAreaQmlModel") && method == QLatin1String("sendMsg"))
        send(args.value(0).toString());
}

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

void RoomChatLogic::onRoomMessage(GroupMessage type, const QString &roomId, const QString &body, bool success)
{
    if (roomId != m_room.roomId)
        return;
    if (type != GroupMessage::SendAck && type != GroupMessage::Received)
        return;
    const QJsonObject message = parse(body);
    // Text messages only: type 0, the text is the attachment.
    if (message.value(QStringLiteral("msg_type")).toInt(-1) != 0)
        return;
    const QString text = message.value(QStringLiteral("msg_attach")).toString();

    if (type == GroupMessage::SendAck) {
        if (!success) {
            appendNotSent();
            return;
        }
        appendChat(m_room.uid, m_room.nick, m_room.avatar, text);
        if (QObject *input = m_context ? m_context->contextProperty(QStringLiteral("RoomInputAreaQmlModel"))
                                                 .value<QObject *>()
                                       : nullptr)
            QMetaObject::invokeMethod(input, "sigMsgSended");
        return;
    }
    const QJsonObject sender = parse(message.value(QStringLiteral("ext")).toString());
    appendChat(sender.value(QStringLiteral("uid")).toString(), sender.value(QStringLiteral("nick")).toString(),
               sender.value(QStringLiteral("avatar")).toString(), text);
}

void RoomChatLogic::appendChat(const QString &uid, const QString &nick, const QString &avatar, const QString &text)
{
    ChatUser user;
    user.uid = uid;
    user.nickName = nick;
    user.avatar = avatar;
    for (const char *name : {"normalMsgModel", "historyMsgModel"}) {
        if (RoomMsgListModel *model = list(name))
            model->appendText(user, text);
    }
}

void RoomChatLogic::appendNotSent()
{
    for (const char *name : {"normalMsgModel", "historyMsgModel"}) {
        if (RoomMsgListModel *model = list(name))
            model->appendPureText(QStringLiteral("消息发送失败，请稍后重试"), QStringLiteral("#FFF35542"));
    }
}

RoomMsgListModel *RoomChatLogic::list(const char *name) const
{
    if (!m_context)
        return nullptr;
    return qobject_cast<RoomMsgListModel *>(
            m_context->contextProperty(QString::fromLatin1(name)).value<QObject *>());
}
