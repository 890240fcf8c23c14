/*
 * Ties the im library's messages to the session models the views show. A received message updates
 * its tab's session list, that manager's unread count and, when the session's page is open, its
 * message list. Text sent from a detail page (seen in the call log), pictures, stickers and gifts
 * go out through IM, and each acknowledgement is queued onto the application thread, where it
 * appends an own row. Every model is looked up by name in the QML context at each use and none is
 * held; m_peerApp keeps the app a peer was last sent to, and m_lastReceived keeps each session's
 * last received body.
 */
#include "ImModelLayer.h"

#include "CallLog.h"
#include "ImFakeSessions.h"
#include "MsgListModel.h"
#include "SessionDetailManager.h"
#include "SessionListModel.h"
#include "SessionDragOut.h"
#include "SessionManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>
#include <QJsonDocument>
#include <QMetaProperty>

namespace {
// The managers' context names indexed by tab: tabOf gives the index from
// ImFakeSessions::appIdOfTab, so this order has to match that one.
const char *const kManagers[] = {"ZVSessionManager", "QuorvelSessionManager", "OLMSessionManager"};
// The avatar of a peer first met through a message.
const char kNewPeerAvatar[] = "qrc:/host/sample/user_star.png";
// The acknowledgement code that counts as sent; every other code is treated as a failure.
constexpr int kSent = 200;

// The time text of a session row: the time of day of a message of today,
// else its date.
QString timeText(qint64 msecs)
{
    // A zero or negative time reads as now, so a message without a time shows the current time of
    // day; a message from an earlier day shows only month and day.
    const QDateTime when = msecs > 0 ? QDateTime::fromMSecsSinceEpoch(msecs) : QDateTime::currentDateTime();
    return when.date() == QDate::currentDate() ? when.toString(QStringLiteral("HH:mm"))
                                               : when.toString(QStringLiteral("MM-dd"));
}

int tabOf(const QString &appId)
{
    // Tries the three tabs, one for each entry of kManagers; -1 means the app has no tab, and
    // callers then use no manager.
    for (int tab = 0; tab < 3; ++tab)
        if (ImFakeSessions::appIdOfTab(tab) == appId)
            return tab;
    return -1;
}
} // namespace

ImModelLayer::ImModelLayer(IM *im, QQmlContext *context, QObject *parent)
    : QObject(parent)
    , m_im(im)
    , m_context(context)
{
    connect(im, &IM::c2cMessage, this, &ImModelLayer::onC2cMessage);
    connect(CallLog::instance(), &CallLog::called, this, &ImModelLayer::onCall);
    // A manager that is absent or of another type is skipped; each one present refreshes the red
    // point when its unread count changes.
    for (const char *name : kManagers) {
        if (auto *manager = qobject_cast<SessionManager *>(contextObject(QString::fromLatin1(name))))
            connect(manager, &SessionManager::unreadChanged, this, &ImModelLayer::updateRedPoint);
    }
    if (auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")))) {
        connect(detail, &SessionDetailManager::currentSessionIdChanged, this, &ImModelLayer::onShown);
        connect(detail, &SessionDetailManager::currentSessionAppidChanged, this, &ImModelLayer::onShown);
    }
    // mainView's type is not known here, so currentIndex is connected through its meta-property,
    // and only when it has a notify signal; a change of page then reruns onShown.
    if (QObject *mainView = contextObject(QStringLiteral("mainView"))) {
        const int index = mainView->metaObject()->indexOfProperty("currentIndex");
        if (index >= 0 && mainView->metaObject()->property(index).hasNotifySignal())
            connect(mainView, mainView->metaObject()->property(index).notifySignal(), this,
                    metaObject()->method(metaObject()->indexOfMethod("onShown()")));
    }
    // Run once so the red point matches the unread counts that already exist.
    updateRedPoint();
    if (m_context)
        m_context->setContextProperty(QStringLiteral("imModelLayer"), this);
}

QString ImModelLayer::sendExtension()
{
    // Both values are JSON strings nested inside the object, not objects, and every send uses this
    // same extension.
    const QJsonObject extension{{QStringLiteral("ext"), QStringLiteral("{}")},
                                {QStringLiteral("payload"), QStringLiteral("{\"push\":false}")}};
    return QString::fromUtf8(QJsonDocument(extension).toJson(QJsonDocument::Compact));
}

void ImModelLayer::onC2cMessage(C2CMessage type, const QString &body)
{
    // A body that is not a JSON object becomes an empty object, and both handlers then return
    // early for lack of a session id.
    const QJsonObject json = QJsonDocument::fromJson(body.toUtf8()).object();
    switch (type) {
    case C2CMessage::Received:
        onReceived(json, body);
        break;
    case C2CMessage::ReadReceipt:
        onReadReceipt(json);
        break;
    // System messages change no model.
    case C2CMessage::System:
        break;
    }
}

void ImModelLayer::onReceived(const QJsonObject &message, const QString &body)
{
    const QString from = message.value(QStringLiteral("from_id")).toString();
    // talk_id wins over from_id as the session.
    QString sessionId = message.value(QStringLiteral("talk_id")).toString();
    if (sessionId.isEmpty())
        sessionId = from;
    // A message with neither id is logged and dropped.
    if (sessionId.isEmpty()) {
        qInfo("im model: a received message without a session");
        return;
    }
    const QString text = message.value(QStringLiteral("msg_body")).toString();
    // The time is in milliseconds and is truncated from a JSON number; when it is missing it is 0,
    // which timeText shows as now.
    const qint64 time = qint64(message.value(QStringLiteral("time")).toDouble());
    // The app is the one this peer was last sent to, else the default tab's.
    const QString appId = appOfPeer(sessionId);
    QString nick = message.value(QStringLiteral("from_nick")).toString();
    // Without a nick, the name comes from the listed session's nick name, else the sender id, else
    // the session id.
    if (nick.isEmpty()) {
        const SessionListModel *listed = listOf(appId);
        const ImFakeSessions::Session *known = listed ? listed->session(sessionId) : nullptr;
        nick = known ? known->nickName : from.isEmpty() ? sessionId : from;
    }

    // Whether the user is looking at this session decides both the unread mark and the immediate
    // read report.
    const bool shown = isShown(appId, sessionId);
    // Kept under "appId/sessionId" so that onShown can report the message read when the page is
    // opened later.
    m_lastReceived.insert(appId + QLatin1Char('/') + sessionId, body);
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    if (SessionManager *manager = managerOf(appId)) {
        if (SessionListModel *sessions = listOf(appId)) {
            // Checked before messageArrived, because that call may add a row for an unknown peer,
            // with kNewPeerAvatar.
            const bool known = sessions->session(sessionId) != nullptr;
            sessions->messageArrived(sessionId, nick, text, timeText(time), !shown, QString::fromLatin1(kNewPeerAvatar));
            // The manager's count is set from the list's total, not incremented.
            manager->setUnread(sessions->unreadTotal());
            // A new peer's row opens like the others.
            if (!known && detail && !ImFakeSessions::find(appId, sessionId)) {
                if (const ImFakeSessions::Session *session = sessions->session(sessionId))
                    detail->addSession(*session);
            }
        }
    }
    // The message is reported read at once when it is on screen; otherwise onShown reports it
    // later.
    if (shown)
        m_im->ReportSessionMsgReaded(sessionId, body);

    if (!detail)
        return;
    ImFakeSessions::Message row;
    row.type = 2;
    row.self = false;
    row.time = time;
    row.fields = {{QStringLiteral("showText"), ImFakeSessions::showText(text)},
                  {QStringLiteral("msgStateText"), QString()}};
    MsgListModel *messages = detail->openSessions()->messagesOf(appId, sessionId);
    // With no page open for the session, the row is handed to the detail manager to keep instead
    // of being dropped.
    if (!messages) {
        detail->keepMessage(appId, sessionId, row);
        return;
    }
    const QObject *page = detail->openSessions()->detailModelOf(appId, sessionId);
    // A reader at the end of the list is kept there; one reading older
    // messages stays where they are.
    const bool follow = messages->isBottom();
    // The peer's avatar comes from the open page's anotherAva; follow was read before the append
    // changed the list.
    messages->appendMessage(row, page->property("anotherAva").toString());
    if (follow)
        emit messages->sigScrollToBottom();
}

void ImModelLayer::onCall(const QString &object, const QString &method, const QVariantList &args)
{
    // Only detailModel's sendTextMsg is answered; a missing first argument becomes an empty text,
    // which send ignores.
    if (object == QLatin1String("detailModel") && method == QLatin1String("sendTextMsg"))
        send(args.value(0).toString());
}

void ImModelLayer::send(const QString &text)
{
    // Enter on an empty input still asks; a blank message is not sent.
    if (text.trimmed().isEmpty())
        return;
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    if (!detail)
        return;
    // Enter was pressed in the window that has the focus: a dragged-out
    // session's window sends to its own session, whatever the message
    // centre shows.
    QString appId = detail->currentSessionAppid();
    QString sessionId = detail->currentSessionId();
    const QPair<QString, QString> dragged = SessionDragOut::sessionOf(QGuiApplication::focusWindow());
    if (!dragged.second.isEmpty()) {
        appId = dragged.first;
        sessionId = dragged.second;
    }
    // With neither a current nor a dragged-out session, nothing is sent.
    if (sessionId.isEmpty())
        return;
    // Remembered so that later received messages and read receipts from this peer land in this
    // app's models.
    m_peerApp.insert(sessionId, appId);
    const QPointer<ImModelLayer> self(this);
    m_im->SendText(sessionId, text, sendExtension(),
                   [self, appId, sessionId, text](int code, QString) {
                       // Acknowledgements come on the im library's worker thread.
                       QMetaObject::invokeMethod(
                               QCoreApplication::instance(),
                               [self, appId, sessionId, text, code] {
                                   // The QPointer drops an acknowledgement that arrives after the
                                   // layer has been destroyed.
                                   if (self)
                                       self->onSendAck(appId, sessionId, text, code);
                               },
                               Qt::QueuedConnection);
                   },
                   SessionType::P2P);
}

void ImModelLayer::onSendAck(const QString &appId, const QString &sessionId, const QString &text, int code)
{
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    if (!detail)
        return;
    // The own row is appended only on acknowledgement; a failed send still appears, with a failure
    // state text and a colour that differ from a sent one.
    const bool sent = code == kSent;
    if (!sent)
        qInfo("im model: a message was not sent, code %d", code);
    if (MsgListModel *messages = detail->openSessions()->messagesOf(appId, sessionId)) {
        ImFakeSessions::Message row;
        row.type = 2;
        row.self = true;
        row.time = QDateTime::currentMSecsSinceEpoch();
        row.fields = {{QStringLiteral("showText"), ImFakeSessions::showText(text)},
                      {QStringLiteral("msgStateText"), sent ? QString() : QStringLiteral("发送失败")},
                      {QStringLiteral("msgStateTextColor"), sent ? QStringLiteral("#747578") : QStringLiteral("#F35542")}};
        messages->appendMessage(row, MsgListModel::selfAvatar());
        emit messages->sigScrollToBottom();
    }
    // Only a sent message becomes the row's last message, and it is passed false so it adds no
    // unread mark.
    if (sent) {
        const int tab = tabOf(appId);
        auto *manager = tab >= 0 ? qobject_cast<SessionManager *>(contextObject(QString::fromLatin1(kManagers[tab])))
                                 : nullptr;
        if (auto *sessions = manager ? qobject_cast<SessionListModel *>(manager->listModel()) : nullptr) {
            if (const ImFakeSessions::Session *session = sessions->session(sessionId))
                sessions->messageArrived(sessionId, session->nickName, text,
                                         timeText(QDateTime::currentMSecsSinceEpoch()), false);
        }
    } else if (QObject *page = detail->openSessions()->detailModelOf(appId, sessionId)) {
        // The text goes back into the input, unless the user typed anew.
        if (page->property("inputText").toString().isEmpty())
            page->setProperty("inputText", text);
    }
}

// Shown means mainView is on the message page and the detail manager's current app and session are
// these ones; a missing context object counts as not shown.
bool ImModelLayer::isShown(const QString &appId, const QString &sessionId) const
{
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    QObject *mainView = contextObject(QStringLiteral("mainView"));
    return detail && mainView && mainView->property("currentIndex").toInt() == kMessagePage
           && detail->currentSessionAppid() == appId && detail->currentSessionId() == sessionId;
}

void ImModelLayer::onShown()
{
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    if (!detail || detail->currentSessionId().isEmpty())
        return;
    const QString appId = detail->currentSessionAppid();
    const QString sessionId = detail->currentSessionId();
    // A session change while another page is up clears nothing; switching to the message page
    // reruns this.
    if (!isShown(appId, sessionId))
        return;
    const int tab = tabOf(appId);
    auto *manager = tab >= 0 ? qobject_cast<SessionManager *>(contextObject(QString::fromLatin1(kManagers[tab])))
                             : nullptr;
    if (auto *sessions = manager ? qobject_cast<SessionListModel *>(manager->listModel()) : nullptr) {
        // Clears that row's unread count, then sets the manager's count from the new total.
        sessions->clearUnreadOf(sessionId);
        manager->setUnread(sessions->unreadTotal());
    }
    const QString key = appId + QLatin1Char('/') + sessionId;
    // Reports only when a message from this session has arrived since the layer was made, and it
    // reports the last body kept.
    if (m_lastReceived.contains(key))
        m_im->ReportSessionMsgReaded(sessionId, m_lastReceived.value(key));
}

SessionManager *ImModelLayer::managerOf(const QString &appId) const
{
    const int tab = tabOf(appId);
    return tab >= 0 ? qobject_cast<SessionManager *>(contextObject(QString::fromLatin1(kManagers[tab]))) : nullptr;
}

SessionListModel *ImModelLayer::listOf(const QString &appId) const
{
    SessionManager *manager = managerOf(appId);
    return manager ? qobject_cast<SessionListModel *>(manager->listModel()) : nullptr;
}

QString ImModelLayer::appOfPeer(const QString &sessionId) const
{
    // A peer never sent to is taken to belong to the kTab tab.
    return m_peerApp.value(sessionId, ImFakeSessions::appIdOfTab(kTab));
}

void ImModelLayer::onReadReceipt(const QJsonObject &receipt)
{
    const QString sessionId = receipt.value(QStringLiteral("sessionId")).toString();
    bool ok = false;
    // The receipt's timestamp is a string of digits; any other value, or a missing detail manager,
    // makes the receipt ignored.
    const qint64 time = receipt.value(QStringLiteral("timestamp")).toString().toLongLong(&ok);
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    if (!ok || !detail)
        return;
    MsgListModel *messages = detail->openSessions()->messagesOf(appOfPeer(sessionId), sessionId);
    if (!messages)
        return;
    // Each own message up to that time gets the read state text, in the same colour a sent
    // message's state uses.
    for (QObject *message : messages->ownMessagesUntil(time)) {
        message->setProperty("msgStateText", QStringLiteral("已读"));
        message->setProperty("msgStateTextColor", QStringLiteral("#747578"));
    }
}

void ImModelLayer::updateRedPoint()
{
    // Sums "unread" over the three managers present; the red point shows when the sum is above
    // zero.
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
    // Null when the context has gone or the property does not hold an object.
    return m_context ? m_context->contextProperty(name).value<QObject *>() : nullptr;
}

namespace {
// A sent picture shows at most this big in the list, keeping its shape.
constexpr int kPictureSide = 240;

// Calls QmlSignalManager.showToast with an empty second argument and type 0, and does nothing when
// the manager is absent.
void toast(QQmlContext *context, const QString &text)
{
    if (!context)
        return;
    if (QObject *manager = context->contextProperty(QStringLiteral("QmlSignalManager")).value<QObject *>())
        QMetaObject::invokeMethod(manager, "showToast", Q_ARG(QString, text), Q_ARG(QString, QString()), Q_ARG(int, 0));
}
} // namespace

// Captures the current session when the send starts, so the acknowledgement goes to that session
// even if the user switches away; the callback is queued onto the application thread like send's.
std::function<void(int, QString)> ImModelLayer::onMediaAck(const ImFakeSessions::Message &row, const QString &lastText)
{
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    const QString appId = detail->currentSessionAppid();
    const QString sessionId = detail->currentSessionId();
    m_peerApp.insert(sessionId, appId);
    const QPointer<ImModelLayer> self(this);
    return [self, appId, sessionId, row, lastText](int code, QString) {
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, appId, sessionId, row, lastText, code] {
                    if (self)
                        self->mediaAcknowledged(appId, sessionId, row, lastText, code);
                },
                Qt::QueuedConnection);
    };
}

void ImModelLayer::mediaAcknowledged(const QString &appId, const QString &sessionId, ImFakeSessions::Message row,
                                     const QString &lastText, int code)
{
    // A failed media send appends no row and only shows a toast, unlike a failed text.
    if (code != kSent) {
        qInfo("im model: a message was not sent, code %d", code);
        toast(m_context, QStringLiteral("发送失败"));
        return;
    }
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    if (!detail)
        return;
    if (MsgListModel *messages = detail->openSessions()->messagesOf(appId, sessionId)) {
        // The caller's row supplies type and fields; self and time are set here, at
        // acknowledgement.
        row.self = true;
        row.time = QDateTime::currentMSecsSinceEpoch();
        messages->appendMessage(row, MsgListModel::selfAvatar());
        emit messages->sigScrollToBottom();
    }
    const int tab = tabOf(appId);
    auto *manager = tab >= 0 ? qobject_cast<SessionManager *>(contextObject(QString::fromLatin1(kManagers[tab])))
                             : nullptr;
    if (auto *sessions = manager ? qobject_cast<SessionListModel *>(manager->listModel()) : nullptr) {
        if (const ImFakeSessions::Session *session = sessions->session(sessionId))
            sessions->messageArrived(sessionId, session->nickName, lastText,
                                     timeText(QDateTime::currentMSecsSinceEpoch()), false);
    }
}

bool ImModelLayer::sendImage(const QString &path)
{
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    if (!detail || detail->currentSessionId().isEmpty())
        return false;
    // Accepts either a file URL or a plain path.
    const QString file = QUrl(path).isLocalFile() ? QUrl(path).toLocalFile() : path;
    QImageReader reader(file);
    QSize size = reader.size();
    // An unreadable picture, or one with no valid or non-empty size, shows a toast and sends
    // nothing.
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) {
        qInfo("im model: the chosen picture cannot be read");
        toast(m_context, QStringLiteral("图片无法打开"));
        return false;
    }
    ImFakeSessions::Message row;
    row.type = 6;
    // A 960 by 480 picture is drawn at 240 by 120; a 100 by 80 one keeps its size, because scaled
    // would enlarge it to 240 by 192.
    const QSize shown = size.scaled(QSize(kPictureSide, kPictureSide), Qt::KeepAspectRatio);
    const QSize drawn = size.width() > kPictureSide || size.height() > kPictureSide ? shown : size;
    // The list shows the file through an absolute file URL, while the im library gets the absolute
    // path and the full size.
    row.fields = {{QStringLiteral("path"), QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString()},
                  {QStringLiteral("width"), drawn.width()},
                  {QStringLiteral("height"), drawn.height()}};
    return m_im->SendImage(detail->currentSessionId(), QFileInfo(file).absoluteFilePath(), size.width(),
                           size.height(), sendExtension(), onMediaAck(row, QStringLiteral("[图片]")));
}

bool ImModelLayer::sendSticker(const QString &catalog, const QString &chartlet, const QString &picture)
{
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    if (!detail || detail->currentSessionId().isEmpty())
        return false;
    ImFakeSessions::Message row;
    row.type = 5;
    row.fields = {{QStringLiteral("stickerPath"), picture}};
    // catalog and chartlet go only to the im library; picture goes only to the row shown.
    return m_im->SendSticker(detail->currentSessionId(), catalog, chartlet, sendExtension(),
                             onMediaAck(row, QStringLiteral("[表情]")));
}

bool ImModelLayer::sendGift(const QString &giftId, const QString &name, const QString &picture)
{
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    if (!detail || detail->currentSessionId().isEmpty())
        return false;
    // A gift is bought and delivered by the service, which then writes the
    // gift message to both sides; the demo service takes every gift at once.
    qInfo("im model: gift %s sent", qPrintable(giftId));
    ImFakeSessions::Message row;
    row.type = 8;
    row.fields = {{QStringLiteral("giftImgUrl"), picture}, {QStringLiteral("msg"), QStringLiteral("送出%1").arg(name)}};
    // Acknowledged at once with the sent code, so the row and the last-message text update before
    // this returns.
    mediaAcknowledged(detail->currentSessionAppid(), detail->currentSessionId(), row, QStringLiteral("[礼物]"), kSent);
    return true;
}

void ImModelLayer::clearHistory()
{
    auto *detail = qobject_cast<SessionDetailManager *>(contextObject(QStringLiteral("sessionDetailManager")));
    if (!detail || detail->currentSessionId().isEmpty())
        return;
    const QString appId = detail->currentSessionAppid();
    const QString sessionId = detail->currentSessionId();
    // Only the list of an open page is cleared; a closed session's kept rows are left alone.
    if (MsgListModel *messages = detail->openSessions()->messagesOf(appId, sessionId))
        messages->clear();
    // Nothing is left to show as the row's last message.
    if (SessionListModel *sessions = listOf(appId))
        sessions->clearLastMessageOf(sessionId);
}
