#include "OffScreenShells.h"

OffScreenShellBase::OffScreenShellBase(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void OffScreenShellBase::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    update();
}

void OffScreenShellBase::paint(QPainter *)
{
}
