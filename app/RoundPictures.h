#pragma once
// Round avatars drawn from one picture per source and size.
//
// A round avatar used to be a hidden picture, a circle mask and an opacity
// effect, each row decoding its own copy: in a busy chat feed that was most
// of the cost of a row. A still picture is now decoded once at the size it is
// drawn, rounded once by the same circle mask, and shared by every item that
// shows it, through the image provider "roundpicture":
//   image://roundpicture/<id>   (id: RoundPictures.round(source))
// with the item's sourceSize as the size. Animated pictures (more than one
// frame) keep the masked animated path; the views ask RoundPictures.isStill.
//
// QML: singleton RoundPictures in "Quorvel.Pictures" 1.0 (registered by
// registerQmlTypes()); its first use in an engine installs the provider
// there, so every engine that shows a round avatar has it.
#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QQuickImageProvider>
#include <QUrl>

class QQmlEngine;

class RoundPictureProvider : public QQuickImageProvider
{
public:
    static const char *const kName; // "roundpicture"

    RoundPictureProvider();

    // id: as RoundPictures::round makes it. requestedSize: the drawn size
    // (the picture's own size when not valid). A picture that cannot be
    // read gives a null image.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The id of a source ("qrc:" or "file:" URL) in the provider's URLs.
    static QString idFor(const QUrl &source);
    static QUrl sourceOf(const QString &id);

    // picture stretched to size and masked by the avatars' circle (the
    // bundle's "circle_mask.png", or a drawn circle without it).
    static QImage rounded(const QImage &picture, const QSize &size);

private:
    QMutex m_mutex;
    // Rounded pictures by id and size; the cost is in KB.
    QCache<QString, QImage> m_cache;
};

class RoundPictures : public QObject
{
    Q_OBJECT
public:
    explicit RoundPictures(QQmlEngine *engine);

    // Whether source ("qrc:", "file:") is a picture of one frame that can be
    // read. Remembered per source: rows ask for the same few avatars.
    Q_INVOKABLE bool isStill(const QUrl &source);
    // The provider's URL of source, rounded.
    Q_INVOKABLE QUrl round(const QUrl &source) const;

    static void registerType();

private:
    QHash<QUrl, bool> m_still;
};
