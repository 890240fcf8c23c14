#include "Clovix.h"

#include "SiblingRecord.h"

#include <QTimer>

namespace QtAV {
QuickFBORenderer::QuickFBORenderer(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void QuickFBORenderer::setSource(QObject *source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
}

void QuickFBORenderer::setFillMode(int mode)
{
    if (m_fillMode == mode)
        return;
    m_fillMode = mode;
    emit fillModeChanged();
}
} // namespace QtAV

QtWinMediaPlayer::QtWinMediaPlayer(QObject *parent)
    : QObject(parent)
{
}

void QtWinMediaPlayer::setSource(const QString &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
}

void QtWinMediaPlayer::setLoops(int loops)
{
    if (m_loops == loops)
        return;
    m_loops = loops;
    emit loopsChanged();
}

void QtWinMediaPlayer::play()
{
    SiblingRecord::record(QStringLiteral("Clovix"), QStringLiteral("play"), {m_source});
    m_playing = true;
    emit playingChanged();
    QTimer::singleShot(0, this, &QtWinMediaPlayer::stop);
}

void QtWinMediaPlayer::stop()
{
    if (!m_playing)
        return;
    m_playing = false;
    emit playingChanged();
    emit stopped();
}
