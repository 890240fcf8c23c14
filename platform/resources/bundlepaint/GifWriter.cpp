/*
 * GifWriter::write builds a looping animated GIF from equally sized frames. It stacks the frames
 * into one tall strip, turns every alpha into either 0 or fully opaque, and quantises the strip
 * once so that all frames share one global palette; index 255 is reserved for transparency. Each
 * frame then gets a graphic control block and an image descriptor, and its indices are LZW-coded
 * by LzwEncoder, which packs codes bitwise into length-prefixed sub-blocks. The whole byte stream
 * is built in memory and written through QSaveFile.
 */
#include "GifWriter.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSaveFile>

namespace {

// Little-endian 16 bits, as GIF stores sizes and delays: 300 gives 0x2c then 0x01.
void putShort(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// Variable-width LZW as GIF wants it: codes packed least significant bit
// first into sub-blocks of at most 255 bytes.
class LzwEncoder
{
public:
    explicit LzwEncoder(QByteArray &out) : m_out(out) {}

    void encode(const QByteArray &indices)
    {
        // Indices span 0..255, so the clear code is 256, the end code 257, and the first table
        // code is 258.
        const int minCodeSize = 8;
        m_out.append(char(minCodeSize));
        const int clearCode = 1 << minCodeSize;
        const int endCode = clearCode + 1;
        QHash<quint32, int> table;
        auto reset = [&] {
            table.clear();
            m_codeSize = minCodeSize + 1;
            m_next = endCode + 1;
        };
        reset();
        put(clearCode);
        int prefix = -1;
        for (const char ch : indices) {
            const int c = quint8(ch);
            if (prefix < 0) {
                prefix = c;
                continue;
            }
            // Prefix codes stay below 4096 and c is one byte, so the key is unique for each
            // (prefix, byte) pair.
            const quint32 key = (quint32(prefix) << 8) | quint32(c);
            const auto found = table.constFind(key);
            if (found != table.constEnd()) {
                prefix = found.value();
                continue;
            }
            put(prefix);
            // Codes are capped at 12 bits; once 4096 codes are in use, a clear code restarts with
            // an empty table and 9-bit codes.
            if (m_next < 4096) {
                table.insert(key, m_next++);
                // The decoder widens its codes once the next code no longer fits.
                if (m_next > (1 << m_codeSize) && m_codeSize < 12)
                    ++m_codeSize;
            } else {
                put(clearCode);
                reset();
            }
            prefix = c;
        }
        if (prefix >= 0)
            put(prefix);
        put(endCode);
        // Leftover bits make up a last byte, zero-padded in its high bits.
        if (m_bitCount > 0)
            m_block.append(char(m_bits & 0xff));
        flushBlock();
        // A zero-length sub-block ends the image data.
        m_out.append(char(0));
    }

private:
    void put(int code)
    {
        // Codes are placed above the pending bits: with 3 bits pending, a 9-bit code fills bits 3
        // to 11.
        m_bits |= quint32(code) << m_bitCount;
        m_bitCount += m_codeSize;
        while (m_bitCount >= 8) {
            m_block.append(char(m_bits & 0xff));
            m_bits >>= 8;
            m_bitCount -= 8;
            // A sub-block's length is a single byte, so 255 is its limit.
            if (m_block.size() == 255)
                flushBlock();
        }
    }

    void flushBlock()
    {
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_bitCount = 0;
    int m_codeSize = 9;
    int m_next = 0;
};

} // namespace

bool GifWriter::write(const QString &fileName, const QVector<QImage> &frames, int delayMs)
{
    if (frames.isEmpty())
        return false;
    const QSize size = frames.first().size();

    // One palette for all frames: stack them, make opacity binary, and let
    // Qt pick at most 255 colours; index 255 is kept for transparency.
    QImage strip(size.width(), size.height() * frames.size(), QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    for (int f = 0; f < frames.size(); ++f) {
        const QImage frame = frames[f].convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y) {
            const QRgb *src = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            QRgb *dst = reinterpret_cast<QRgb *>(strip.scanLine(f * size.height() + y));
            for (int x = 0; x < size.width(); ++x)
                dst[x] = qAlpha(src[x]) < 128 ? 0 : (src[x] | 0xff000000u);
        }
    }
    QImage opaque = strip.convertToFormat(QImage::Format_RGB32);
    QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QVector<QRgb> palette = indexed.colorTable();
    // A 256-colour result leaves no free slot for index 255.
    if (palette.size() > 255) {
        // Too many colours for a spare transparent slot: fold to 6x6x6 (216).
        palette.clear();
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    palette << qRgb(r * 51, g * 51, b * 51);
        indexed = opaque.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    }
    const int transparentIndex = 255;
    // Entries added by the resize are 0, and slot 255 is set to 0 explicitly.
    palette.resize(256);
    palette[transparentIndex] = 0;

    QByteArray out("GIF89a");
    putShort(out, size.width());
    putShort(out, size.height());
    // Flags a global table with 8-bit colour resolution and a size field of 7, giving 2^(7+1) =
    // 256 entries.
    out.append(char(0xf7)); // global colour table of 256 entries
    out.append(char(transparentIndex));
    // Pixel aspect ratio 0: no aspect information.
    out.append(char(0));
    for (const QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Loop for ever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

    // Milliseconds to hundredths, rounded: 80 ms gives (80+5)/10 = 8; anything below 2 is raised
    // to 2.
    const int delay = qMax(2, (delayMs + 5) / 10);
    for (int f = 0; f < frames.size(); ++f) {
        out.append("\x21\xf9\x04", 3);
        // Disposal method 2 (0x08) plus the transparent-colour flag (0x01).
        out.append(char(0x09)); // dispose to background, transparent index used
        putShort(out, delay);
        out.append(char(transparentIndex));
        out.append(char(0));

        out.append(char(0x2c));
        putShort(out, 0);
        putShort(out, 0);
        putShort(out, size.width());
        putShort(out, size.height());
        // No local colour table and no interlacing: the frame uses the global palette.
        out.append(char(0));

        QByteArray indices;
        indices.reserve(size.width() * size.height());
        for (int y = 0; y < size.height(); ++y) {
            const int row = f * size.height() + y;
            const uchar *line = indexed.constScanLine(row);
            const QRgb *alpha = reinterpret_cast<const QRgb *>(strip.constScanLine(row));
            for (int x = 0; x < size.width(); ++x)
                indices.append(qAlpha(alpha[x]) == 0 ? char(transparentIndex) : char(line[x]));
        }
        LzwEncoder(out).encode(indices);
    }
    // GIF trailer.
    out.append(char(0x3b));

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(out);
    // The target file is replaced only if commit succeeds.
    return file.commit();
}
