// One-to-one messages, sessions and read receipts of the NIM back-end.
#include "ImJson.h"
#include "NimIM.h"

#include <QDateTime>
#include <QUuid>

namespace {

// "ext" and "payload" of a send's extension JSON; a member that is missing or
// not a text reads as an empty text.
void readExtension(const QString &extJson, QString *ext, QString *payload)
{
    Json::Value json;
    ImJson::parse(extJson.toStdString(), &json);
    const Json::Value &extValue = json.isObject() ? json["ext"] : Json::Value::nullSingleton();
    const Json::Value &payloadValue = json.isObject() ? json["payload"] : Json::Value::nullSingleton();
    *ext = extValue.isString() ? QString::fromStdString(extValue.asString()) : QString();
    *payload = payloadValue.isString() ? QString::fromStdString(payloadValue.asString()) : QString();
}

// The message setting of a sent message: the kit's default with the server
// extension from ext (any JSON) and the push payload from payload (a JSON
// object whose "push" switches push on: a boolean, or a number read as one,
// 0 being false). False when either cannot be used (a "push" that is a text,
// an array or an object included): such a message is not sent at all.
bool makeSetting(const QString &ext, const QString &payload, nim::MessageSetting *setting)
{
    Json::Value serverExt;
    if (!ImJson::parse(ext.toStdString(), &serverExt))
        return false;
    Json::Value pushPayload;
    if (!ImJson::parse(payload.toStdString(), &pushPayload) || !pushPayload.isObject())
        return false;
    // Reading it the SDK's way adds a null "push" to a payload without one.
    const Json::Value &push = pushPayload["push"];
    if (push.isString() || push.isArray() || push.isObject())
        return false;
    setting->needPush = push.asBool() ? nim::BS_TRUE : nim::BS_FALSE;
    setting->serverExt = serverExt;
    setting->pushPayload = pushPayload;
    return true;
}

// Whole seconds since 1970 times 1000: the service orders messages by it.
int64_t timeTag()
{
    return QDateTime::currentSecsSinceEpoch() * 1000;
}

QString newClientMsgId()
{
    return QUuid::createUuid().toString(); // braced, 38 characters
}

} // namespace

std::string NimIM::BuildTextMessage(QString receiver, QString text, QString ext, QString payload,
                                    QString *clientMsgId)
{
    clientMsgId->clear();
    nim::MessageSetting setting;
    if (!makeSetting(ext, payload, &setting))
        return std::string();
    *clientMsgId = newClientMsgId();
    return nim::Talk::CreateTextMessage(receiver.toStdString(), kNIMSessionTypeP2P, clientMsgId->toStdString(),
                                        text.toStdString(), setting, timeTag(), 0);
}

std::string NimIM::BuildImageMessage(QString receiver, QString path, int width, int height, QString ext,
                                     QString payload, QString *clientMsgId)
{
    clientMsgId->clear();
    nim::MessageSetting setting;
    if (!makeSetting(ext, payload, &setting))
        return std::string();
    nim::IMImage image;
    image.uploadTag = "nim_default_im";
    image.width = width;
    image.height = height;
    *clientMsgId = newClientMsgId();
    return nim::Talk::CreateImageMessage(receiver.toStdString(), kNIMSessionTypeP2P, clientMsgId->toStdString(),
                                         image, path.toStdString(), setting, timeTag(), 0);
}

std::string NimIM::BuildStickerMessage(QString receiver, QString catalog, QString chartlet, QString ext,
                                       QString payload, QString *clientMsgId)
{
    clientMsgId->clear();
    nim::MessageSetting setting;
    if (!makeSetting(ext, payload, &setting))
        return std::string();
    *clientMsgId = newClientMsgId();
    nim::IMMessage msg;
    msg.type = kNIMMessageTypeCustom;
    msg.sessionType = kNIMSessionTypeP2P;
    msg.receiverAccid = receiver.toStdString();
    msg.clientMsgId = clientMsgId->toStdString();
    msg.msgSetting = setting;
    msg.timetag = timeTag();
    Json::Value attach(Json::objectValue);
    attach["data"]["catalog"] = catalog.toStdString();
    attach["data"]["chartlet"] = chartlet.toStdString();
    attach["type"] = 3;
    msg.attach = ImJson::writeUtf8(attach);
    msg.content = "贴图消息";
    return msg.ToJsonString(true);
}

bool NimIM::SendTalkMessage(const std::string &msgJson, const QString &clientMsgId,
                            std::function<void(int, QString)> done)
{
    if (msgJson.empty() || clientMsgId.isEmpty()) {
        // Nothing is sent; the caller learns it the way it learns every send
        // failure: through done, on the worker, once.
        if (done)
            PostTask([done] { done(kNIMResParameterError, QString()); });
        return true;
    }
    if (done) {
        // Stored before the SDK has the message, so its acknowledgement finds it.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_pendingSends[clientMsgId] = std::move(done);
    }
    nim::Talk::SendMsg(msgJson, "");
    return true;
}

bool NimIM::SendText(QString receiver, QString text, QString ext, std::function<void(int, QString)> done,
                     SessionType type)
{
    if (type != P2P)
        return SendChatRoomText(receiver, text, ext, done);
    QString extText, payload, clientMsgId;
    readExtension(ext, &extText, &payload);
    const std::string msg = BuildTextMessage(receiver, text, extText, payload, &clientMsgId);
    return SendTalkMessage(msg, clientMsgId, std::move(done));
}

bool NimIM::SendImage(QString receiver, QString path, int width, int height, QString ext,
                      std::function<void(int, QString)> done)
{
    QString extText, payload, clientMsgId;
    readExtension(ext, &extText, &payload);
    const std::string msg = BuildImageMessage(receiver, path, width, height, extText, payload, &clientMsgId);
    return SendTalkMessage(msg, clientMsgId, std::move(done));
}

bool NimIM::SendSticker(QString receiver, QString catalog, QString chartlet, QString ext,
                        std::function<void(int, QString)> done)
{
    QString extText, payload, clientMsgId;
    readExtension(ext, &extText, &payload);
    const std::string msg = BuildStickerMessage(receiver, catalog, chartlet, extText, payload, &clientMsgId);
    return SendTalkMessage(msg, clientMsgId, std::move(done));
}

void NimIM::OnTalkAck(const nim::SendMessageArc &arc)
{
    const QString clientMsgId = QString::fromStdString(arc.msgId);
    std::function<void(int, QString)> done;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        auto it = m_pendingSends.find(clientMsgId);
        if (it == m_pendingSends.end())
            return;
        done = std::move(it->second);
        m_pendingSends.erase(it);
    }
    if (done)
        done(arc.resCode, clientMsgId);
}

void NimIM::OnTalkReceive(const nim::IMMessage &msg)
{
    switch (msg.feature) {
    case kNIMMessageFeatureDefault:
    case kNIMMessageFeatureRoamMsg:
    case kNIMMessageFeatureSyncMsg:
    case kNIMMessageFeatureCustomized:
        emit c2cMessage(C2CMessage::Received, ImJson::write(msg.ToJsonValue(false)));
        break;
    default:
        break;
    }
}

QString NimIM::SysMessageToJson(const nim::SysMessage &msg)
{
    Json::Value json(Json::objectValue);
    json["to_account"] = msg.receiverAccid;
    json["from_account"] = msg.senderAccid;
    json["msg_type"] = msg.type;
    json["attach"] = msg.attach;
    json["msg"] = msg.content;
    json["client_msg_id"] = msg.clientMsgId;
    json["msg_time"] = Json::Int64(msg.timetag);
    json["msg_id"] = Json::Int64(msg.id);
    json["log_status"] = msg.status;
    msg.msgSetting.ToJsonValue(json);
    return ImJson::write(json);
}

void NimIM::OnSysMessage(const nim::SysMessage &msg)
{
    emit c2cMessage(C2CMessage::System, SysMessageToJson(msg));
}

void NimIM::OnMessageStatusChanged(const nim::MessageStatusChangedResult &res)
{
    // The newest read mark of the report; of equal times the first.
    int64_t bestTime = 0;
    const nim::MessageStatusChanged *chosen = nullptr;
    for (const nim::MessageStatusChanged &entry : res.results) {
        if (entry.status == kNIMMsgLogStatusReceipt && entry.msgTimetag > bestTime) {
            bestTime = entry.msgTimetag;
            chosen = &entry;
        }
    }
    if (!chosen)
        return;
    Json::Value receipt(Json::objectValue);
    receipt["sessionId"] = chosen->talkId;
    receipt["timestamp"] = std::to_string(bestTime);
    emit c2cMessage(C2CMessage::ReadReceipt, ImJson::write(receipt));
}

void NimIM::GetSessionList(std::function<void(int, QString)> done)
{
    nim::Session::QueryAllRecentSessionAsync(
            [done](int code, const nim::SessionDataList &list) { OnSessionList(code, list, done); }, "");
}

void NimIM::OnSessionList(int, const nim::SessionDataList &list, const std::function<void(int, QString)> &done)
{
    if (!done)
        return;
    Json::Value sessions; // stays null, written "null", when there is none
    for (const nim::SessionData &session : list.sessions)
        sessions.append(session.ToJsonValue());
    done(list.unreadCount, ImJson::write(sessions));
}

void NimIM::GetSessionMsgs(QString sessionId, qint64, QString, bool, std::function<void(QString)> done)
{
    nim::MsgLog::QueryMsgAsync(
            sessionId.toStdString(), kNIMSessionTypeP2P, 20, 0,
            [done](NIMResCode code, const std::string &id, NIMSessionType type, const nim::QueryMsglogResult &result) {
                OnMsgLogQueried(code, id, type, result, done);
            },
            "");
}

void NimIM::OnMsgLogQueried(NIMResCode, const std::string &, NIMSessionType, const nim::QueryMsglogResult &result,
                            const std::function<void(QString)> &done)
{
    if (!done)
        return;
    Json::Value messages; // stays null, written "null", when there is none
    for (const nim::IMMessage &msg : result.msglogs)
        messages.append(msg.ToJsonValue(false));
    done(ImJson::write(messages));
}

void NimIM::QuerySessionMsgById(QString, QString msgId, std::function<void(QString)> done)
{
    nim::MsgLog::QueryMsgByIDAsync(
            msgId.toStdString(),
            [done](NIMResCode code, const std::string &id, const nim::IMMessage &msg) {
                OnMsgQueriedById(code, id, msg, done);
            },
            "");
}

void NimIM::OnMsgQueriedById(NIMResCode, const std::string &, const nim::IMMessage &msg,
                             const std::function<void(QString)> &done)
{
    if (done)
        done(ImJson::write(msg.ToJsonValue(false)));
}

bool NimIM::ParseImMessage(const QString &json, nim::IMMessage *msg)
{
    return nim::Talk::ParseIMMessage(json.toStdString(), *msg);
}

void NimIM::ReportSessionMsgReaded(QString, QString msgJson)
{
    // A text that is not a message is not passed on to the service.
    nim::IMMessage msg;
    if (!ParseImMessage(msgJson, &msg))
        return;
    nim::MsgLog::SendReceiptAsync(msgJson.toStdString(), nullptr);
}

void NimIM::GetSessionMsgReadStatus(QString, QString msgJson, std::function<void(QString, bool)> done)
{
    // A text that is not a message is answered at once as not read.
    nim::IMMessage msg;
    const bool read = ParseImMessage(msgJson, &msg) && nim::MsgLog::QueryMessageBeReaded(msg);
    if (done)
        done(msgJson, read);
}

void NimIM::ClearSessionMsgUnReadStatus(QString sessionId)
{
    const std::string id = sessionId.toStdString();
    nim::Session::SetUnreadCountZeroAsync(kNIMSessionTypeP2P, id, nullptr, "");
    nim::MsgLog::BatchStatusReadAsync(id, kNIMSessionTypeP2P, nullptr, "");
}
