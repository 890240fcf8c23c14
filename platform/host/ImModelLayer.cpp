#include "ImModelLayer.h"

#include "ImFakeSessions.h"
#include "MsgListModel.h"
#include "SessionDetailManager.h"
#include "SessionListModel.h"
#include "SessionManager.h"

#include <QDateTime>
#include <QJsonDocument>

namespace {
const char *const kManagers[] = {"ZVSessionManager", "QuorvelSessionManager", "OLMSessionManager"};

// The time text of a session row: the time of day of a message of today,
// else its date.
QString timeText(qint64 msecs)
{
    const QDateTime when = msecs > 0 ? QDateTime::fromMSecsSinceEpoch(msecs) : QDateTime::currentDateTime();
    return when.date() == QDate::currentDate() ? when.toString(QStringLiteral("HH:mm"))
                                               : when.toString(QStringLiteral("MM-dd"));
}
} // namespace

ImModelLayer::ImModelLayer(IM *im, QQmlContext *context, QObject *parent)
    : QObject(parent)
    , m_context(context)
{
    connect(im, &IM::c2cMessage, this, &ImModelLayer::onC2cMessage);
    for (const char *name : kManagers) {
        if (auto *manager = qobject_cast<SessionManager *>(contextObject(QString::fromLatin1(name))))
            connect(manager, &SessionManager::unreadChanged, this, &ImModelLayer::updateRedPoint);
    }
    updateRedPoint();
}

void ImModelLayer::onC2cMessage(C2CMessage type, const QString &body)
{
    const QJsonObject json = QJsonDocument::fromJson(body.toUtf8()).object();
    switch (type) {
    case C2CMessage::Received:
        onReceived(json);
        break;
    case C2CMessage::ReadReceipt:
        onReadReceipt(json);
        break;
    case C2CMessage::System:
        break;
    }
}

void ImModelLayer::onReceived(const QJsonObject &message)
{
    const QString from = message.value(QStringLiteral("from_id")).toString();
    QString sessionId = message.value(QStringLiteral("talk_id")).toString();
    if (sessionId.isEmpty())
        sessionId = from;
    if (sessionId.isEmpty()) {
        qInfo("im model: a received message without a session");
        return;
    }
    const QString text = message.value(QStringLiteral("msg_body")).toString();
    const qint64 time = qint64(message.value(QStringLiteral("time")).toDouble());
    QString nick = message.value(QStringLiteral("from_nick")).toString();
    if (nick.isEmpty())
        nick = from.isEmpty() ? sessionId : from;

    const QString appId = ImFakeSessions::appIdOfTab(kTab);
    if (auto *manager = qobject_cast<SessionManager *>(contextObject(QString::fromLatin1(kManagers[kTab])))) {
        if (auto *sessions = qobject_cast<SessionListModel *>(manager->listModel())) {
            sessions->messageArrived(sessionId, nick, text, timeText(time));
            manager->setUnread(sessions->unreadTotal());
        }
    }

    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    MsgListModel *messages = detail ? detail->openSessions()->messagesOf(appId, sessionId) : nullptr;
    if (!messages)
        return;
    const QObject *page = detail->openSessions()->detailModelOf(appId, sessionId);
    ImFakeSessions::Message row;
    row.type = 2;
    row.self = false;
    row.time = time;
    row.fields = {{QStringLiteral("showText"), text}, {QStringLiteral("msgStateText"), QString()}};
    messages->appendMessage(row, page->property("anotherAva").toString());
}

void ImModelLayer::onReadReceipt(const QJsonObject &receipt)
{
    const QString sessionId = receipt.value(QStringLiteral("sessionId")).toString();
    bool ok = false;
    const qint64 time = receipt.value(QStringLiteral("timestamp")).toString().toLongLong(&ok);
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    if (!ok || !detail)
        return;
    MsgListModel *messages = detail->openSessions()->messagesOf(ImFakeSessions::appIdOfTab(kTab), sessionId);
    if (!messages)
        return;
    for (QObject *message : messages->ownMessagesUntil(time)) {
        message->setProperty("msgStateText", QStringLiteral("已读"));
        message->setProperty("msgStateTextColor", QStringLiteral("#747578"));
    }
}

void ImModelLayer::updateRedPoint()
{
    int unread = 0;
    for (const char *name : kManagers) {
        if (QObject *manager = contextObject(QString::fromLatin1(name)))
            unread += manager->property("unread").toInt();
    }
    if (QObject *mainView = contextObject(QStringLiteral("mainView")))
        mainView->setProperty("msgRedPointVisible", unread > 0);
}

QObject *ImModelLayer::contextObject(const QString &name) const
{
    return m_context ? m_context->contextProperty(name).value<QObject *>() : nullptr;
}
