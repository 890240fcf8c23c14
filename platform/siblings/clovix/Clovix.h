#pragma once
// Stand-ins for the media library's renderer item and player object. No video
// is decoded here: the player keeps its source and state so views can bind.
#include <QColor>
#include <QObject>
#include <QQuickItem>

namespace QtAV {
class QuickFBORenderer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(MaskMode maskMode READ maskMode WRITE setMaskMode NOTIFY maskModeChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
public:
    // Where a frame keeps its transparency: nowhere, or in its right half
    // (the left half is the picture, the right half its alpha as grey).
    enum MaskMode { No_Mask, Alpha_Channel_Right };
    Q_ENUM(MaskMode)

    explicit QuickFBORenderer(QQuickItem *parent = nullptr);
    QObject *source() const { return m_source; }
    void setSource(QObject *source);
    int fillMode() const { return m_fillMode; }
    void setFillMode(int mode);
    MaskMode maskMode() const { return m_maskMode; }
    void setMaskMode(MaskMode mode);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);

signals:
    void sourceChanged();
    void fillModeChanged();
    void maskModeChanged();
    void backgroundColorChanged();

private:
    QObject *m_source = nullptr;
    int m_fillMode = 0;
    MaskMode m_maskMode = No_Mask;
    QColor m_backgroundColor = Qt::black;
};
} // namespace QtAV

class QtWinMediaPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(int loops READ loops WRITE setLoops NOTIFY loopsChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(qreal volume READ volume WRITE setVolume NOTIFY volumeChanged)
public:
    // A play goes PLAYING -> COMPLETED at its end; a source that cannot be
    // opened goes ERRORED; stop() passes through STOPPING to STOPPED.
    enum State { STOPPED, PLAYING, STOPPING, COMPLETED, ERRORED };
    Q_ENUM(State)

    explicit QtWinMediaPlayer(QObject *parent = nullptr);
    QString source() const { return m_source; }
    void setSource(const QString &source);
    bool playing() const { return m_playing; }
    int loops() const { return m_loops; }
    void setLoops(int loops);
    State state() const { return m_state; }
    qreal volume() const { return m_volume; }
    void setVolume(qreal volume);

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();

signals:
    void sourceChanged();
    void playingChanged();
    void loopsChanged();
    void stateChanged();
    void volumeChanged();
    // Without a decoder a play ends at once (unless it loops forever, `loops`
    // below 0); views waiting for the end still get it.
    void stopped();

private:
    void setState(State state);
    void finish(quint64 play);

    QString m_source;
    bool m_playing = false;
    int m_loops = 1;
    State m_state = STOPPED;
    // Counts plays, so the end of a play that was stopped never ends the next.
    quint64 m_play = 0;
    qreal m_volume = 1.0;
};
