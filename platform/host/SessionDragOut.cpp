/*
 * Opens a chat session in a frameless window of its own when a session row is dragged out of a
 * session list, and keeps at most one such window for each app and session pair. SessionDragOut
 * registers itself as the context property "sessionDragOut" and records the global point of the
 * last mouse release over any window. open finds the session through the named SessionManager and
 * the "sessionDetailManager", then builds the page in the window's own context. It tags the window
 * with the session's app and session ids, which sessionOf reads back to find a window that is
 * already open. Each window gets a DragOutWindow controller, given to its page as "dragOutWindow",
 * which sends every close through one path that deletes the window.
 */
#include "SessionDragOut.h"

#include "SessionDetailManager.h"
#include "SessionListModel.h"
#include "SessionManager.h"
#include "MsgListModel.h"

#include <Panello.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>

namespace {

// These dynamic properties name the window's session; sessionOf reads them back, and open compares
// them to find a window that already shows a session.
const char kAppIdProperty[] = "quorvelSessionAppId";
const char kSessionIdProperty[] = "quorvelSessionId";

// The top-left for a window of `size` at `at`, moved as little as lets all
// of it show on the screen under `at` (the top-left wins where it cannot).
QPoint insideScreen(const QPoint &at, const QSize &size)
{
    QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return at;
    // For example, an area from x 0 to 1919 and a width of 400 allow x up to 1520, so a drop at
    // 1800 opens at 1520. A window wider than the area gives an upper bound left of the area's
    // edge, and qMax raises it to that edge.
    const QRect area = screen->availableGeometry();
    return {qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - size.width())),
            qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - size.height()))};
}

} // namespace

const QUrl SessionDragOut::kPage(QStringLiteral("qrc:/qml/IM/sessionDetail/SessionDragOutPage.qml"));

DragOutWindow::DragOutWindow(FramelessQuickWindow *window)
    : QObject(window)
    , m_window(window)
{
    // The controller is a child of the window, so it is deleted with it.
    window->installEventFilter(this);
}

bool DragOutWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window manager's close request (WM_DELETE_WINDOW: Alt+F4, a task
    // bar's close) does what the close button does; onClose's own close()
    // goes through.
    if (watched == m_window && event->type() == QEvent::Close && !m_closing) {
        event->ignore();
        onClose();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QQuickItem *DragOutWindow::titleBar() const
{
    return m_window->titleBar();
}

void DragOutWindow::setTitleBar(QQuickItem *item)
{
    if (m_window->titleBar() == item)
        return;
    m_window->setTitleBar(item);
    emit titleBarChanged();
}

void DragOutWindow::onMini()
{
    m_window->showMinimized();
}

void DragOutWindow::onClose()
{
    // Set before close() so that the filter lets this close through instead of turning it back
    // into another onClose.
    m_closing = true;
    m_window->close();
    // close() does not delete the window object; deleteLater frees it, and the window's QPointer
    // in SessionDragOut's list then reads null.
    m_window->deleteLater();
}

SessionDragOut::SessionDragOut(QQmlContext *context, QObject *parent)
    : QObject(parent)
    , m_context(context)
{
    context->setContextProperty(QStringLiteral("sessionDragOut"), this);
    // Installed on the whole application, so a release on any window is recorded, not only on the
    // drag-out windows.
    QCoreApplication::instance()->installEventFilter(this);
}

bool SessionDragOut::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before the window's items, so the drop's answer knows the point.
    if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType())
        m_releasedAt = static_cast<QMouseEvent *>(event)->globalPos();
    return QObject::eventFilter(watched, event);
}

SessionDragOut::~SessionDragOut()
{
    // Windows already deleted through their close path read null here, and deleting null does
    // nothing.
    for (const QPointer<FramelessQuickWindow> &window : qAsConst(m_windows))
        delete window.data();
}

QObject *SessionDragOut::open(const QString &listModel, const QString &sessionId, const QPoint &at)
{
    if (!m_context)
        return nullptr;
    // The manager's name is the part before the first dot: "sessionManager.listModel" looks up the
    // context property "sessionManager".
    const QString managerName = listModel.section(QLatin1Char('.'), 0, 0);
    auto *manager = qobject_cast<SessionManager *>(m_context->contextProperty(managerName).value<QObject *>());
    auto *sessions = manager ? qobject_cast<SessionListModel *>(manager->listModel()) : nullptr;
    auto *detail = qobject_cast<SessionDetailManager *>(
            m_context->contextProperty(QStringLiteral("sessionDetailManager")).value<QObject *>());
    if (!sessions || !detail || !sessions->session(sessionId)) {
        qWarning("session drag-out: no session %s in %s", qPrintable(sessionId), qPrintable(listModel));
        return nullptr;
    }
    const QString appId = sessions->appId();

    // A session that is already dragged out is shown and raised, and its window is returned
    // instead of a second one.
    for (const QPointer<FramelessQuickWindow> &window : qAsConst(m_windows)) {
        if (window && sessionOf(window) == qMakePair(appId, sessionId)) {
            window->showNormal();
            window->reqActive();
            return window;
        }
    }

    // The detail manager must open the session's page first; only then are its detail model and
    // message list fetched.
    if (!detail->openPage(appId, sessionId))
        return nullptr;
    QObject *detailModel = detail->openSessions()->detailModelOf(appId, sessionId);
    QObject *messages = detail->openSessions()->messagesOf(appId, sessionId);

    auto *window = new FramelessQuickWindow;
    // Returned to the answer's JavaScript: the window stays ours.
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    window->setProperty(kAppIdProperty, appId);
    window->setProperty(kSessionIdProperty, sessionId);
    window->setTitle(detailModel->property("anotherNickName").toString());
    auto *controller = new DragOutWindow(window);

    // The page's names live in a context of the window's own, under the
    // engine's, so every other context object stays reachable.
    auto *context = new QQmlContext(m_context, window);
    context->setContextProperty(QStringLiteral("pageType"), detail->openSessions()->typeOf(appId, sessionId));
    context->setContextProperty(QStringLiteral("detailModel"), detailModel);
    context->setContextProperty(QStringLiteral("msgListModel"), messages);
    context->setContextProperty(QStringLiteral("dragOutWindow"), controller);

    QQmlComponent component(m_context->engine(), kPage);
    QObject *created = component.create(context);
    auto *page = qobject_cast<QQuickItem *>(created);
    // On failure the window is deleted, and the context, which is its child, goes with it.
    if (!page) {
        qWarning("session drag-out: %s", qPrintable(component.errorString()));
        delete created;
        delete window;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    page->setParent(window);
    // The page's names outlive the page's bindings.
    context->setParent(page);
    page->setParentItem(window->contentItem());
    // The window takes the page's size once and is fixed to it, so a later change in the page's
    // size does not resize the window.
    const QSize size(qRound(page->width()), qRound(page->height()));
    window->setMinimumSize(size);
    window->setMaximumSize(size);
    window->resize(size);
    // A window of its own (no parent, no opener), where the row was dropped.
    window->setPosition(insideScreen(at, size));

    // Removes the entries of windows closed since the last open, so the list keeps only the
    // windows that are still live.
    m_windows.removeAll(nullptr);
    m_windows << window;
    window->showAndActive();
    return window;
}

QList<FramelessQuickWindow *> SessionDragOut::windows() const
{
    QList<FramelessQuickWindow *> open;
    for (const QPointer<FramelessQuickWindow> &window : m_windows) {
        if (window)
            open << window;
    }
    return open;
}

QPair<QString, QString> SessionDragOut::sessionOf(const QWindow *window)
{
    // A null window gives a pair of empty strings.
    if (!window)
        return {};
    return {window->property(kAppIdProperty).toString(), window->property(kSessionIdProperty).toString()};
}
