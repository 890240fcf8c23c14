/*
 * Keeps the source and url strings of painted Qt Quick items; each setter emits its signal and
 * schedules a repaint only on change, and paint draws nothing.
 */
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

void OffScreenWebShell::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    update();
}
