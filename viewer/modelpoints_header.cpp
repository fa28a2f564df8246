// The PCD header: keyword lines up to the first line that is none.
#include <limits>

#include <QFile>
#include <QFileInfo>
#include <QQuaternion>
#include <QVector4D>

#include "viewer/copystringvalue.h"
#include "viewer/modelpoints.h"
#include "viewer/tracce.h"

// A QByteArray holds no more, whatever the machine.
quint64 ModelPoints::maxDataBytes = quint64(std::numeric_limits<int>::max()) - 64;

namespace {

// A header line longer than this is no keyword line: the binary body's
// first bytes are read as one, and a body without a line feed would be read
// whole.
constexpr qint64 kRigaMassima = 1 << 20;

// Counts a tab as a separator, which tokens() does not.
bool bianco(QChar c)
{
    return c.isSpace();
}

// The tokens of a line split at every space, carriage return and line feed,
// the empty ones kept: a tab separates nothing.
QVector<QStringRef> tokens(const QString& line)
{
    // The refs point into line and own no text, so line must outlive them. "SIZE 4 4 4" gives four
    // tokens, the keyword first.
    QVector<QStringRef> out;
    int start = 0;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            out.append(line.midRef(start, i - start));
            start = i + 1;
        }
    }
    // Added even when empty, so the result holds at least one token and the value count taken from
    // it cannot go below 0.
    out.append(line.midRef(start));
    return out;
}

// The values after the keyword word, separated by any white space.
class Valori
{
public:
    explicit Valori(const QString& line)
    {
        // Skips the keyword itself, so index 0 is the first value after it. Runs of white space
        // collapse here: unlike tokens(), no empty entry is kept.
        int i = 0;
        while (i < line.size() && !bianco(line.at(i)))
            ++i;
        while (i < line.size()) {
            while (i < line.size() && bianco(line.at(i)))
                ++i;
            const int start = i;
            while (i < line.size() && !bianco(line.at(i)))
                ++i;
            if (i > start)
                m_valori.append(line.mid(start, i - start).toUtf8());
        }
    }
    // A value that is missing or not a number reads as 0.
    qint64 intero(int index, bool* ok = nullptr) const
    {
        // QVector::value gives an empty QByteArray for an index out of range, so callers may ask
        // for a value the line does not have.
        const QByteArray v = m_valori.value(index);
        qint64 value = 0;
        const bool letto = ValoreTesto::intero(v.constData(), v.size(), std::numeric_limits<qint64>::min() / 2,
                                               std::numeric_limits<qint64>::max() / 2, value);
        // Only through ok can a caller tell a written 0 from a missing or unreadable value.
        if (ok)
            *ok = letto;
        return letto ? value : 0;
    }
    float reale(int index) const
    {
        const QByteArray v = m_valori.value(index);
        double value = 0;
        return ValoreTesto::reale(v.constData(), v.size(), true, value) ? float(value) : 0.f;
    }

private:
    QVector<QByteArray> m_valori;
};

// A prefix test, case sensitive: "#note" counts as a comment line without a space after the mark.
bool inizia(const QString& word, const char* keyword)
{
    return word.startsWith(QLatin1String(keyword));
}

} // namespace

// Maps a SIZE and a TYPE letter, in either case, to the datatype code kept in PCLField. F gives 6
// at size 1, 2 or 4, and an unknown letter gives 7; where that code is wider than the field, the
// closing checks of readHeader refuse it. Size 8 gives 7 whatever the letter, and any other size
// gives 10.
int ModelPoints::getFieldType(int size, QChar letter)
{
    const QChar l = letter.toUpper();
    switch (size) {
    case 1:
    case 2:
    case 4:
        if (l == QLatin1Char('F'))
            return 6;
        if (l == QLatin1Char('I'))
            return size == 1 ? 0 : size == 2 ? 2 : 4;
        if (l == QLatin1Char('U'))
            return size == 1 ? 1 : size == 2 ? 3 : 5;
        return 7;
    case 8:
        return 7;
    default:
        return 10;
    }
}

// Bytes taken by one element of a datatype code. Codes outside the table, such as the 10 of
// getFieldType, give 0 and so pass the width check in readHeader.
int ModelPoints::getFieldSize(int datatype)
{
    static const int sizes[] = {1, 1, 2, 2, 4, 4, 4, 8};
    return datatype >= 0 && datatype < 8 ? sizes[datatype] : 0;
}

// Opens the file and hands it to the stream overload. offset is where the header begins, counted
// from the start of the file, and dataStart comes back on that same scale, not relative to offset.
// If the file cannot be opened or positioned, the result is -1 and the output arguments are
// untouched.
int ModelPoints::readHeader(const QString& path, PCLHeader& header, QVector4D& origin, QQuaternion& orientation,
                            int& version, int& dataKind, unsigned& dataStart, int offset)
{
    QFile file(path);
    if (path.isEmpty() || !QFileInfo::exists(path) || !file.open(QIODevice::ReadOnly)
        || (offset != 0 && !file.seek(offset))) {
        qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::readHeader] Could not find file '%s'." << path;
        return -1;
    }
    return readHeader(file, header, origin, orientation, version, dataKind, dataStart);
}

// Returns 0 for a consistent header and -1 otherwise, when header may be partly filled. header is
// not cleared first, so a value whose line is absent keeps what the caller passed; origin,
// orientation and version change only on a VIEWPOINT line. The stream can be left beyond the
// body's start, since a line after DATA is read too: use dataStart, not the current position. It
// comes from pos(), so the device must be random-access.
int ModelPoints::readHeader(QIODevice& stream, PCLHeader& header, QVector4D& origin, QQuaternion& orientation,
                            int& version, int& dataKind, unsigned& dataStart)
{
    qint64 points = 0;
    dataKind = 0;
    dataStart = 0;
    // The sizes and type letters of the fields, once their lines are read.
    QVector<qint64> sizes;
    QVector<QChar> letters;
    QString failure;
    while (failure.isEmpty() && !stream.atEnd()) {
        QByteArray raw = stream.readLine(kRigaMassima);
        // No line feed although more bytes follow means the length limit cut the line, so the
        // header ends here. A last line without a line feed is still accepted.
        if (!raw.endsWith('\n') && !stream.atEnd())
            break;
        if (raw.endsWith('\n'))
            raw.chop(1);
        // Trimming drops the carriage return of a CRLF ending and any indentation. A blank line
        // becomes an empty word, matches no keyword and ends the header.
        const QString line = QString::fromUtf8(raw).trimmed();
        qCDebug(lcFandrel).noquote() << line;
        const QVector<QStringRef> tok = tokens(line);
        const int values = tok.size() - 1;
        int wordEnd = 0;
        while (wordEnd < line.size() && !bianco(line.at(wordEnd)))
            ++wordEnd;
        const QString word = line.left(wordEnd);
        const Valori numbers(line);

        if (inizia(word, "#")) {
            qCDebug(lcFandrel).noquote() << "commento";
        } else if (inizia(word, "VERSION")) {
            qCDebug(lcFandrel).noquote() << "Version";
        } else if (inizia(word, "FIELDS") || inizia(word, "COLUMNS")) {
            // Defaults for a header that gives no SIZE, TYPE or COUNT: 4 bytes, datatype 6, one
            // element. "FIELDS x y z" gives offsets 0, 4, 8 and a pointStep of 12. Clearing sizes
            // and letters makes lines read before this one count for nothing.
            header.fields.clear();
            sizes.clear();
            letters.clear();
            for (int i = 0; i < values; ++i) {
                PCLField f;
                f.name = tok.at(i + 1).toString();
                f.offset = 4 * i;
                f.datatype = 6;
                f.count = 1;
                qCDebug(lcFandrel).noquote() << f.name;
                header.fields.append(f);
            }
            header.pointStep = quint32(4 * values);
        } else if (inizia(word, "SIZE")) {
            if (values != header.fields.size()) {
                failure = QStringLiteral(
                    "The number of elements in <SIZE> differs than the number of elements in <FIELDS>!");
                break;
            }
            sizes.clear();
            qint64 sum = 0;
            for (int i = 0; i < values; ++i) {
                const qint64 size = numbers.intero(i);
                // Keeps the running sum within qint32, so that every offset fits its field. The
                // check subtracts from the maximum instead of adding to the sum.
                if (size < 0 || size > std::numeric_limits<qint32>::max() - sum) {
                    failure = QStringLiteral("Invalid SIZE value specified.");
                    // Leaves only the inner loop; the outer one ends because failure is no longer
                    // empty.
                    break;
                }
                sizes.append(size);
                header.fields[i].offset = qint32(sum);
                sum += size;
            }
            header.pointStep = quint32(sum);
        } else if (inizia(word, "TYPE")) {
            if (sizes.isEmpty()) {
                failure = QStringLiteral("TYPE of FIELDS specified before SIZE in header!");
                break;
            }
            // sizes is either empty or as long as fields, because FIELDS clears it and SIZE checks
            // its count. This test therefore also keeps sizes.at(i) in range.
            if (values != header.fields.size()) {
                failure = QStringLiteral(
                    "The number of elements in <TYPE> differs than the number of elements in <FIELDS>!");
                break;
            }
            letters.clear();
            for (int i = 0; i < values; ++i) {
                // tokens() keeps empty entries, which have no first character; they become a null
                // QChar.
                const QChar letter = tok.at(i + 1).isEmpty() ? QChar() : tok.at(i + 1).at(0);
                qCDebug(lcFandrel).noquote() << QString(letter);
                letters.append(letter);
                header.fields[i].datatype = getFieldType(int(sizes.at(i)), letter);
            }
        } else if (inizia(word, "COUNT")) {
            if (sizes.isEmpty() || letters.isEmpty()) {
                failure = QStringLiteral("COUNT of FIELDS specified before SIZE or TYPE in header!");
                break;
            }
            if (values != header.fields.size()) {
                failure = QStringLiteral(
                    "The number of elements in <COUNT> differs than the number of elements in <FIELDS>!");
                break;
            }
            // Lays the offsets out again, now that a field may hold several elements. SIZE 4 4 4 4
            // with COUNT 1 1 1 33 gives offsets 0, 4, 8, 12 and a pointStep of 12 + 132 = 144.
            qint64 sum = 0;
            for (int i = 0; i < values; ++i) {
                header.fields[i].offset = qint32(sum);
                const qint64 c = numbers.intero(i);
                if (c < 1) {
                    failure = QStringLiteral("Invalid COUNT value specified.");
                    break;
                }
                // Dividing the room left avoids a product that could overflow, and qMax avoids
                // dividing by zero, as SIZE lets 0 through.
                if (c > (std::numeric_limits<qint32>::max() - sum) / qMax<qint64>(sizes.at(i), 1)) {
                    failure = QStringLiteral("COUNT makes the point too large:") + QLatin1Char(' ')
                              + QString::number(c);
                    break;
                }
                header.fields[i].count = qint32(c);
                sum += c * sizes.at(i);
            }
            if (!failure.isEmpty())
                break;
            header.pointStep = quint32(sum);
        } else if (inizia(word, "WIDTH")) {
            bool ok = false;
            const qint64 w = numbers.intero(0, &ok);
            // Stricter than HEIGHT: a missing or unreadable width is an error, while an unusable
            // height becomes 0 and is settled after the loop.
            if (!ok || w < 0 || w > std::numeric_limits<quint32>::max()) {
                failure = QStringLiteral("Invalid WIDTH value specified.");
                break;
            }
            header.width = quint32(w);
            if (header.pointStep != 0)
                header.rowStep = quint32(quint64(header.pointStep) * header.width);
        } else if (inizia(word, "HEIGHT")) {
            const qint64 h = numbers.intero(0);
            header.height = h >= 0 && h <= std::numeric_limits<quint32>::max() ? quint32(h) : 0;
        } else if (inizia(word, "VIEWPOINT")) {
            version = 1;
            if (values < 7) {
                failure = QStringLiteral(
                    "Not enough number of elements in <VIEWPOINT>! Need 7 values (tx ty tz qw qx qy qz).");
                break;
            }
            origin = QVector4D(numbers.reale(0), numbers.reale(1), numbers.reale(2), 0);
            // QQuaternion takes the scalar first, which matches the order qw qx qy qz on the line.
            orientation = QQuaternion(numbers.reale(3), numbers.reale(4), numbers.reale(5), numbers.reale(6));
        } else if (inizia(word, "POINTS")) {
            // Also guards the division by pointStep below.
            if (header.pointStep == 0) {
                failure = QStringLiteral("Number of POINTS specified before COUNT in header!");
                break;
            }
            points = numbers.intero(0);
            // Sized in 64 bits: a product past the bound would wrap.
            if (points < 0) {
                failure = QStringLiteral("Invalid POINTS value specified.") + QLatin1Char(' ')
                          + QString::number(points);
                break;
            }
            // With the default bound of 2147483583 bytes and a pointStep of 16, up to 134217723
            // points pass. The bound is also what makes the cast to int below fit.
            if (quint64(points) > maxDataBytes / header.pointStep) {
                failure = QStringLiteral("POINTS x point size exceeds the bytes a cloud may hold:")
                          + QLatin1Char(' ') + QString::number(points) + QLatin1Char(' ')
                          + QString::number(header.pointStep) + QLatin1Char(' ')
                          + QString::number(maxDataBytes);
                break;
            }
            // Reserves the zero-filled records from the pointStep known now, so lines that change
            // it must come before POINTS.
            header.data = QByteArray(int(points * header.pointStep), '\0');
        } else if (inizia(word, "DATA")) {
            if (values < 1) {
                failure = QStringLiteral("DATA given without a value!");
                break;
            }
            // The DATA line has been consumed, so this is the position of the first byte after it.
            const qint64 at = stream.pos();
            if (at > std::numeric_limits<unsigned>::max()) {
                failure = QStringLiteral("The header is too long.");
                break;
            }
            dataStart = unsigned(at);
            const QStringRef kind = tok.at(1);
            // The longer name is tested first because it also starts with "binary". Any other
            // value leaves dataKind at 0.
            if (kind.startsWith(QLatin1String("binary_compressed")))
                dataKind = 2;
            else if (kind.startsWith(QLatin1String("binary")))
                dataKind = 1;
        } else {
            break;
        }
    }
    if (!failure.isEmpty()) {
        qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::readHeader]" << failure;
        return -1;
    }
    // Covers a missing POINTS line and an unreadable count as well as a written 0.
    if (points == 0) {
        qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::readHeader] No points to read";
        return -1;
    }
    if (header.width == 0 && header.height != 0) {
        qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::readHeader] HEIGHT given  but no WIDTH!" << header.height;
        return -1;
    }
    // With neither dimension given the cloud becomes a single row: 1000 points give width 1000 and
    // height 1.
    if (header.width == 0 && header.height == 0) {
        header.width = quint32(points);
        header.height = 1;
        header.rowStep = quint32(quint64(header.pointStep) * quint64(points));
    } else if (header.height == 0) {
        header.height = 1;
        qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::readHeader] no HEIGHT given, setting to 1 (unorganized).";
    }
    // In 64 bits: a 32-bit product can wrap onto the count.
    if (quint64(header.width) * header.height != quint64(points)) {
        qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::readHeader] HEIGHT (%d) x WIDTH (%d) != number of points (%d)"
                                     << header.height << header.width << points;
        return -1;
    }
    // The readers write each element by its type: it must fit in its field,
    // and each field in the point, and the records in data.
    for (int i = 0; i < header.fields.size(); ++i) {
        const PCLField& f = header.fields.at(i);
        // No SIZE line since the last FIELDS means the default of 4 bytes still holds.
        const qint64 size = sizes.isEmpty() ? 4 : sizes.at(i);
        if (getFieldSize(f.datatype) > size) {
            qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::readHeader] The TYPE of a field is wider than its SIZE:"
                                         << f.name << size << f.datatype;
            return -1;
        }
        // A second SIZE line can cause this, as it resets the offsets but not the counts: SIZE 4
        // 4, COUNT 1 33, SIZE 4 4 leaves the second field ending at 4 + 132 = 136 in a point of 8
        // bytes.
        if (f.offset + qint64(f.count) * size > qint64(header.pointStep)) {
            qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::readHeader] A field ends past the point:" << f.name
                                         << f.offset << f.count << size << header.pointStep;
            return -1;
        }
    }
    // FIELDS x y z and POINTS 100 reserve 1200 bytes; a later SIZE 8 8 8 raises pointStep to 24,
    // which needs 2400.
    if (quint64(header.data.size()) != quint64(points) * header.pointStep) {
        qCDebug(lcFandrel).noquote() << "[pcl::PCDReader::readHeader] The point size changed after POINTS:"
                                     << header.data.size() << points << header.pointStep;
        return -1;
    }
    return 0;
}
