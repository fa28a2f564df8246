#include "io/pngencoder.h"

#include <QImage>
#include <QtEndian>

#include <array>

namespace {

const std::array<quint32, 256>& crcTable()
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

quint32 crc(const char* data, int size, quint32 c = 0xffffffffu)
{
    const auto& table = crcTable();
    for (int i = 0; i < size; ++i)
        c = table[(c ^ quint8(data[i])) & 0xff] ^ (c >> 8);
    return c;
}

void appendBig(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char* kind, const QByteArray& data)
{
    appendBig(out, quint32(data.size()));
    const int start = out.size();
    out.append(kind, 4);
    out.append(data);
    appendBig(out, crc(out.constData() + start, out.size() - start) ^ 0xffffffffu);
}

} // namespace

QByteArray PngEncoder::encode(const QImage& image, int level)
{
    if (image.isNull())
        return QByteArray();
    // See-through pixels keep their alpha (colour type 6); an opaque
    // picture is written as RGB, a quarter smaller.
    bool seeThrough = false;
    QImage rgb;
    if (image.hasAlphaChannel()) {
        rgb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < rgb.height() && !seeThrough; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width() && !seeThrough; ++x)
                seeThrough = qAlpha(line[x]) != 255;
        }
    }
    if (!seeThrough)
        rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    const int channels = seeThrough ? 4 : 3;

    QByteArray header;
    appendBig(header, quint32(w));
    appendBig(header, quint32(h));
    // 8 bits, colour type 2 (RGB) or 6 (RGBA), deflate, adaptive filtering
    // method, no interlace.
    header.append(char(8)).append(char(seeThrough ? 6 : 2)).append(char(0)).append(char(0)).append(char(0));

    // Each row: filter type 0 (none), then R, G, B (and A) of every pixel.
    QByteArray rows;
    rows.resize((1 + channels * w) * h);
    char* at = rows.data();
    for (int y = 0; y < h; ++y) {
        *at++ = 0;
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            *at++ = char(qRed(line[x]));
            *at++ = char(qGreen(line[x]));
            *at++ = char(qBlue(line[x]));
            if (seeThrough)
                *at++ = char(qAlpha(line[x]));
        }
    }
    // qCompress gives a zlib stream after a four-byte length of its own.
    const QByteArray packed = qCompress(rows, qBound(1, level, 9)).mid(4);

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", header);
    if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0) {
        // The resolution, as the toolkit's writer records it.
        QByteArray phys;
        appendBig(phys, quint32(rgb.dotsPerMeterX()));
        appendBig(phys, quint32(rgb.dotsPerMeterY()));
        phys.append(char(1));
        appendChunk(out, "pHYs", phys);
    }
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", QByteArray());
    return out;
}
