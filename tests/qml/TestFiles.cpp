/*
 * Builds test pictures in memory: GIFs from hand-written bytes, PNGs by encoding a QImage. The
 * write helpers save such bytes into a QTemporaryDir owned by the object and return a file URL.
 * That folder is removed along with the object, so the URLs last only as long as it does.
 */
#include "TestFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QUrl>

QByteArray TestFiles::gif(int frames, int delayCs)
{
    QByteArray out("GIF89a");
    out.append("\x01\x00\x01\x00\x80\x00\x00", 7);           // 1x1, a global table of 2 colours
    out.append("\xff\x00\x00\x00\x00\xff", 6);               // red, blue
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    for (int i = 0; i < frames; ++i) {
        out.append("\x21\xf9\x04\x04", 4);                   // control: keep the frame
        // The delay is stored as two bytes, low byte first: 4 becomes 0x04 then 0x00; only the low
        // 16 bits are kept.
        out.append(char(delayCs & 0xff)).append(char((delayCs >> 8) & 0xff));
        out.append("\x00\x00", 2);
        out.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // the frame: 1x1 at 0,0
        // Minimum code size 2, then clear, one pixel of colour i % 2, end.
        out.append("\x02\x02", 2).append(char(i % 2 ? 0x4c : 0x44)).append("\x01\x00", 2);
    }
    // The trailer byte that ends the GIF stream.
    out.append('\x3b');
    return out;
}

QByteArray TestFiles::png(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // Every pixel is green and opaque.
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString TestFiles::writeGif(const QString &name, int frames, int delayCs)
{
    return write(name, gif(frames, delayCs));
}

QString TestFiles::writePng(const QString &name, int width, int height)
{
    return write(name, png(width, height));
}

QString TestFiles::url(const QString &name) const
{
    return QUrl::fromLocalFile(m_dir.filePath(name)).toString();
}

bool TestFiles::exists(const QString &fileUrl) const
{
    // A URL that is not a file URL converts to an empty path, so the result is false.
    return QFile::exists(QUrl(fileUrl).toLocalFile());
}

QString TestFiles::write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    // When the open or a full write fails, an empty string is returned in place of a URL.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return url(name);
}
