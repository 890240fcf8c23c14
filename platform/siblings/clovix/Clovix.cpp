/*
 * Keeps property state for a Qt Quick renderer item and for a media player that decodes nothing,
 * so QML views can bind to them. Each setter stores its value and emits its change signal only
 * when the value differs. play() bumps a play counter, sets playing and PLAYING, and, unless it
 * loops forever on an openable source, queues a zero-delay finish() carrying that counter.
 * finish() ends the play as COMPLETED or ERRORED, while stop() bumps the counter too, so a finish
 * still queued from an earlier play does nothing.
 */
#include "Clovix.h"

#include "SiblingRecord.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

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

void QuickFBORenderer::setMaskMode(MaskMode mode)
{
    if (m_maskMode == mode)
        return;
    m_maskMode = mode;
    emit maskModeChanged();
}

void QuickFBORenderer::setBackgroundColor(const QColor &color)
{
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    emit backgroundColorChanged();
}
} // namespace QtAV

namespace {
// Nothing is decoded, so only what certainly cannot open fails: no source, or
// a local file that is not there. Anything else "plays" and ends.
bool canOpen(const QString &source)
{
    if (source.isEmpty())
        return false;
    const QUrl url(source);
    // A "file:" URL is checked as the local path it names.
    if (url.isLocalFile())
        return QFileInfo::exists(url.toLocalFile());
    // A "qrc:/a/b.mp4" source is checked as the resource path ":/a/b.mp4".
    if (url.scheme() == QLatin1String("qrc"))
        return QFileInfo::exists(QLatin1Char(':') + url.path());
    // A relative source such as "media/a.mp4" is checked against the working directory.
    if (url.isRelative())
        return QFileInfo::exists(source);
    // Any other scheme, such as http, counts as openable.
    return true;
}
} // namespace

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

void QtWinMediaPlayer::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void QtWinMediaPlayer::setVolume(qreal volume)
{
    // qFuzzyCompare treats values that differ only by rounding as equal, so they emit no signal.
    if (qFuzzyCompare(m_volume, volume))
        return;
    m_volume = volume;
    emit volumeChanged();
}

void QtWinMediaPlayer::play()
{
    SiblingRecord::record(QStringLiteral("Clovix"), QStringLiteral("play"), {m_source});
    // The first play gets 1; the queued finish captures this number.
    const quint64 current = ++m_play;
    m_playing = true;
    emit playingChanged();
    // A second play() while already PLAYING emits playingChanged but no stateChanged, because
    // setState skips equal states.
    setState(PLAYING);
    // The end comes from the event loop, as a real decoder's would; a play
    // that loops forever (`loops` below 0) runs until it is stopped.
    if (m_loops >= 0 || !canOpen(m_source))
        QTimer::singleShot(0, this, [this, current] { finish(current); });
}

void QtWinMediaPlayer::finish(quint64 play)
{
    // Example: play() sets m_play to 1 and queues finish(1); stop() before the event loop runs
    // sets it to 2, so finish(1) returns here.
    if (play != m_play || m_state != PLAYING)
        return;
    // The outcome is checked at the end, not at play(), so a source changed in between decides it;
    // an empty source gives ERRORED.
    const State end = canOpen(m_source) ? COMPLETED : ERRORED;
    m_playing = false;
    emit playingChanged();
    setState(end);
    emit stopped();
}

void QtWinMediaPlayer::stop()
{
    // Bumped even when not playing, so no queued finish can outlive a stop.
    ++m_play;
    if (!m_playing)
        return;
    SiblingRecord::record(QStringLiteral("Clovix"), QStringLiteral("stop"), {m_source});
    m_playing = false;
    emit playingChanged();
    // Going through STOPPING emits stateChanged twice, so listeners see both states.
    setState(STOPPING);
    setState(STOPPED);
    emit stopped();
}
