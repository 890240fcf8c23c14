#include "Panello.h"

#include "SiblingRecord.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSurfaceFormat>

namespace {
QPointer<QWindow> &mainWindowRef()
{
    static QPointer<QWindow> window;
    return window;
}
} // namespace

void FramelessQuickWindow::setMainWindow(QWindow *window)
{
    mainWindowRef() = window;
}

QWindow *FramelessQuickWindow::mainWindow()
{
    return mainWindowRef();
}

void FramelessQuickWindow::showEvent(QShowEvent *event)
{
    QWindow *main = mainWindow();
    if (main && main != this && main->isVisible()) {
        // Above the main window, not behind it.
        if (!transientParent())
            setTransientParent(main);
        // Centred on it, unless the document placed the window itself.
        const bool ours = m_placed ? position() == m_placedAt : position() == QPoint(0, 0);
        if (ours) {
            const QRect over = main->frameGeometry();
            m_placedAt = QPoint(over.x() + (over.width() - width()) / 2, over.y() + (over.height() - height()) / 2);
            m_placed = true;
            setPosition(m_placedAt);
        }
    }
    QQuickView::showEvent(event);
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
