/*
 * Watches presses aimed at its child items and reports each press position through mousePressed,
 * mapped into this item's coordinates.
 */
#include "QmlMouseFilter.h"

#include <QMouseEvent>

QmlMouseFilter::QmlMouseFilter(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFiltersChildMouseEvents(true);
}

bool QmlMouseFilter::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *me = static_cast<QMouseEvent *>(event);
        const QPointF p = item->mapToItem(this, me->localPos());
        emit mousePressed(p.x(), p.y());
    }
    // Returning false lets the press still reach the child.
    return false;
}
