#pragma once
// Pictures made on the fly for the QML tests (context property "testFiles"),
// so the tests carry no binary files.
#include <QObject>
#include <QTemporaryDir>

class TestFiles : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The bytes of an endlessly looping 1 by 1 GIF of `frames` frames, each
    // shown `delayCs` hundredths of a second.
    static QByteArray gif(int frames, int delayCs);
    static QByteArray png(int width, int height);

    // Writes such a picture under a temporary folder; returns its "file:///" URL.
    Q_INVOKABLE QString writeGif(const QString &name, int frames, int delayCs = 4);
    Q_INVOKABLE QString writePng(const QString &name, int width, int height);
    // The "file:///" URL of a name in that folder (which need not exist).
    Q_INVOKABLE QString url(const QString &name) const;
    Q_INVOKABLE bool exists(const QString &fileUrl) const;

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};
