#pragma once
// Writes an animated GIF: Qt 5 reads GIF but writes none, and the bundle's
// animations (".apng" names included, as Qt 5 reads no APNG) are GIFs.
#include <QImage>
#include <QString>
#include <QVector>

namespace GifWriter {

// Frames of one size; pixels under half opacity become transparent (GIF has
// no partial transparency). delayMs is rounded to hundredths of a second.
// The animation loops for ever. Returns false when the file cannot be written.
bool write(const QString &fileName, const QVector<QImage> &frames, int delayMs);

} // namespace GifWriter
