#pragma once

#include <QColor>
#include <QDataStream>
#include <QString>
#include <QVector>

#include <initializer_list>
#include <type_traits>

class QBrush;
class QFont;
class QImage;
class QPainterPath;
class QPen;
class QPixmap;
class QPointF;
class QPolygonF;
class QRectF;
class QTransform;

// Counted records of the stored files: a qint32 count and that many values.
// Every reader of counts goes through here, so a damaged count stops the read.
class StreamIO
{
public:
    // Reads a count; a negative one, or one that the bytes left in the file
    // cannot hold at minItemBytes each, marks the stream corrupt.
    static bool readCount(QDataStream& in, qint32& count, qint64 minItemBytes);
    // A qint32 count and that many values, replacing list; false on damage.
    template <typename T>
    static bool readVector(QDataStream& in, QVector<T>& list, qint64 minItemBytes)
    {
        qint32 n = 0;
        return readCount(in, n, minItemBytes) && readValues(in, list, n);
    }
    // n values after a count readCount took, replacing list.
    template <typename T>
    static bool readValues(QDataStream& in, QVector<T>& list, qint32 n)
    {
        list.clear();
        list.reserve(n);
        for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
            T value{};
            if constexpr (std::is_same<T, QColor>::value)
                readColor(in, value);
            else
                in >> value;
            list.append(value);
        }
        return in.status() == QDataStream::Ok;
    }
    // Toolkit values whose own readers trust the file: these check every
    // count against the bytes left and every enumeration, marking the
    // stream corrupt instead. Same stream format as the toolkit's.
    static bool readColor(QDataStream& in, QColor& colour);
    static bool readBrush(QDataStream& in, QBrush& brush);
    static bool readPen(QDataStream& in, QPen& pen);
    static bool readFont(QDataStream& in, QFont& font);
    static bool readPainterPath(QDataStream& in, QPainterPath& path);
    // An image as the toolkit writes it, a marker and a PNG; one with a side
    // longer than a PNG takes goes as strips of PNGs that readImage puts
    // together again. One that cannot be written at all stops the write.
    static void writeImage(QDataStream& out, const QImage& image);
    // Either form; false, with the stream marked, on damage.
    static bool readImage(QDataStream& in, QImage& image);
    // The same as a pixmap, a bitmap when one bit deep, as the toolkit's
    // own reader gives it.
    static bool readPixmap(QDataStream& in, QPixmap& pixmap);
    // A brush as the toolkit writes it, its texture through writeImage.
    static void writeBrush(QDataStream& out, const QBrush& brush);
    // The longest side the PNG writer and reader take.
    static constexpr int kLatoMassimoPng = 1000000;
    // Stops a write; why (the first one given) is what the user is told.
    static void stopWrite(QDataStream& out, const QString& why);
    // Why the write to out stopped, when the writer said.
    static QString lastWriteError(const QDataStream& out);
    // Why the read of in stopped, when the reader knew more than "damaged".
    // Each read keeps its own reason, with the device it reads.
    static QString lastReadError(const QDataStream& in);
    // Stops a read; why (the first one given) is what the user is told.
    static void stopRead(QDataStream& in, const QString& why);
    // One depth for every way the item tree nests (children, objects,
    // blocks): false, with the stream marked corrupt, past kLivelliMassimi.
    static bool enterNesting(QDataStream& in);
    static void leaveNesting(QDataStream& in);
    // Far deeper than any drawing nests; a damaged file must not exhaust
    // the stack. What is made must stay within it to be read back.
    static constexpr int kLivelliMassimi = 64;
    // Geometry as a drawing can hold it (coordinates, transforms, sizes,
    // steps, angles): finite and no larger than kMisuraMassima, the most
    // the property pages take for a coordinate (cm); a NaN, an infinity or
    // a value past it sends painting, clipping and rounding astray.
    static constexpr double kMisuraMassima = 1e9;
    // The largest font body a record gives (points or pixels): a text's
    // height in the drawing comes from its scale, never from this.
    static constexpr double kCorpoMassimo = 100000;
    static bool misuraValida(double value);
    static bool misuraValida(const QPointF& point);
    static bool misuraValida(const QRectF& rect);
    static bool misuraValida(const QTransform& transform);
    static bool misureValide(const QVector<QPointF>& points);
    static bool misureValide(const QVector<double>& values);
    // Stops the read of a record whose geometry fails misuraValida, naming
    // the element (its kind) or the fill; false when it stopped.
    static bool verificaMisureElemento(QDataStream& in, bool valid, const QString& kind);
    // The same with the kind's untranslated name (context "CSerialize"),
    // translated only when the check fails: a sound record costs no lookup.
    static bool verificaMisureElemento(QDataStream& in, bool valid, const char* kind);
    static bool verificaMisureRiempimento(QDataStream& in, bool valid, const QString& fill);
    // The same for a record that is neither (the work area, the view, a
    // font), named by what it sets.
    static bool verificaMisure(QDataStream& in, bool valid, const QString& what);
    static bool verificaMisure(QDataStream& in, bool valid, const char* what);
    // Writes values as the stream writes each double, in one write: a
    // record of many numbers costs the device one call, not one a number.
    static void writeReals(QDataStream& out, std::initializer_list<double> values);
    // Writes pen as the stream writes it, in one write: the bytes of the
    // last pen written are kept, and the elements of a drawing share few.
    static void writePen(QDataStream& out, const QPen& pen);
    // Those bytes, for a stream of out's form; valid until the next call.
    static const QByteArray& penBytes(const QDataStream& out, const QPen& pen);
    template <typename T>
    static void writeVector(QDataStream& out, const QVector<T>& list)
    {
        out << qint32(list.size());
        for (const T& value : list)
            out << value;
    }
};
