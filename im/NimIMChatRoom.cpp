// Chat rooms and real-time game sessions of the NIM back-end.
//
// An enter runs: token request -> enter with the token -> enter steps 1 to 5,
// with a time-out on the thread that owns m_enterTimer. Every ChatRoomEnter is
// numbered (m_enterSeq): a token, or a stop of the time-out, that belongs to an
// older enter (or comes after ChatRoomExit) is dropped, so it can neither enter
// the wrong room nor cancel the time-out of a newer enter.
#include "NimIM.h"

#include "ImJson.h"
#include "NimIMTesting.h"

#include <QUuid>
#include <QtDebug>

namespace {

constexpr int kEnterTimeoutMs = 10000;

std::function<int(int)> &enterTimeoutAdjust()
{
    static std::function<int(int)> adjust;
    return adjust;
}

int enterTimeoutMs()
{
    const auto &adjust = enterTimeoutAdjust();
    return adjust ? adjust(kEnterTimeoutMs) : kEnterTimeoutMs;
}

void logInfo(const QString &line)
{
    qInfo().noquote() << line;
}

Json::Value texts(const std::vector<std::string> &items)
{
    Json::Value array(Json::arrayValue);
    for (const std::string &item : items)
        array.append(item);
    return array;
}

} // namespace

void nimImSetEnterTimeout(std::function<int(int ms)> adjust)
{
    enterTimeoutAdjust() = std::move(adjust);
}

// ---- entering and leaving ------------------------------------------------------

void NimIM::ChatRoomEnter(QString roomId, QString nick, QString avatar, QString ext, std::function<void(int)> done)
{
    quint64 seq = 0;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_currentRoomId = roomId;
        m_enterCallback.swap(done); // the earlier callback is destroyed outside the lock
        seq = ++m_enterSeq;
        m_enterRoomId = roomId.toLongLong();
        m_enterLeft = false;
        m_enterTimeoutStopped = false;
    }
    done = nullptr;
    StartEnterTimeout(seq);
    nim::PluginIn::ChatRoomRequestEnterAsync(
            roomId.toLongLong(),
            [this, seq, nick, avatar, ext](int code, const std::string &token) {
                OnEnterToken(seq, nick, avatar, ext, code, token);
            },
            "");
}

void NimIM::OnEnterToken(quint64 enterSeq, QString nick, QString avatar, QString ext, int code,
                         const std::string &token)
{
    QString roomId;
    std::function<void(int)> callback;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        // The caller has entered another room, or left, since asking: the
        // token is not for the room entered now.
        if (enterSeq != m_enterSeq || m_enterLeft)
            return;
        roomId = m_currentRoomId;
        callback = m_enterCallback;
    }
    if (code == kNIMResSuccess && !token.empty()) {
        Json::Value extJson;
        ImJson::parse(ext.toStdString(), &extJson);
        nim_chatroom::ChatRoomEnterInfo info;
        info.nick = nick.toStdString();
        info.avatar = avatar.toStdString();
        info.ext = ImJson::writeUtf8(extJson); // "null" when ext is empty or not JSON
        info.notifyExt = info.ext;
        nim::ChatRoom::Enter(roomId.toLongLong(), token, info, "");
        return;
    }
    logInfo(QStringLiteral("云信token获取失败. error_code = ") + QString::number(code));
    StopEnterTimeout(enterSeq);
    if (callback)
        callback(-1);
}

void NimIM::OnChatRoomEnterStep(int64_t roomId, NIMChatRoomEnterStep step, int code,
                                const nim_chatroom::ChatRoomInfo &, const nim_chatroom::ChatRoomMemberInfo &)
{
    switch (step) {
    case kNIMChatRoomEnterStepInit:
        logInfo(QStringLiteral("云信聊天室服务初始化..."));
        return;
    case kNIMChatRoomEnterStepServerConnecting:
        logInfo(QStringLiteral("云信聊天室服务连接中..."));
        return;
    case kNIMChatRoomEnterStepServerConnectOver:
        logInfo(QStringLiteral("云信聊天室服务连接结束: code:") + QString::number(code));
        return;
    case kNIMChatRoomEnterStepRoomAuthing:
        logInfo(QStringLiteral("云信聊天室鉴权中..."));
        return;
    case kNIMChatRoomEnterStepRoomAuthOver:
        break;
    default:
        return;
    }

    bool latestEnter = false;
    quint64 seq = 0;
    std::function<void(int)> callback;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        // Only the outcome for the latest enter's room ends its time-out.
        latestEnter = m_enterSeq != 0 && roomId == m_enterRoomId;
        seq = m_enterSeq;
        if (code != kNIMResSuccess || roomId == m_currentRoomId.toLongLong())
            callback = m_enterCallback;
    }
    if (latestEnter)
        StopEnterTimeout(seq);
    if (code == kNIMResSuccess) {
        logInfo(QStringLiteral("云信聊天室进入成功."));
        if (callback)
            callback(0);
    } else {
        logInfo(QStringLiteral("云信聊天室进入失败: code:") + QString::number(code));
        if (callback)
            callback(1);
    }
}

void NimIM::StartEnterTimeout(quint64 enterSeq)
{
    // On the timer's thread (at once when that is this one).
    PostToOwner([this, enterSeq] {
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            if (enterSeq != m_enterSeq)
                return; // a newer enter has started its own time-out
        }
        // A coarse timer may fire up to 5% early: no enter is given up on
        // before its full time-out.
        m_enterTimer.setTimerType(Qt::PreciseTimer);
        m_enterTimer.start(enterTimeoutMs());
    });
}

void NimIM::StopEnterTimeout(quint64 enterSeq)
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (enterSeq != m_enterSeq)
            return;
        // From now on the time-out of this enter does not fire, even before
        // the timer itself is stopped on its thread.
        m_enterTimeoutStopped = true;
    }
    PostToOwner([this, enterSeq] {
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            if (enterSeq != m_enterSeq)
                return; // the timer runs for a newer enter now
        }
        m_enterTimer.stop();
    });
}

void NimIM::OnEnterTimeout()
{
    m_enterTimer.stop();
    std::function<void(int)> callback;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_enterTimeoutStopped)
            return;
        m_enterTimeoutStopped = true;
        callback = m_enterCallback;
    }
    logInfo(QStringLiteral("云信聊天室进入超时."));
    if (callback)
        callback(2);
}

void NimIM::ChatRoomExit(QString roomId, std::function<void(int)> done)
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_exitCallback.swap(done); // the earlier callback is destroyed outside the lock
        m_currentRoomId = QStringLiteral("0");
        m_enterLeft = true;
    }
    done = nullptr;
    nim::ChatRoom::Exit(roomId.toLongLong(), "");
}

void NimIM::OnChatRoomExit(int64_t roomId, int, NIMChatRoomExitReason reason)
{
    logInfo(QStringLiteral("云信聊天室退出: reason:") + QString::number(reason));
    if (reason == kNIMChatRoomExitReasonExit) {
        std::function<void(int)> callback;
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            callback = m_exitCallback;
        }
        if (callback)
            callback(0);
        return;
    }
    emit chatRoomMessage(GroupMessage::Exited, QString::number(roomId), QString::number(reason), true);
}

void NimIM::KickMember(qint64 roomId, QString account, QString notifyExt, std::function<void(qint64, int)> done)
{
    // Without a callback the SDK gets none, so its answer calls nothing.
    nim::ChatRoom::KickMemberAsync(roomId, account.toStdString(), notifyExt.toStdString(),
                                   done ? nim::ChatRoom::KickMemberCallback(done) : nullptr, "");
}

// ---- messages ------------------------------------------------------------------------

bool NimIM::SendChatRoomText(QString roomId, QString text, QString ext, std::function<void(int, QString)> done)
{
    nim_chatroom::ChatRoomMessageSetting setting;
    Json::Value extJson;
    if (ImJson::parse(ext.toStdString(), &extJson) && extJson.isObject() && extJson["ext"].isString())
        setting.ext = extJson["ext"].asString();
    return SendChatRoomMessage(roomId, kNIMChatRoomMsgTypeText, text, setting, std::move(done));
}

bool NimIM::SendCustomMsg(QString roomId, QString attachment, QString, std::function<void(int, QString)> done,
                          SessionType type)
{
    if (type == P2P)
        return false;
    return SendChatRoomMessage(roomId, kNIMChatRoomMsgTypeCustom, attachment,
                               nim_chatroom::ChatRoomMessageSetting(), std::move(done));
}

bool NimIM::SendChatRoomMessage(QString roomId, NIMChatRoomMsgType type, QString attach,
                                const nim_chatroom::ChatRoomMessageSetting &setting,
                                std::function<void(int, QString)> done)
{
    const QString clientMsgId = QUuid::createUuid().toString(); // braced, 38 characters
    const std::string msg = nim::ChatRoom::CreateRoomMessage(type, clientMsgId.toStdString(), attach.toStdString(),
                                                             std::string(), setting, 0, 0);
    // Stored before the SDK has the message, so its acknowledgement finds it.
    if (done) {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_pendingSends[clientMsgId] = std::move(done);
    }
    nim::ChatRoom::SendMsg(roomId.toLongLong(), msg, "");
    return true;
}

void NimIM::OnChatRoomSendAck(int64_t roomId, int code, const nim_chatroom::ChatRoomMessage &msg)
{
    const QString clientMsgId = QString::fromStdString(msg.clientMsgId);
    std::function<void(int, QString)> callback;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        auto it = m_pendingSends.find(clientMsgId);
        if (it != m_pendingSends.end()) {
            callback = std::move(it->second);
            m_pendingSends.erase(it);
        }
    }
    if (callback)
        callback(code, clientMsgId);
    emit chatRoomMessage(GroupMessage::SendAck, QString::number(roomId), ChatRoomMessageToJson(msg),
                         code == kNIMResSuccess);
}

void NimIM::OnChatRoomReceive(int64_t roomId, const nim_chatroom::ChatRoomMessage &msg)
{
    emit chatRoomMessage(GroupMessage::Received, QString::number(roomId), ChatRoomMessageToJson(msg), true);
}

void NimIM::OnChatRoomNotification(int64_t roomId, const nim_chatroom::ChatRoomNotification &notification)
{
    emit chatRoomMessage(GroupMessage::Notification, QString::number(roomId),
                         ChatRoomNotificationToJson(notification), true);
}

QString NimIM::ChatRoomMessageToJson(const nim_chatroom::ChatRoomMessage &msg)
{
    Json::Value json(Json::objectValue);
    json["msg_type"] = msg.msgType;
    json["msg_attach"] = msg.msgAttach;
    json["client_msg_id"] = msg.clientMsgId;
    json["local_res_path"] = msg.localResPath;
    json["res_id"] = msg.resId;
    json["body"] = msg.body;
    json["third_party_callback_ext"] = msg.thirdPartyCallbackExt;
    json["msg_sub_type"] = msg.msgSubType;
    msg.msgSetting.ToJsonValue(json);
    return ImJson::write(json);
}

QString NimIM::ChatRoomNotificationToJson(const nim_chatroom::ChatRoomNotification &notification)
{
    Json::Value json(Json::objectValue);
    json["id"] = notification.id;
    json["ext"] = notification.ext;
    json["operator"] = notification.operatorId;
    json["opeNick"] = notification.operatorNick;
    if (!notification.targetNicks.empty())
        json["tarNick"] = texts(notification.targetNicks);
    if (!notification.targetIds.empty())
        json["target"] = texts(notification.targetIds);
    json["muteDuration"] = Json::Int64(notification.muteDuration);
    json["muted"] = notification.muted;
    json["tempMuted"] = notification.tempMuted;
    json["queueChange"] = notification.queueChange;
    return ImJson::write(json);
}

// ---- real-time game sessions ---------------------------------------------------------

void NimIM::CreateRtsRoom(QString name)
{
    nim::Rts::CreateConf(name.toStdString(), std::string(), [this, name](int code) { OnRtsConfCreated(name, code); });
}

void NimIM::OnRtsConfCreated(QString name, int code)
{
    // 417: the conference exists already (another player created it): join it.
    if (code == kNIMResSuccess || code == kNIMResExist) {
        nim::Rts::JoinConf(name.toStdString(), name.toStdString(), false,
                           [this](int joinCode, const std::string &sessionId, int64_t channelId,
                                  const std::string &customInfo) {
                               OnRtsJoined(joinCode, sessionId, channelId, customInfo);
                           });
        return;
    }
    emit rtsRoomCreated(false, QStringLiteral("开始游戏失败,请重试"));
}

void NimIM::OnRtsJoined(int code, const std::string &, int64_t, const std::string &)
{
    if (code == kNIMResSuccess)
        emit rtsRoomCreated(true, QStringLiteral("开始游戏成功"));
    else
        emit rtsRoomCreated(false, QStringLiteral("加入游戏失败,请重试"));
}

void NimIM::SendRtsData(QString session, const std::string &data)
{
    nim::Rts::SendData(session.toStdString(), kNIMRtsChannelTypeTcp, data, "");
}
