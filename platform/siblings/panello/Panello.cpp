#include "Panello.h"

#include "SiblingRecord.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QSurfaceFormat>

namespace {
QPointer<QWindow> &mainWindowRef()
{
    static QPointer<QWindow> window;
    return window;
}

// Where a window was last centred, kept on the window: shown again there (or
// at the origin, where a window nobody placed starts), it is centred again;
// anywhere else its document or the user put it.
const char kCentredAt[] = "_quorvel_centredAt";
// Where a window was when close() destroyed its native window, until it is
// shown again: the native window made anew comes back at the origin or at a
// place Qt knew before (a move the window system had not reported yet is
// lost), so the place it had is kept here.
const char kLostAt[] = "_quorvel_lostAt";
// Where the placement put a window that is not on the screen yet: a window
// manager may map a window whose native window was made anew at the place
// of its first making (the origin) instead; the first exposure puts it back.
const char kPlacedAt[] = "_quorvel_placedAt";

void holdPlace(QWindow *window)
{
    const QVariant placedAt = window->property(kPlacedAt);
    if (!placedAt.isValid())
        return;
    window->setProperty(kPlacedAt, QVariant());
    if (window->position() == QPoint(0, 0) && placedAt.toPoint() != QPoint(0, 0))
        window->setPosition(placedAt.toPoint());
}

// The window that opened `window`, over which it opens: its transient
// parent, else the window of the item or window its document was declared in
// or made by (QML windows declared in an item or created by a Loader get that
// one as transient parent already), else, for a modal window, the main
// window. None for a window of its own: one made with no parent (the
// dragged-out session window, the room helper).
QWindow *openerOf(QWindow *window, QWindow *main)
{
    if (QWindow *parent = window->transientParent())
        return parent;
    // The owner chain of objects (QWindow::parent() names a native parent only).
    for (QObject *owner = static_cast<QObject *>(window)->parent(); owner; owner = owner->parent()) {
        if (owner->isWindowType())
            return static_cast<QWindow *>(owner);
        if (auto *item = qobject_cast<QQuickItem *>(owner)) {
            if (item->window())
                return item->window();
        }
    }
    return window->modality() != Qt::NonModal ? main : nullptr;
}

// A pop-up: a non-modal tool window with no transient parent. Its document
// closes it when it loses activation, so it keeps no transient parent (Qt
// gives one to a window declared in an item or loaded by a Loader: such a
// document takes it back before it shows the window).
bool isPopUp(const QWindow *window)
{
    return window->type() == Qt::Tool && window->modality() == Qt::NonModal && !window->transientParent();
}

// Moves the window into the screen it is mostly on, where it reaches past
// one of its edges.
void keepOnScreen(QWindow *window)
{
    const QRect frame = window->frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QPoint at(qBound(area.left(), frame.left(), qMax(area.left(), area.right() + 1 - frame.width())),
                    qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() + 1 - frame.height())));
    if (at != frame.topLeft())
        window->setFramePosition(at);
}

void placeOnShow(QWindow *window)
{
    QWindow *main = mainWindowRef();
    if (!main || window == main || !main->isVisible() || window->parent())
        return;
    switch (window->type()) {
    case Qt::Popup:
        // A menu places itself (at the button that opened it); it only
        // has to stay where the user can see all of it.
        keepOnScreen(window);
        return;
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow:
    case Qt::ForeignWindow:
        return;
    default:
        break;
    }
    QWindow *opener = openerOf(window, main);
    if (opener == window)
        opener = main;
    // A pop-up gets no transient parent: Qt counts a transient child as
    // active while its transient parent is, so it would never see a click
    // elsewhere in the client. Its own type still tells the window system to
    // keep it above the client (for a tool window Qt names the client's group).
    // A window of its own gets none either: it stays a plain top-level
    // window, with its own task-bar entry, minimised and restored by itself
    // and left as it is when the main window is minimised.
    if (opener && !isPopUp(window)) {
        // Above it, not behind it; a window-modal window blocks it alone.
        if (!window->transientParent())
            window->setTransientParent(opener);
        // Qt's X11 platform tells the window manager of the transient parent
        // (WM_TRANSIENT_FOR) only for dialog-like types, never for a plain
        // window: without it a click on the opener raises the opener over
        // the window, and over a window-modal one that still blocks it. The
        // dialog type keeps every other flag (frameless, on top), but a
        // window manager may treat a dialog as a part of its opener, as
        // Windows treats an owned window: openbox iconifies a dialog and its
        // opener together; metacity also gives a dialog no task-bar entry of
        // its own (_NET_WM_STATE_SKIP_TASKBAR) and no minimise action.
        if (window->type() == Qt::Window)
            window->setFlags((window->flags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    }
    const QVariant centredAt = window->property(kCentredAt);
    const QVariant lostAt = window->property(kLostAt);
    if (lostAt.isValid() && lostAt.toPoint() != QPoint(0, 0) && lostAt != centredAt) {
        // Closed (its native window destroyed), the window lost its place
        // on the screen: back where the user or its document had put it.
        window->setPosition(lostAt.toPoint());
        window->setProperty(kPlacedAt, window->position());
        return;
    }
    // Where we centred it, or closed there; at the origin, where a window
    // nobody placed starts.
    const bool atOrigin = window->position() == QPoint(0, 0);
    const bool ours = centredAt.isValid() ? window->position() == centredAt.toPoint() || lostAt.isValid() : atOrigin;
    if (!ours) {
        if (isPopUp(window))
            keepOnScreen(window);
        return;
    }
    // An opener that is hidden has no place on the screen to open over; a
    // window of its own that nobody placed opens over the main window.
    const QRect over = (opener && opener->isVisible() ? opener : main)->frameGeometry();
    const QRect frame = window->frameGeometry();
    const QPoint at(over.x() + (over.width() - frame.width()) / 2, over.y() + (over.height() - frame.height()) / 2);
    window->setFramePosition(at);
    window->setProperty(kCentredAt, window->position());
    window->setProperty(kPlacedAt, window->position());
}

// close() destroys the native window (after a hide event when the window
// was shown).
bool losesNativeWindow(QEvent *event)
{
    return event->type() == QEvent::PlatformSurface
           && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                      == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed;
}

// Sees every window of the application as it is shown, before the window
// system maps it, as it is exposed, and as it loses its native window.
class WindowPlacement : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWindowType())
            return false;
        if (event->type() == QEvent::Show) {
            placeOnShow(static_cast<QWindow *>(watched));
            watched->setProperty(kLostAt, QVariant());
        } else if (event->type() == QEvent::Expose) {
            holdPlace(static_cast<QWindow *>(watched));
        } else if (losesNativeWindow(event)) {
            watched->setProperty(kLostAt, static_cast<QWindow *>(watched)->position());
        }
        return false;
    }
};
} // namespace

void FramelessQuickWindow::setMainWindow(QWindow *window)
{
    mainWindowRef() = window;
    static WindowPlacement *placement = nullptr;
    if (!placement && window && QCoreApplication::instance()) {
        placement = new WindowPlacement(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(placement);
    }
}

QWindow *FramelessQuickWindow::mainWindow()
{
    return mainWindowRef();
}

FramelessQuickWindow::FramelessQuickWindow(QWindow *parent)
    : QQuickView(parent)
{
    setFlags(flags() | Qt::FramelessWindowHint | Qt::Window);
    // Documents draw their own rounded or shadowed frames: the surface needs
    // an alpha channel for the transparent colour to show through.
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    setColor(Qt::transparent);
}

void FramelessQuickWindow::showAndActive()
{
    show();
    reqActive();
}

void FramelessQuickWindow::reqActive()
{
    raise();
    requestActivate();
}

void FramelessQuickWindow::setTitleBar(QQuickItem *item)
{
    if (m_titleBar == item)
        return;
    m_titleBar = item;
    emit titleBarChanged();
}

void FramelessQuickWindow::setBorderWidth(int width)
{
    width = qMax(0, width);
    if (m_borderWidth == width)
        return;
    m_borderWidth = width;
    emit borderWidthChanged();
}

Qt::Edges FramelessQuickWindow::edgesAt(const QPointF &pos) const
{
    Qt::Edges edges;
    if (m_borderWidth <= 0)
        return edges;
    if (minimumWidth() != maximumWidth()) {
        if (pos.x() < m_borderWidth)
            edges |= Qt::LeftEdge;
        else if (pos.x() >= width() - m_borderWidth)
            edges |= Qt::RightEdge;
    }
    if (minimumHeight() != maximumHeight()) {
        if (pos.y() < m_borderWidth)
            edges |= Qt::TopEdge;
        else if (pos.y() >= height() - m_borderWidth)
            edges |= Qt::BottomEdge;
    }
    return edges;
}

void FramelessQuickWindow::mousePressEvent(QMouseEvent *event)
{
    m_gesture = Gesture::None;
    if (event->button() == Qt::LeftButton) {
        const Qt::Edges edges = edgesAt(event->localPos());
        if (edges) {
            event->accept();
            if (!startSystemResize(edges)) {
                m_gesture = Gesture::Resize;
                m_resizeEdges = edges;
                m_pressGlobal = event->globalPos();
                m_pressGeometry = geometry();
            }
            return;
        }
    }

    QQuickView::mousePressEvent(event);

    // The title bar moves the window only where the press reached no item.
    if (event->button() != Qt::LeftButton || !m_titleBar || mouseGrabberItem())
        return;
    const QPointF inBar = m_titleBar->mapFromScene(event->localPos());
    if (!m_titleBar->isVisible() || !m_titleBar->contains(inBar))
        return;
    event->accept();
    if (!startSystemMove()) {
        m_gesture = Gesture::Move;
        m_pressGlobal = event->globalPos() - position();
    }
}

void FramelessQuickWindow::mouseMoveEvent(QMouseEvent *event)
{
    switch (m_gesture) {
    case Gesture::Move:
        setPosition(event->globalPos() - m_pressGlobal);
        event->accept();
        return;
    case Gesture::Resize:
        resizeTo(event->globalPos());
        event->accept();
        return;
    case Gesture::None:
        break;
    }
    if (event->buttons() == Qt::NoButton) {
        const Qt::Edges edges = edgesAt(event->localPos());
        updateEdgeCursor(edges);
        if (edges) {
            event->accept();
            return;
        }
    }
    QQuickView::mouseMoveEvent(event);
}

void FramelessQuickWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_gesture != Gesture::None && event->button() == Qt::LeftButton) {
        m_gesture = Gesture::None;
        event->accept();
        return;
    }
    QQuickView::mouseReleaseEvent(event);
}

void FramelessQuickWindow::resizeTo(const QPoint &globalPos)
{
    const QPoint delta = globalPos - m_pressGlobal;
    const QRect start = m_pressGeometry;
    QRect g = start;
    const auto boundW = [this](int w) { return qBound(minimumWidth(), w, maximumWidth()); };
    const auto boundH = [this](int h) { return qBound(minimumHeight(), h, maximumHeight()); };
    if (m_resizeEdges & Qt::LeftEdge) {
        const int w = boundW(start.width() - delta.x());
        g.setLeft(start.right() - w + 1);
    } else if (m_resizeEdges & Qt::RightEdge) {
        g.setWidth(boundW(start.width() + delta.x()));
    }
    if (m_resizeEdges & Qt::TopEdge) {
        const int h = boundH(start.height() - delta.y());
        g.setTop(start.bottom() - h + 1);
    } else if (m_resizeEdges & Qt::BottomEdge) {
        g.setHeight(boundH(start.height() + delta.y()));
    }
    setGeometry(g);
}

void FramelessQuickWindow::updateEdgeCursor(Qt::Edges edges)
{
    if (!edges) {
        if (m_edgeCursor) {
            unsetCursor();
            m_edgeCursor = false;
        }
        return;
    }
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    Qt::CursorShape shape = horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    if (horizontal && vertical) {
        const bool mainDiagonal = edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
        shape = mainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    setCursor(shape);
    m_edgeCursor = true;
}

WindowFramelessHelper::WindowFramelessHelper(QObject *parent)
    : QObject(parent)
{
}

void WindowFramelessHelper::classBegin()
{
}

void WindowFramelessHelper::componentComplete()
{
    if (auto *window = qobject_cast<QWindow *>(parent()))
        window->setFlags(window->flags() | Qt::FramelessWindowHint);
}

QString qWidget::ThemeManager::GetStylesheetByTheme(const QString &theme)
{
    SiblingRecord::record(QStringLiteral("Panello"), QStringLiteral("GetStylesheetByTheme"), {theme});
    if (theme != QLatin1String("default"))
        return QString();
    return QStringLiteral("QWidget{background-color:#292A2F;color:#E8E8E9;}\n");
}
