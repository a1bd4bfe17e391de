/*
 * Encodes a list of images as a looping animated GIF89a byte stream. writeAnimatedGif writes the
 * header, a global colour table from palette() and a looping extension. For each frame it maps the
 * pixels onto that table and writes a control block and an image descriptor. lzw() then compresses
 * the index bytes, and BitPacker packs the codes into length-prefixed sub-blocks.
 */
#include "GifWriter.h"

#include <QHash>

namespace appserver {

namespace {

// The 6×7×6 colour cube: enough shades for drawn banners, and the same for every frame.
QList<QRgb> palette()
{
    // 6 × 7 × 6 gives 252 colours. Red and blue step by 51, and green by 255/6 with integer
    // division, so g = 3 gives 127.
    QList<QRgb> colours;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 7; ++g)
            for (int b = 0; b < 6; ++b)
                colours.append(qRgb(r * 51, g * 255 / 6, b * 51));
    // Padded with black to the 256 entries that the 0xF7 header byte announces.
    while (colours.size() < 256)
        colours.append(qRgb(0, 0, 0));
    return colours;
}

// Little-endian, as GIF stores sizes and delays: 300 is written as 0x2C, 0x01.
void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Codes of variable width, packed least significant bit first into sub-blocks of at most 255 bytes.
class BitPacker
{
public:
    void write(int code, int width)
    {
        // A code has at most 12 bits and fewer than 8 bits are ever left over, so the 32-bit
        // buffer holds both.
        m_buffer |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }

    QByteArray blocks()
    {
        // Flushes the last partial byte, with its unused high bits zero.
        if (m_bits > 0)
            m_bytes.append(char(m_buffer & 0xFF));
        QByteArray out;
        for (qsizetype i = 0; i < m_bytes.size(); i += 255) {
            const QByteArray part = m_bytes.mid(i, 255);
            out.append(char(part.size()));
            out.append(part);
        }
        out.append(char(0));
        return out;
    }

private:
    QByteArray m_bytes;
    quint32 m_buffer = 0;
    int m_bits = 0;
};

QByteArray lzw(const uchar *pixels, qsizetype count)
{
    constexpr int minCodeSize = 8;
    constexpr int clearCode = 1 << minCodeSize;
    constexpr int endCode = clearCode + 1;
    BitPacker packer;
    QHash<quint32, int> table; // (prefix code << 8 | next byte) → code
    int nextCode = endCode + 1;
    int width = minCodeSize + 1;
    packer.write(clearCode, width);
    // The string being extended starts with the first pixel, so count must be at least one.
    int prefix = pixels[0];
    for (qsizetype i = 1; i < count; ++i) {
        const quint32 key = (quint32(prefix) << 8) | pixels[i];
        const auto found = table.constFind(key);
        if (found != table.cend()) {
            prefix = *found;
            continue;
        }
        packer.write(prefix, width);
        if (nextCode < 4096) {
            table.insert(key, nextCode);
            // Width grows when the code just assigned equals 1 << width, for example 512 at width
            // 9, and stops at 12 bits.
            if (nextCode == (1 << width) && width < 12)
                ++width;
            ++nextCode;
        } else {
            // With all 4096 codes used, a clear code restarts both the table and the width.
            packer.write(clearCode, width);
            table.clear();
            nextCode = endCode + 1;
            width = minCodeSize + 1;
        }
        prefix = pixels[i];
    }
    packer.write(prefix, width);
    packer.write(endCode, width);
    return packer.blocks();
}

} // namespace

QByteArray writeAnimatedGif(const QList<QImage> &frames, int delayMs)
{
    if (frames.isEmpty())
        return {};
    const QList<QRgb> colours = palette();
    const QSize size = frames.first().size();
    QByteArray out("GIF89a");
    put16(out, size.width());
    put16(out, size.height());
    out.append(char(0xF7)); // a global table of 256 colours
    out.append(char(0));
    out.append(char(0));
    for (const QRgb c : colours)
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    for (const QImage &frame : frames) {
        // Frames of another size are stretched to the first frame's size, and threshold dithering
        // maps each pixel to a palette entry without error diffusion.
        const QImage indexed = frame.convertToFormat(QImage::Format_RGB32).scaled(size)
                                   .convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
        out.append("\x21\xF9\x04\x04", 4); // graphic control: leave the frame in place
        // GIF delays count hundredths of a second: 150 ms becomes 15, and anything under 10 ms
        // becomes 0.
        put16(out, delayMs / 10);
        out.append(char(0)).append(char(0));
        // Image descriptor at 0,0 covering the whole canvas. The zero flags byte means no local
        // table, so the global palette applies.
        out.append(char(0x2C));
        put16(out, 0);
        put16(out, 0);
        put16(out, size.width());
        put16(out, size.height());
        out.append(char(0));
        // LZW minimum code size, which must match minCodeSize in lzw().
        out.append(char(8));
        QByteArray pixels;
        pixels.reserve(qsizetype(size.width()) * size.height());
        for (int y = 0; y < size.height(); ++y)
            pixels.append(reinterpret_cast<const char *>(indexed.constScanLine(y)), size.width());
        out.append(lzw(reinterpret_cast<const uchar *>(pixels.constData()), pixels.size()));
    }
    out.append(char(0x3B));
    return out;
}

} // namespace appserver
