/*
 * Keeps one page per opened message-centre session. DetailListModel holds a row per page (the
 * detail object, its page kind and its message list) and finds rows by the appId and sessionId
 * properties read back from the detail object. SessionDetailManager tries to open a page whenever
 * the current appid or id changes or a session is added. openPage looks the session up among the
 * samples, then among sessions added at run time, and creates and fills a detailModel QML
 * instance. It builds the message list from the sample history followed by any kept messages. The
 * engine comes from the parent, so with a parent that is not a QQmlEngine no page ever opens.
 */
#include "SessionDetailManager.h"

#include "HostContext.h"
#include "ImFakeSessions.h"
#include "MsgListModel.h"

#include <QQmlComponent>
#include <algorithm>
#include <QQmlEngine>

QUORVEL_HOST_FAKE(sessionDetailManager, SessionDetailManager)

int DetailListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so any valid parent has no rows.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant DetailListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case DetailModel:
        return QVariant::fromValue(row.detailModel);
    case Type:
        return row.type;
    case MessageList:
        return QVariant::fromValue<QObject *>(row.messages);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> DetailListModel::roleNames() const
{
    return {{DetailModel, "detailModel"}, {Type, "type"}, {MessageList, "msgListModel"}};
}

bool DetailListModel::contains(const QString &appId, const QString &sessionId) const
{
    return find(appId, sessionId) != nullptr;
}

const DetailListModel::Row *DetailListModel::find(const QString &appId, const QString &sessionId) const
{
    // This is a linear scan that returns the first row whose detail object carries both values, as
    // openPage set them.
    const auto it = std::find_if(m_rows.cbegin(), m_rows.cend(), [&](const Row &row) {
        return row.detailModel->property("appId").toString() == appId
               && row.detailModel->property("sessionId").toString() == sessionId;
    });
    return it == m_rows.cend() ? nullptr : &*it;
}

QObject *DetailListModel::detailModelOf(const QString &appId, const QString &sessionId) const
{
    const Row *row = find(appId, sessionId);
    return row ? row->detailModel : nullptr;
}

MsgListModel *DetailListModel::messagesOf(const QString &appId, const QString &sessionId) const
{
    const Row *row = find(appId, sessionId);
    return row ? row->messages : nullptr;
}

int DetailListModel::typeOf(const QString &appId, const QString &sessionId) const
{
    const Row *row = find(appId, sessionId);
    // -1 stands for "no row", since open rows take their type from the session's pageType.
    return row ? row->type : -1;
}

void DetailListModel::append(QObject *detailModel, int type, MsgListModel *messages)
{
    // New rows always go to the end, so the inserted index is the old size; with 2 rows the new
    // one is row 2.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({detailModel, type, messages});
    endInsertRows();
}

// qobject_cast yields null when the parent is not an engine, and openPage then returns false for
// every session.
SessionDetailManager::SessionDetailManager(QObject *parent)
    : QObject(parent)
    , m_engine(qobject_cast<QQmlEngine *>(parent))
    , m_detailListModel(new DetailListModel(this))
{
}

QObject *SessionDetailManager::detailListModel() const
{
    return m_detailListModel;
}

void SessionDetailManager::setCurrentSessionId(const QString &id)
{
    // An unchanged id returns before ensureOpen, so neither a reopen attempt nor a signal happens.
    if (m_currentSessionId == id)
        return;
    m_currentSessionId = id;
    // When opening succeeds, the page is in detailListModel before listeners of the change signal
    // run.
    ensureOpen();
    emit currentSessionIdChanged();
}

void SessionDetailManager::setCurrentSessionAppid(const QString &appId)
{
    if (m_currentSessionAppid == appId)
        return;
    m_currentSessionAppid = appId;
    ensureOpen();
    emit currentSessionAppidChanged();
}

// Each setter calls ensureOpen, so the in-between pair (new appId with the old sessionId) is tried
// too and opens a page if such a session exists.
void SessionDetailManager::open(const QString &appId, const QString &sessionId)
{
    setCurrentSessionAppid(appId);
    setCurrentSessionId(sessionId);
}

void SessionDetailManager::addSession(const ImFakeSessions::Session &session)
{
    // Sample sessions are never copied here; a repeated add of the same run-time session is
    // appended again, and openPage uses the first match.
    if (!ImFakeSessions::find(session.appId, session.sessionId))
        m_added << session;
    // The added session may already be the current one, so its page is opened at once.
    ensureOpen();
}

void SessionDetailManager::keepMessage(const QString &appId, const QString &sessionId,
                                       const ImFakeSessions::Message &message)
{
    // The key is appId, a slash and sessionId, so "a" and "42" give "a/42"; messages pile up in
    // arrival order.
    m_kept[appId + QLatin1Char('/') + sessionId] << message;
}

void SessionDetailManager::ensureOpen()
{
    openPage(m_currentSessionAppid, m_currentSessionId);
}

bool SessionDetailManager::openPage(const QString &appId, const QString &sessionId)
{
    const ImFakeSessions::Session *session = ImFakeSessions::find(appId, sessionId);
    // A sample session wins over an added one, and among added ones the first match wins.
    for (const ImFakeSessions::Session &added : qAsConst(m_added)) {
        if (!session && added.appId == appId && added.sessionId == sessionId)
            session = &added;
    }
    if (!session || !m_engine)
        return false;
    // An open page is reported as success without being rebuilt.
    if (m_detailListModel->contains(session->appId, session->sessionId))
        return true;
    // One instance of the detailModel fake per open session.
    QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/host/fakes/detailModel.qml")));
    QObject *detail = component.create(m_engine->rootContext());
    if (!detail) {
        qWarning("detailModel: %s", qPrintable(component.errorString()));
        return false;
    }
    // Parenting to the manager ties the object's lifetime to it, and CppOwnership stops the QML
    // engine from deleting it.
    detail->setParent(this);
    QQmlEngine::setObjectOwnership(detail, QQmlEngine::CppOwnership);
    detail->setProperty("sessionId", session->sessionId);
    detail->setProperty("appId", session->appId);
    detail->setProperty("anotherAva", session->avatar);
    detail->setProperty("anotherNickName", session->nickName);
    detail->setProperty("userSign", session->userSign);
    detail->setProperty("diamondIcon", session->diamondIcon);
    detail->setProperty("followed", session->followed);
    // Run-time sessions start with an empty history.
    const bool sample = ImFakeSessions::find(session->appId, session->sessionId) != nullptr;
    QVector<ImFakeSessions::Message> history = sample ? ImFakeSessions::history(*session)
                                                      : QVector<ImFakeSessions::Message>();
    // take removes the kept entry, so those messages are shown once, after the history; a missing
    // key adds nothing.
    history << m_kept.take(session->appId + QLatin1Char('/') + session->sessionId);
    auto *messages = new MsgListModel(history, session->avatar, this);
    QQmlEngine::setObjectOwnership(messages, QQmlEngine::CppOwnership);
    m_detailListModel->append(detail, session->pageType, messages);
    return true;
}
