#include "RoundPictures.h"

#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>
#include <QQmlEngine>
#include <QQmlFile>
#include <QtQml>

namespace {

// The mask the avatars have always been cut with.
const QString kCircleMask = QStringLiteral(":/resource/common/circle_mask.png");
// Rounded avatars are small (a 40 by 40 one is 6 KB): this keeps hundreds.
const int kCacheKb = 4 * 1024;

// Example: id "abc" at 40 by 40 gives "abc@40x40"; a request with no sourceSize (an invalid size
// of -1 by -1) gives "abc@-1x-1", a separate entry.
QString cacheKey(const QString &id, const QSize &size)
{
    return id + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

} // namespace

const char *const RoundPictureProvider::kName = "roundpicture";

// Forced asynchronous loading runs requestImage on worker threads; the cache budget counts KB
// because each insert's cost is the image's size in KB.
RoundPictureProvider::RoundPictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading)
    , m_cache(kCacheKb)
{
}

// Base64url uses only letters, digits, '-' and '_', so the id needs no escaping in the URL path;
// sourceOf reverses it.
QString RoundPictureProvider::idFor(const QUrl &source)
{
    // Encoded whole, so that no character of a file name can change what the
    // provider's URL means.
    return QString::fromLatin1(
            source.toEncoded().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QUrl RoundPictureProvider::sourceOf(const QString &id)
{
    // StrictMode leaves a malformed decoded URL invalid rather than repaired; an id not made by
    // idFor then maps to no file, and requestImage returns a null image.
    return QUrl::fromEncoded(
            QByteArray::fromBase64(id.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
            QUrl::StrictMode);
}

QImage RoundPictureProvider::rounded(const QImage &picture, const QSize &size)
{
    // Transparent premultiplied ARGB, so pixels outside the circle end fully clear.
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stretched without keeping the aspect ratio: an 80 by 40 picture drawn into 40 by 40 is
    // squeezed horizontally.
    painter.drawImage(out.rect(), picture);
    // DestinationIn keeps the picture only where the mask is opaque, scaling its alpha by the
    // mask's alpha.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    const QImage mask(kCircleMask);
    // Without the mask resource a black antialiased ellipse does the same job; only its alpha
    // matters, not its colour.
    if (!mask.isNull()) {
        painter.drawImage(out.rect(), mask);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(out.rect()));
    }
    painter.end();
    return out;
}

QImage RoundPictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // The size is part of the key: one source at 40 by 40 and at 80 by 80 gives two entries.
    const QString key = cacheKey(id, requestedSize);
    {
        // Locked only for the lookup: decoding runs unlocked, so two requests for one key may both
        // decode, and the later insert replaces the earlier entry.
        QMutexLocker lock(&m_mutex);
        if (const QImage *cached = m_cache.object(key)) {
            if (size)
                *size = cached->size();
            return *cached;
        }
    }

    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(sourceOf(id)));
    reader.setDecideFormatFromContent(true);
    const QSize own = reader.size();
    QSize target = requestedSize;
    // Zero or negative in either dimension means no drawn size was asked for, so the picture's own
    // size is used.
    if (target.width() <= 0 || target.height() <= 0)
        target = own;
    // Large pictures are decoded straight to the drawn size where the format
    // can; the rest are scaled when rounded.
    if (own.isValid() && target.isValid() && target.width() < own.width() && target.height() < own.height())
        reader.setScaledSize(target);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qInfo("RoundPictures: cannot read %s: %s", qPrintable(sourceOf(id).toString()),
              qPrintable(reader.errorString()));
        return QImage();
    }
    // When the reader could not tell the size before decoding, target is still invalid here and
    // the decoded size is taken.
    if (!target.isValid())
        target = picture.size();
    const QImage result = rounded(picture, target);
    if (size)
        *size = result.size();
    QMutexLocker lock(&m_mutex);
    // QCache owns the copy. Example: a 40 by 40 ARGB image is 6400 bytes, cost 6; anything under 1
    // KB still costs 1.
    m_cache.insert(key, new QImage(result), qMax(1, int(result.sizeInBytes() / 1024)));
    return result;
}

// Parented to the engine; the provider is added only when that engine has none by this name, and
// the engine owns it afterwards.
RoundPictures::RoundPictures(QQmlEngine *engine)
    : QObject(engine)
{
    if (engine && !engine->imageProvider(QLatin1String(RoundPictureProvider::kName)))
        engine->addImageProvider(QLatin1String(RoundPictureProvider::kName), new RoundPictureProvider);
}

bool RoundPictures::isStill(const QUrl &source)
{
    // Empty URLs answer false and are not remembered.
    if (source.isEmpty())
        return false;
    const auto known = m_still.constFind(source);
    if (known != m_still.constEnd())
        return known.value();
    const QString path = QQmlFile::urlToLocalFileOrQrc(source);
    bool still = false;
    if (!path.isEmpty()) {
        // Still means readable and not animated: a one-frame GIF is still, a three-frame one is
        // not, and an animation format reporting 0 frames counts as animated.
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        // A picture that cannot be read keeps the animated path, whose
        // failure the views already handle.
        still = reader.canRead() && !(reader.supportsAnimation() && reader.imageCount() != 1);
    }
    // Remembered for this object's life, false included: a file changed later keeps its first
    // answer.
    m_still.insert(source, still);
    return still;
}

QUrl RoundPictures::round(const QUrl &source) const
{
    return QUrl(QStringLiteral("image://%1/%2")
                        .arg(QLatin1String(RoundPictureProvider::kName), RoundPictureProvider::idFor(source)));
}

void RoundPictures::registerType()
{
    // The factory runs once per engine that first uses the singleton, passing that engine so the
    // constructor installs the provider there.
    qmlRegisterSingletonType<RoundPictures>("Quorvel.Pictures", 1, 0, "RoundPictures",
                                            [](QQmlEngine *engine, QJSEngine *) -> QObject * {
                                                return new RoundPictures(engine);
                                            });
}
