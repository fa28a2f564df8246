// The PCD body: text lines, raw records, or LZF-compressed fields.
#include <cerrno>
#include <cmath>
#include <cstring>

#include <QFile>
#include <QQuaternion>
#include <QVector4D>

#include <lzf.h>

#include "viewer/copystringvalue.h"
#include "viewer/modelpoints.h"
#include "viewer/tracce.h"

namespace {

// Decides whether a line can be split on its raw bytes. The cast matters where char is signed,
// since such bytes would compare as negative.
bool ascii(const QByteArray& line)
{
    for (const char c : line) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

// The white space of the C locale, spelled out so that the program's locale has no say.
bool bianco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A view into bytes owned elsewhere, valid only while that buffer is neither changed nor freed.
struct Token
{
    const char* s;
    int n;
};

// A line's tokens split at every space, carriage return and line feed, the
// empty ones kept, after trimming the white space at both ends.
void dividi(const char* s, int n, QVector<Token>& out)
{
    out.clear();
    int a = 0, b = n;
    while (a < b && bianco(s[a]))
        ++a;
    while (b > a && bianco(s[b - 1]))
        --b;
    // Two spaces in a row yield an empty token, which takes up a column: " 1  2 " gives "1", ""
    // and "2". A line of blanks gives one empty token.
    int start = a;
    for (int i = a; i < b; ++i) {
        if (s[i] == ' ' || s[i] == '\r' || s[i] == '\n') {
            out.append({s + start, i - start});
            start = i + 1;
        }
    }
    out.append({s + start, b - start});
}

// Maps a field's type code to the C++ type its text is parsed as. Another code writes nothing, and
// the caller reports it beforehand.
void copia(int datatype, const Token& t, PCLHeader& header, unsigned point, unsigned field, unsigned element)
{
    switch (datatype) {
    case 0: copyStringValue<qint8>(t.s, t.n, header, point, field, element); break;
    case 1: copyStringValue<quint8>(t.s, t.n, header, point, field, element); break;
    case 2: copyStringValue<qint16>(t.s, t.n, header, point, field, element); break;
    case 3: copyStringValue<quint16>(t.s, t.n, header, point, field, element); break;
    case 4: copyStringValue<qint32>(t.s, t.n, header, point, field, element); break;
    case 5: copyStringValue<quint32>(t.s, t.n, header, point, field, element); break;
    case 6: copyStringValue<float>(t.s, t.n, header, point, field, element); break;
    case 7: copyStringValue<double>(t.s, t.n, header, point, field, element); break;
    default: break;
    }
}

template <typename T>
bool finito(const char* at)
{
    T v;
    // Copied, since the value may sit at an unaligned address.
    std::memcpy(&v, at, sizeof(T));
    return std::isfinite(v);
}

// Keeps only the records that were read, so that nothing converts the rest.
void tagliaA(PCLHeader& header, quint64 points)
{
    // Three points of 16 bytes leave 48. The array is only ever shortened.
    const quint64 bytes = points * header.pointStep;
    if (bytes < quint64(header.data.size()))
        header.data.truncate(int(bytes));
}

} // namespace

unsigned ModelPoints::lzfDecompress(const void* input, unsigned inputLength, void* output, unsigned outputCapacity)
{
    // The library returns the number of bytes written, or 0 with errno set on failure, so callers
    // compare the result with the size they expect.
    return lzf_decompress(input, inputLength, output, outputCapacity);
}

// Reads one line per point until the header's number is reached or the stream ends; further lines
// are not looked at. Records go into header.data through copia(). Too few lines give -1 but keep
// the records that were read.
int ModelPoints::readBodyASCII(QIODevice& stream, PCLHeader& header, int /*version*/)
{
    // The cast comes before the product, which is therefore formed in 64 bits.
    const quint64 n = quint64(header.width) * header.height;
    header.isDense = 1;
    quint64 p = 0;
    QVector<Token> tok;
    QVector<QByteArray> utf8;
    // What the loop needs of a field, taken once so that names are not compared again for each
    // point.
    struct Campo
    {
        bool placeholder;
        int datatype;
        int count;
    };
    QVector<Campo> campi;
    for (const PCLField& f : qAsConst(header.fields))
        campi.append({f.name == QLatin1String("_"), f.datatype, f.count});
    // One buffer for every line: a line is not allocated each time.
    QByteArray line(4096, Qt::Uninitialized);
    while (p < n && !stream.atEnd()) {
        qint64 length = 0;
        for (;;) {
            // readLine() keeps one byte for a closing zero, so the first pass takes at most 4095.
            // A longer line doubles the buffer and the reading goes on behind what is already
            // there.
            const qint64 got = stream.readLine(line.data() + length, line.size() - length);
            if (got <= 0)
                break;
            length += got;
            if (line.at(int(length) - 1) == '\n' || stream.atEnd())
                break;
            line.resize(line.size() * 2);
        }
        if (length > 0 && line.at(int(length) - 1) == '\n')
            --length;
        // Only a line without a single byte is skipped; it does not count as a point.
        if (length == 0)
            continue;
        // Shares the bytes of the line buffer, so text and the tokens cut from it are valid until
        // the next line is read.
        const QByteArray text = QByteArray::fromRawData(line.constData(), int(length));
        if (ascii(text)) {
            dividi(text.constData(), text.size(), tok);
        } else {
            // Trimmed and split as text, then each token read from its bytes.
            const QString decoded = QString::fromUtf8(text).trimmed();
            // Owns the bytes the tokens will point to, so it must stay unchanged until the line
            // has been stored.
            utf8.clear();
            int start = 0;
            for (int i = 0; i <= decoded.size(); ++i) {
                // The extra turn at i == size closes the last token, which has no separator behind
                // it.
                if (i == decoded.size() || decoded.at(i) == QLatin1Char(' ') || decoded.at(i) == QLatin1Char('\r')
                    || decoded.at(i) == QLatin1Char('\n')) {
                    utf8.append(decoded.mid(start, i - start).toUtf8());
                    start = i + 1;
                }
            }
            tok.clear();
            for (const QByteArray& u : qAsConst(utf8))
                tok.append({u.constData(), u.size()});
        }
        // The index of the current field's first token.
        int t = 0;
        for (int f = 0; f < campi.size(); ++f) {
            const Campo& field = campi.at(f);
            if (!field.placeholder) {
                for (int e = 0; e < field.count; ++e) {
                    if (field.datatype < 0 || field.datatype > 7) {
                        qCDebug(lcFandrel).noquote()
                            << "[pcl::PCDReader::read] Incorrect field data type specified!\n" << field.datatype;
                        continue;
                    }
                    // A short line leaves the missing elements 0.
                    if (qint64(t) + e < tok.size())
                        copia(field.datatype, tok.at(t + e), header, unsigned(p), unsigned(f), unsigned(e));
                }
            }
            // Placeholders advance the index too, which keeps the later columns in step: counts of
            // 1, 3 and 1 start at tokens 0, 1 and 4. The clamp prevents an overflow with huge
            // counts.
            t = int(qMin<qint64>(qint64(t) + field.count, std::numeric_limits<int>::max()));
        }
        ++p;
    }
    if (p != n) {
        qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] Number of points read is different than expected "
                                     << p << n;
        // With 100 points promised, 60 lines read and records of 16 bytes, 960 bytes remain, and
        // calculateGL() converts just those 60 points.
        tagliaA(header, p);
        return -1;
    }
    return 0;
}

// Fills header.data from a body that starts at position, counted from the start of the file. A raw
// body is copied as it is; a compressed one holds the fields one after another and is rearranged
// into records. Afterwards the floating-point fields are searched for values that are not finite.
int ModelPoints::readBodyBinary(const uchar* bytes, quint64 size, PCLHeader& header, int /*version*/,
                                bool compressed, unsigned position)
{
    header.isDense = 1;
    const quint64 n = quint64(header.width) * header.height;
    if (!compressed) {
        // header.data already has its size here and decides how much is copied.
        if (quint64(position) + quint64(header.data.size()) > size)
            return -1;
        std::memcpy(header.data.data(), bytes + position, size_t(header.data.size()));
    } else {
        // A compressed body opens with two counts of 4 bytes, the compressed and the uncompressed
        // size.
        if (quint64(position) + 8 > size)
            return -1;
        quint32 c = 0, u = 0;
        std::memcpy(&c, bytes + position, 4);
        std::memcpy(&u, bytes + position + 4, 4);
        qCDebug(lcFandrel).noquote()
            << "[pcl::PCDReader::read] Read a binary compressed file with %u bytes compressed and %u original." << c
            << u;
        // Added in 64 bits, so a count near the 32-bit limit cannot wrap and pass the test.
        if (quint64(position) + 8 + c > size)
            return -1;
        // The placeholders are not stored: a cloud with "_" fields holds
        // fewer bytes than its records, and they keep their places.
        quint64 stored = 0;
        for (const PCLField& f : qAsConst(header.fields)) {
            if (f.name != QLatin1String("_"))
                stored += quint64(f.count) * quint64(getFieldSize(f.datatype));
        }
        // With x, y and z as floats and a "_" of 4 bytes, 10 points store 120 bytes although their
        // records take 160. Any other count is reported, and the array is then sized by that
        // count.
        if (u != stored * n) {
            qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] The estimated cloud.data size is different than "
                                            "the saved uncompressed value  Data corruption?\n"
                                         << header.data.size() << u;
            // Tested before the allocation, since the count comes straight from the file.
            if (u > maxDataBytes) {
                qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] The uncompressed size exceeds the bytes a "
                                                "cloud may hold:"
                                             << u << maxDataBytes;
                header.data.clear();
                return -1;
            }
            header.data = QByteArray(int(u), '\0');
        }
        QByteArray buffer(int(u), '\0');
        // Cleared so that the number logged below belongs to this call.
        errno = 0;
        const unsigned produced = lzfDecompress(bytes + position + 8, c, buffer.data(), unsigned(buffer.size()));
        if (produced != u) {
            qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] Size of decompressed lzf data does not match "
                                            "value stored in PCD header . Errno: "
                                         << produced << u << errno;
            header.data.clear();
            return -1;
        }
        // Field by field for all points, into point records. The "_"
        // fields are not stored and keep their zeros.
        quint64 start = 0;
        const quint64 dataSize = quint64(header.data.size());
        for (const PCLField& f : qAsConst(header.fields)) {
            if (f.name == QLatin1String("_"))
                continue;
            // The bytes one point has in this field. In the buffer the field takes b * n bytes
            // from start: for 10 points with float fields x and y, x fills bytes 0 to 39 and y 40
            // to 79.
            const quint64 b = quint64(f.count) * quint64(getFieldSize(f.datatype));
            // An empty field has nothing to copy and would make the division below fail.
            if (b == 0)
                continue;
            // Only the points whose value lies in what was produced and
            // whose place lies in data.
            quint64 points = n;
            // With 100 bytes produced, a start of 80 and 4 bytes a point, only 5 points are there.
            points = start >= produced ? 0 : qMin(points, (produced - start) / b);
            const quint64 at = quint64(f.offset);
            if (at + b > dataSize)
                points = 0;
            else if (header.pointStep != 0)
                points = qMin(points, (dataSize - at - b) / header.pointStep + 1);
            const char* from = buffer.constData() + start;
            char* to = header.data.data() + at;
            for (quint64 i = 0; i < points; ++i)
                std::memcpy(to + i * header.pointStep, from + i * b, size_t(b));
            // Moves on by the full length of the field even when fewer points were copied, so the
            // next field is looked for in its proper place.
            start += b * n;
        }
    }
    // Any NaN or infinite value of a real field makes the cloud not dense.
    const quint64 q = n == 0 ? 0 : quint64(header.data.size()) / n;
    const char* data = header.data.constData();
    const quint64 dataSize = quint64(header.data.size());
    for (const PCLField& f : qAsConst(header.fields)) {
        // Integer fields cannot hold NaN or infinity.
        if (f.datatype != 6 && f.datatype != 7)
            continue;
        const quint64 size = quint64(getFieldSize(f.datatype));
        // One such value settles the answer, so the condition ends the search early.
        for (quint64 i = 0; i < n && header.isDense; ++i) {
            for (qint64 e = 0; e < f.count; ++e) {
                const quint64 at = i * q + quint64(f.offset) + quint64(e) * size;
                if (at + size > dataSize)
                    break;
                if (!(f.datatype == 6 ? finito<float>(data + at) : finito<double>(data + at))) {
                    header.isDense = 0;
                    break;
                }
            }
        }
    }
    return 0;
}

// Reads the header first, then the body by its kind: 0 is text, 2 is compressed, and the rest is
// raw records. Its failure paths empty header.data, with one exception: a text body that ends
// early keeps its complete records, though the result is still -1.
int ModelPoints::read(const QString& path, PCLHeader& header, QVector4D& origin, QQuaternion& orientation,
                      int& version, int offset, QProgressBar* /*progress*/)
{
    int kind = 0;
    unsigned dataStart = 0;
    const int answer = readHeader(path, header, origin, orientation, version, kind, dataStart, offset);
    if (answer < 0) {
        // No record was read: none is left to be converted.
        header.data.clear();
        return answer;
    }
    int result = 0;
    // The header's length is counted from offset, so the two together give the body's place in the
    // file.
    const quint64 p = quint64(qint64(offset)) + dataStart;
    if (kind == 0) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] Could not open file %s." << path;
            header.data.clear();
            return -1;
        }
        file.seek(qint64(p));
        result = readBodyASCII(file, header, version);
    } else {
        qCDebug(lcFandrel).noquote() << "ENDIAN" << int(header.isBigEndian);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] Failure to open file %s" << path;
            header.data.clear();
            return -1;
        }
        const quint64 fileSize = quint64(file.size());
        quint64 expected = 0;
        // The header does not tell how long a compressed body is, so its first count is read
        // ahead: a body at 200 with 1000 compressed bytes ends at 200 + 8 + 1000 = 1208. If the
        // file stops inside that count, the 8 bytes alone already exceed its size and the test
        // below refuses it.
        if (kind == 2) {
            if (!file.seek(qint64(p))) {
                qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] lseek errno: %d strerror:" << errno
                                             << QString::fromLocal8Bit(std::strerror(errno));
                qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] Error during lseek ()!";
                header.data.clear();
                return -1;
            }
            quint32 c = 0;
            const qint64 got = file.read(reinterpret_cast<char*>(&c), 4);
            if (got < 0) {
                qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] read errno: strerror:" << errno
                                             << QString::fromLocal8Bit(std::strerror(errno));
                qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] Error during read()!";
                header.data.clear();
                return -1;
            }
            expected = p + 8 + c;
        } else {
            expected = p + quint64(header.data.size());
        }
        // Checked before mapping, because touching mapped memory beyond the end of a file can stop
        // the program.
        if (fileSize < expected) {
            qCDebug(lcFandrel).noquote()
                << "[pcl::PCDReader::read] Corrupted PCD file. The file is smaller than expected!";
            header.data.clear();
            return -1;
        }
        // Mapped from byte 0 and not from the body, so the position passed on is an offset in the
        // whole file.
        uchar* map = file.map(0, qint64(expected));
        if (!map) {
            qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] Error preparing mmap for binary PCD file.";
            header.data.clear();
            return -1;
        }
        result = readBodyBinary(map, expected, header, version, kind == 2, unsigned(p));
        // The records have been copied into header.data by now, so nothing points into the map any
        // more.
        if (!file.unmap(map)) {
            qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] Munmap failure\n";
            header.data.clear();
            return -1;
        }
        if (result < 0)
            header.data.clear();
    }
    qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::read] Loaded cloud with points. Available dimensions:" << path
                                 << quint64(header.width) * header.height;
    return result;
}
