#pragma once
// Stand-ins for the media library's renderer item and player object. No video
// is decoded here: the player keeps its source and state so views can bind.
#include <QObject>
#include <QQuickItem>

namespace QtAV {
class QuickFBORenderer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
public:
    explicit QuickFBORenderer(QQuickItem *parent = nullptr);
    QObject *source() const { return m_source; }
    void setSource(QObject *source);
    int fillMode() const { return m_fillMode; }
    void setFillMode(int mode);

signals:
    void sourceChanged();
    void fillModeChanged();

private:
    QObject *m_source = nullptr;
    int m_fillMode = 0;
};
} // namespace QtAV

class QtWinMediaPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(int loops READ loops WRITE setLoops NOTIFY loopsChanged)
public:
    explicit QtWinMediaPlayer(QObject *parent = nullptr);
    QString source() const { return m_source; }
    void setSource(const QString &source);
    bool playing() const { return m_playing; }
    int loops() const { return m_loops; }
    void setLoops(int loops);

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();

signals:
    void sourceChanged();
    void playingChanged();
    void loopsChanged();
    // Without a decoder a play ends at once; views waiting for the end still get it.
    void stopped();

private:
    QString m_source;
    bool m_playing = false;
    int m_loops = 1;
};
