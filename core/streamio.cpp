#include "core/streamio.h"

#include "core/pacchettoflusso.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include "core/statolettura.h"

#include <QIODevice>

bool StreamIO::readCount(QDataStream& in, qint32& count, qint64 minItemBytes)
{
    count = 0;
    qint32 n = 0;
    in >> n;
    if (in.status() != QDataStream::Ok)
        return false;
    // A count that the bytes still in the file cannot hold is damage, not data.
    QIODevice* device = in.device();
    const qint64 left =
        device ? (device->isSequential() ? device->bytesAvailable() : device->size() - device->pos()) : 0;
    if (n < 0 || (minItemBytes > 0 && qint64(n) > left / minItemBytes)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    count = n;
    return true;
}

// Toolkit values read field by field: the toolkit's own readers trust the
// counts and enumerations they meet, and a damaged file must not reach them.

#include <QBitmap>
#include <QBrush>
#include <QFont>
#include <QGradient>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QIODevice>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QTransform>

namespace {

// A colour: spec, alpha, red, green, blue, padding.
constexpr int kColorBytes = 1 + 5 * 2;
// A gradient stop: position and colour.
constexpr qint64 kStopBytes = 8 + kColorBytes;
// A family name: at least its length.
constexpr qint64 kStringBytes = 4;
// The fixed fields of a font between its style name and its families.
constexpr qint64 kFontFixedBytes = 8 + 4 + 1 + 2 + 1 + 1 + 1 + 2 + 1 + 4 + 4 + 1 + 1;
constexpr quint32 kNullString = 0xffffffff;

bool fail(QDataStream& in)
{
    if (in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadCorruptData);
    return false;
}

qint64 bytesLeft(QIODevice* device)
{
    if (!device)
        return 0;
    return device->isSequential() ? device->bytesAvailable() : device->size() - device->pos();
}

bool validBrushStyle(int style)
{
    return style >= Qt::NoBrush && style <= Qt::TexturePattern;
}

bool gradientStyle(int style)
{
    return style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern
           || style == Qt::ConicalGradientPattern;
}

bool readGradient(QDataStream& in, QBrush& brush)
{
    qint32 type = 0, spread = 0, mode = 0, interpolation = 0;
    in >> type >> spread >> mode >> interpolation;
    if (in.status() != QDataStream::Ok)
        return false;
    if (type < QGradient::LinearGradient || type > QGradient::ConicalGradient || spread < QGradient::PadSpread
        || spread > QGradient::RepeatSpread || mode < QGradient::LogicalMode || mode > QGradient::ObjectMode
        || interpolation < QGradient::ColorInterpolation || interpolation > QGradient::ComponentInterpolation)
        return fail(in);
    qint32 n = 0;
    if (!StreamIO::readCount(in, n, kStopBytes))
        return false;
    QGradientStops stops;
    stops.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        double position = 0;
        QColor stopColour;
        in >> position;
        if (!StreamIO::readColor(in, stopColour))
            return false;
        // The gradient drops a stop outside 0..1 and sorts a NaN one anew
        // at each reading.
        if (!(position >= 0 && position <= 1))
            return fail(in);
        stops.append(QGradientStop(position, stopColour));
    }
    QGradient gradient;
    if (type == QGradient::LinearGradient) {
        QPointF start, stop;
        in >> start >> stop;
        gradient = QLinearGradient(start, stop);
    } else if (type == QGradient::RadialGradient) {
        QPointF centre, focal;
        double radius = 0;
        in >> centre >> focal >> radius;
        gradient = QRadialGradient(centre, radius, focal);
    } else {
        QPointF centre;
        double angle = 0;
        in >> centre >> angle;
        gradient = QConicalGradient(centre, angle);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    gradient.setStops(stops);
    gradient.setSpread(QGradient::Spread(spread));
    gradient.setCoordinateMode(QGradient::CoordinateMode(mode));
    gradient.setInterpolationMode(QGradient::InterpolationMode(interpolation));
    brush = QBrush(gradient);
    return true;
}

// Skips a string on a random-access device without reading its text.
bool skipString(QIODevice* device, qint64& at, qint64 end)
{
    quint32 length = 0;
    if (end - at < 4 || !device->seek(at))
        return false;
    const QByteArray raw = device->read(4);
    if (raw.size() != 4)
        return false;
    length = (quint32(quint8(raw[0])) << 24) | (quint32(quint8(raw[1])) << 16)
             | (quint32(quint8(raw[2])) << 8) | quint32(quint8(raw[3]));
    at += 4;
    if (length == kNullString)
        return true;
    // The toolkit refuses an odd byte count without reading the text, and
    // goes on reading the fields that follow from inside it.
    if (length % 2 != 0 || qint64(length) > end - at)
        return false;
    at += length;
    return true;
}

} // namespace

bool StreamIO::readColor(QDataStream& in, QColor& colour)
{
    char raw[kColorBytes];
    if (in.readRawData(raw, kColorBytes) != kColorBytes)
        return fail(in);
    const int spec = qint8(raw[0]);
    if (spec < QColor::Invalid || spec > QColor::ExtendedRgb)
        return fail(in);
    // The same bytes as one of the last colours' are that colour: a
    // drawing's records repeat few (a text holds two, its own and its
    // background's), and the decoding stream costs a buffer each time.
    struct Letto
    {
        char raw[kColorBytes];
        int version = -1;
        QDataStream::ByteOrder order = QDataStream::BigEndian;
        QColor colour;
    };
    thread_local std::array<Letto, 4> recenti;
    thread_local size_t prossimo = 0;
    for (const Letto& seen : recenti) {
        if (seen.version == in.version() && seen.order == in.byteOrder()
            && std::memcmp(seen.raw, raw, kColorBytes) == 0) {
            colour = seen.colour;
            return true;
        }
    }
    // The toolkit decodes the checked bytes itself.
    QDataStream fields(QByteArray::fromRawData(raw, kColorBytes));
    fields.setVersion(in.version());
    fields >> colour;
    // An extended component that is no number equals no colour, itself
    // included: lookups by colour would never find what they stored.
    if (colour.spec() == QColor::ExtendedRgb) {
        qreal r = 0, g = 0, b = 0, a = 0;
        colour.getRgbF(&r, &g, &b, &a);
        if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b) || !std::isfinite(a))
            return fail(in);
    }
    Letto& last = recenti[prossimo];
    prossimo = (prossimo + 1) % recenti.size();
    std::memcpy(last.raw, raw, kColorBytes);
    last.version = in.version();
    last.order = in.byteOrder();
    last.colour = colour;
    return true;
}

bool StreamIO::readBrush(QDataStream& in, QBrush& brush)
{
    quint8 style = 0;
    QColor colour;
    in >> style;
    if (in.status() != QDataStream::Ok || !readColor(in, colour))
        return false;
    if (!validBrushStyle(style))
        return fail(in);
    if (style == Qt::TexturePattern) {
        QImage image;
        if (!readImage(in, image))
            return false;
        brush = QBrush(colour);
        brush.setTextureImage(image);
    } else if (gradientStyle(style)) {
        // The gradient's own colours replace the plain one.
        if (!readGradient(in, brush))
            return false;
    } else {
        brush = QBrush(colour, Qt::BrushStyle(style));
    }
    QTransform transform;
    in >> transform;
    if (in.status() != QDataStream::Ok
        || !verificaMisure(in, misuraValida(transform), QT_TRANSLATE_NOOP("CSerialize", "riempimento")))
        return false;
    brush.setTransform(transform);
    return true;
}

namespace {

// The record of a pen is at most this long unless it holds a texture or a
// long dash pattern, which are parsed each time.
constexpr int kPenBytesKept = 256;

// The last pen read and its bytes, for a stream of one form.
struct PennaLetta
{
    QPen pen;
    int version = -1;
    QDataStream::ByteOrder order = QDataStream::BigEndian;
    QDataStream::FloatingPointPrecision precision = QDataStream::DoublePrecision;
    int size = 0;
    char bytes[kPenBytesKept];

    bool stessaForma(const QDataStream& in) const
    {
        return version == in.version() && order == in.byteOrder() && precision == in.floatingPointPrecision();
    }
};

// The pen's record as the toolkit writes it, checked field by field.
bool leggiPenna(QDataStream& in, QPen& pen)
{
    quint16 style = 0;
    double width = 0, miter = 2, offset = 0;
    QBrush brush;
    bool cosmetic = false, defaultWidth = false;
    in >> style >> cosmetic >> width;
    if (in.status() != QDataStream::Ok || !StreamIO::readBrush(in, brush))
        return false;
    in >> miter;
    QVector<double> dashes;
    if (!StreamIO::readVector(in, dashes, 8))
        return false;
    in >> offset >> defaultWidth;
    if (in.status() != QDataStream::Ok)
        return false;
    // The stroker and the dash pattern work through every one of them.
    if (!StreamIO::verificaMisure(
            in,
            StreamIO::misuraValida(width) && StreamIO::misuraValida(miter) && StreamIO::misuraValida(offset)
                && StreamIO::misureValide(dashes),
            QT_TRANSLATE_NOOP("CSerialize", "penna")))
        return false;
    const int line = style & Qt::MPenStyle;
    const int cap = style & Qt::MPenCapStyle;
    const int join = style & Qt::MPenJoinStyle;
    if (line > Qt::CustomDashLine || (cap != Qt::FlatCap && cap != Qt::SquareCap && cap != Qt::RoundCap)
        || (join != Qt::MiterJoin && join != Qt::BevelJoin && join != Qt::RoundJoin
            && join != Qt::SvgMiterJoin))
        return fail(in);
    // A pen made without a width keeps that mark, as the toolkit's reader does.
    if (defaultWidth) {
        pen = QPen();
        pen.setBrush(brush);
    } else {
        pen = QPen(brush, width);
    }
    pen.setStyle(Qt::PenStyle(line));
    pen.setCapStyle(Qt::PenCapStyle(cap));
    pen.setJoinStyle(Qt::PenJoinStyle(join));
    pen.setMiterLimit(miter);
    // A custom pattern needs an even count of lengths, as the toolkit writes it.
    if (line == Qt::CustomDashLine && !dashes.isEmpty() && dashes.size() % 2 == 0)
        pen.setDashPattern(dashes);
    pen.setDashOffset(offset);
    pen.setCosmetic(cosmetic);
    return true;
}

PennaLetta& pennaLetta()
{
    thread_local PennaLetta last;
    return last;
}

} // namespace

bool StreamIO::readPen(QDataStream& in, QPen& pen)
{
    // The elements of a drawing share few pens, one after another: the
    // same bytes as the last pen's are that pen, checked and built once.
    QIODevice* device = in.device();
    const bool kept = device && !device->isSequential() && in.status() == QDataStream::Ok;
    char ahead[kPenBytesKept];
    qint64 aheadSize = 0;
    if (kept) {
        PennaLetta& last = pennaLetta();
        aheadSize = device->peek(ahead, kPenBytesKept);
        if (last.size > 0 && last.stessaForma(in) && aheadSize >= last.size
            && std::memcmp(ahead, last.bytes, size_t(last.size)) == 0) {
            if (in.skipRawData(last.size) != last.size)
                return fail(in);
            pen = last.pen;
            return true;
        }
    }
    const qint64 start = kept ? device->pos() : 0;
    if (!leggiPenna(in, pen))
        return false;
    const qint64 size = kept ? device->pos() - start : 0;
    // A texture's pixmap must not outlive the application in a static.
    const Qt::BrushStyle brush = pen.brush().style();
    if (kept && size > 0 && size <= aheadSize && brush != Qt::TexturePattern
        && !(brush >= Qt::LinearGradientPattern && brush <= Qt::ConicalGradientPattern)) {
        PennaLetta& last = pennaLetta();
        std::memcpy(last.bytes, ahead, size_t(size));
        last.size = int(size);
        last.pen = pen;
        last.version = in.version();
        last.order = in.byteOrder();
        last.precision = in.floatingPointPrecision();
    }
    return true;
}


bool StreamIO::readFont(QDataStream& in, QFont& font)
{
    // The toolkit reads the families last and trusts their count; look at
    // it first, on the device, and leave the reading to the toolkit.
    QIODevice* device = in.device();
    if (!device || device->isSequential() || in.status() != QDataStream::Ok)
        return fail(in);
    const qint64 start = device->pos();
    const qint64 end = start + bytesLeft(device);
    qint64 at = start;
    bool sound = skipString(device, at, end) && skipString(device, at, end);
    at += kFontFixedBytes;
    qint64 families = -1;
    if (sound && end - at >= 4 && device->seek(at)) {
        const QByteArray raw = device->read(4);
        if (raw.size() == 4) {
            families = (qint64(quint8(raw[0])) << 24) | (qint64(quint8(raw[1])) << 16)
                       | (qint64(quint8(raw[2])) << 8) | qint64(quint8(raw[3]));
            at += 4;
        }
    }
    device->seek(start);
    if (!sound || families < 0 || families > (end - at) / kStringBytes)
        return fail(in);
    // The same bytes as the last font's are that font: a drawing's texts
    // share few, and the toolkit's reader resolves each anew.
    struct Letto
    {
        QByteArray raw;
        int version = -1;
        QDataStream::ByteOrder order = QDataStream::BigEndian;
        QFont font;
    };
    thread_local Letto last;
    if (!last.raw.isEmpty() && last.version == in.version() && last.order == in.byteOrder()
        && end - start >= last.raw.size() && device->peek(last.raw.size()) == last.raw) {
        in.skipRawData(last.raw.size());
        font = last.font;
        return in.status() == QDataStream::Ok;
    }
    in >> font;
    if (in.status() != QDataStream::Ok)
        return false;
    // Sizes as the toolkit's own setters allow them, -1 marking the one not
    // used: a negative pixel size sends the text layout into a loop.
    const qreal points = font.pointSizeF();
    const int pixels = font.pixelSize();
    if ((points != -1 && !(points > 0 && qIsFinite(points))) || (pixels != -1 && pixels <= 0))
        return fail(in);
    // The glyph cache sizes its glyphs in ints.
    if (!verificaMisure(in, points <= kCorpoMassimo && pixels <= kCorpoMassimo,
                        QCoreApplication::translate("CSerialize", "carattere")))
        return false;
    const qint64 after = device->pos();
    if (after > start && device->seek(start)) {
        last.raw = device->read(after - start);
        if (last.raw.size() != after - start)
            last.raw.clear();
        last.version = in.version();
        last.order = in.byteOrder();
        last.font = font;
    }
    return device->seek(after) || fail(in);
}

QString StreamIO::lastReadError(const QDataStream& in)
{
    const StatoLettura* state = StatoLettura::trovato(in);
    return state ? state->errore() : QString();
}

void StreamIO::stopRead(QDataStream& in, const QString& why)
{
    if (StatoLettura* state = StatoLettura::di(in))
        state->annotaErrore(why);
    in.setStatus(QDataStream::ReadCorruptData);
}

bool StreamIO::enterNesting(QDataStream& in)
{
    StatoLettura* state = StatoLettura::di(in);
    if (!state)
        return in.status() == QDataStream::Ok;
    if (state->profondita() >= kLivelliMassimi) {
        stopRead(in, QCoreApplication::translate(
                         "CSerialize",
                         "Il documento annida gli elementi più di %1 livelli: la lettura è stata interrotta.")
                         .arg(kLivelliMassimi));
        return false;
    }
    state->entra();
    return true;
}

void StreamIO::leaveNesting(QDataStream& in)
{
    if (StatoLettura* state = StatoLettura::di(in))
        state->esci();
}

bool StreamIO::misuraValida(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kMisuraMassima;
}

bool StreamIO::misuraValida(const QPointF& point)
{
    return misuraValida(point.x()) && misuraValida(point.y());
}

bool StreamIO::misuraValida(const QRectF& rect)
{
    return misuraValida(rect.x()) && misuraValida(rect.y()) && misuraValida(rect.width())
           && misuraValida(rect.height());
}

bool StreamIO::misuraValida(const QTransform& t)
{
    // Most elements have none: the identity passes every check below.
    if (t == QTransform())
        return true;
    for (const double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()}) {
        if (!misuraValida(v))
            return false;
    }
    // A flat plane transform is kept, also one that rounding left a little
    // off flat; a flat perspective divides by nothing. One that shrinks the
    // plane by a factor no drawing reaches (a value of 1e-308 in a damaged
    // file) inverts to sizes that overflow: the grips, labels and boxes
    // found through its inverse come out infinite, then not a number.
    const double det = t.determinant();
    if (det == 0)
        return t.m13() == 0 && t.m23() == 0 && t.m33() == 1;
    const QTransform a = t.adjoint();
    double largest = 0;
    for (const double v : {a.m11(), a.m12(), a.m13(), a.m21(), a.m22(), a.m23(), a.m31(), a.m32(), a.m33()})
        largest = std::max(largest, std::fabs(v));
    return largest / std::fabs(det) <= 1e100;
}

bool StreamIO::misureValide(const QVector<QPointF>& points)
{
    for (const QPointF& p : points) {
        if (!misuraValida(p))
            return false;
    }
    return true;
}

bool StreamIO::misureValide(const QVector<double>& values)
{
    for (const double v : values) {
        if (!misuraValida(v))
            return false;
    }
    return true;
}

bool StreamIO::verificaMisureElemento(QDataStream& in, bool valid, const QString& kind)
{
    if (!valid && in.status() == QDataStream::Ok) {
        stopRead(in, QCoreApplication::translate("CSerialize",
                                                 "Il documento contiene un elemento «%1» con coordinate o "
                                                 "misure non valide: la lettura è stata interrotta.")
                         .arg(kind));
    }
    return valid;
}

bool StreamIO::verificaMisureElemento(QDataStream& in, bool valid, const char* kind)
{
    return valid || verificaMisureElemento(in, false, QCoreApplication::translate("CSerialize", kind));
}

bool StreamIO::verificaMisureRiempimento(QDataStream& in, bool valid, const QString& fill)
{
    if (!valid && in.status() == QDataStream::Ok) {
        stopRead(in, QCoreApplication::translate("CSerialize",
                                                 "Il documento contiene il riempimento «%1» con misure non "
                                                 "valide: la lettura è stata interrotta.")
                         .arg(fill));
    }
    return valid;
}

bool StreamIO::verificaMisure(QDataStream& in, bool valid, const QString& what)
{
    if (!valid && in.status() == QDataStream::Ok) {
        stopRead(in, QCoreApplication::translate("CSerialize",
                                                 "Il documento contiene misure non valide in «%1»: la "
                                                 "lettura è stata interrotta.")
                         .arg(what));
    }
    return valid;
}

bool StreamIO::verificaMisure(QDataStream& in, bool valid, const char* what)
{
    return valid || verificaMisure(in, false, QCoreApplication::translate("CSerialize", what));
}

// The toolkit's own path reader trusts its element count and every element
// kind; this one checks both and builds the path through its public calls.
bool StreamIO::readPainterPath(QDataStream& in, QPainterPath& path)
{
    qint32 n = 0;
    // Each element: its kind and two doubles.
    if (!readCount(in, n, 20))
        return false;
    QPainterPath out;
    if (n == 0) {
        path = out;
        return true;
    }
    for (qint32 i = 0; i < n; ++i) {
        qint32 kind = 0;
        double x = 0, y = 0;
        in >> kind >> x >> y;
        if (in.status() != QDataStream::Ok)
            return false;
        if (!misuraValida(x) || !misuraValida(y))
            return fail(in);
        const QPointF p(x, y);
        switch (kind) {
        case QPainterPath::MoveToElement: out.moveTo(p); break;
        case QPainterPath::LineToElement:
            if (i == 0)
                return fail(in);
            out.lineTo(p);
            break;
        case QPainterPath::CurveToElement: {
            // A curve is its first control point and two data elements.
            if (i == 0 || i + 2 >= n)
                return fail(in);
            QPointF rest[2];
            for (QPointF& r : rest) {
                qint32 dataKind = 0;
                in >> dataKind >> x >> y;
                if (in.status() != QDataStream::Ok)
                    return false;
                if (dataKind != QPainterPath::CurveToDataElement || !misuraValida(x) || !misuraValida(y))
                    return fail(in);
                r = QPointF(x, y);
            }
            out.cubicTo(p, rest[0], rest[1]);
            i += 2;
            break;
        }
        default: return fail(in);
        }
    }
    qint32 subpathStart = 0, fillRule = 0;
    in >> subpathStart >> fillRule;
    if (in.status() != QDataStream::Ok)
        return false;
    if (fillRule != Qt::OddEvenFill && fillRule != Qt::WindingFill)
        return fail(in);
    out.setFillRule(Qt::FillRule(fillRule));
    path = out;
    return true;
}

void StreamIO::writeReals(QDataStream& out, std::initializer_list<double> values)
{
    PacchettoFlusso record(out);
    for (double value : values)
        record << value;
}

const QByteArray& StreamIO::penBytes(const QDataStream& out, const QPen& pen)
{
    // The bytes depend on the stream's form as well as on the pen.
    struct Written
    {
        QPen pen;
        int version = -1;
        QDataStream::ByteOrder order = QDataStream::BigEndian;
        QDataStream::FloatingPointPrecision precision = QDataStream::DoublePrecision;
        QByteArray bytes;
    };
    thread_local Written last;
    if (last.version != out.version() || last.order != out.byteOrder()
        || last.precision != out.floatingPointPrecision() || !(last.pen == pen)) {
        last.bytes.clear();
        QDataStream bytes(&last.bytes, QIODevice::WriteOnly);
        bytes.setVersion(out.version());
        bytes.setByteOrder(out.byteOrder());
        bytes.setFloatingPointPrecision(out.floatingPointPrecision());
        bytes << pen;
        last.pen = pen;
        last.version = out.version();
        last.order = out.byteOrder();
        last.precision = out.floatingPointPrecision();
    }
    return last.bytes;
}

void StreamIO::writePen(QDataStream& out, const QPen& pen)
{
    const QByteArray& bytes = penBytes(out, pen);
    if (out.writeRawData(bytes.constData(), bytes.size()) != bytes.size())
        out.setStatus(QDataStream::WriteFailed);
}

namespace {

// The marker of an image written as strips; the toolkit writes 0 for a
// null image and 1 before a PNG.
constexpr qint32 kMarcaStrisce = 2;
// A strip is at least its marker and a PNG's signature and chunks.
constexpr qint64 kMinStrisciaBytes = 4 + 57;

QString nonScrivibile(const QImage& image)
{
    return QCoreApplication::translate("CSerialize", "l'immagine di %1 × %2 pixel non si può scrivere")
        .arg(image.width())
        .arg(image.height());
}

// The toolkit's own record of an image, with the PNG writer's answer looked at.
bool scriviPng(QDataStream& out, const QImage& image)
{
    out << qint32(1);
    if (out.status() != QDataStream::Ok)
        return false;
    QImageWriter writer(out.device(), "png");
    return writer.write(image);
}

QImage leggiPng(QDataStream& in)
{
    QImage image = QImageReader(in.device(), "png").read();
    if (image.isNull() && in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadPastEnd);
    return image;
}

// The strips along the long side, each no longer than a PNG takes.
QVector<QRect> strisce(const QSize& size)
{
    QVector<QRect> out;
    const bool wide = size.width() > StreamIO::kLatoMassimoPng;
    const int length = wide ? size.width() : size.height();
    for (int at = 0; at < length; at += StreamIO::kLatoMassimoPng) {
        const int piece = std::min(StreamIO::kLatoMassimoPng, length - at);
        out.append(wide ? QRect(at, 0, piece, size.height()) : QRect(0, at, size.width(), piece));
    }
    return out;
}

bool entroPng(const QSize& size)
{
    return size.width() <= StreamIO::kLatoMassimoPng && size.height() <= StreamIO::kLatoMassimoPng;
}

// Strips run along one side only: an image longer than a PNG both ways
// is more than memory holds.
bool scrivibile(const QImage& image)
{
    return image.width() <= StreamIO::kLatoMassimoPng || image.height() <= StreamIO::kLatoMassimoPng;
}

} // namespace

void StreamIO::writeImage(QDataStream& out, const QImage& image)
{
    if (out.version() < QDataStream::Qt_4_0) {
        out << image;
        return;
    }
    if (image.isNull()) {
        out << qint32(0);
        return;
    }
    if (!scrivibile(image))
        return stopWrite(out, nonScrivibile(image));
    if (entroPng(image.size())) {
        if (!scriviPng(out, image))
            stopWrite(out, nonScrivibile(image));
        return;
    }
    out << kMarcaStrisce << qint32(image.width()) << qint32(image.height());
    for (const QRect& strip : strisce(image.size())) {
        if (!scriviPng(out, image.copy(strip)))
            return stopWrite(out, nonScrivibile(image));
    }
}

bool StreamIO::readImage(QDataStream& in, QImage& image)
{
    image = QImage();
    if (in.version() < QDataStream::Qt_4_0) {
        in >> image;
        return in.status() == QDataStream::Ok;
    }
    qint32 marker = 0;
    in >> marker;
    if (in.status() != QDataStream::Ok)
        return false;
    if (marker == 0)
        return true;
    if (marker != kMarcaStrisce) {
        image = leggiPng(in);
        return in.status() == QDataStream::Ok;
    }
    qint32 width = 0;
    qint32 height = 0;
    in >> width >> height;
    if (in.status() != QDataStream::Ok)
        return false;
    const QSize size(width, height);
    // Only a side past a PNG's is written so, and never both.
    if (width <= 0 || height <= 0 || entroPng(size) || (width > kLatoMassimoPng && height > kLatoMassimoPng))
        return fail(in);
    const QVector<QRect> pieces = strisce(size);
    if (qint64(pieces.size()) > bytesLeft(in.device()) / kMinStrisciaBytes)
        return fail(in);
    QImage whole;
    for (const QRect& piece : pieces) {
        qint32 pieceMarker = 0;
        in >> pieceMarker;
        if (in.status() != QDataStream::Ok)
            return false;
        if (pieceMarker == 0 || pieceMarker == kMarcaStrisce)
            return fail(in);
        QImage strip = leggiPng(in);
        if (in.status() != QDataStream::Ok)
            return false;
        if (strip.size() != piece.size())
            return fail(in);
        if (whole.isNull()) {
            // Strips of under a byte a pixel, or on a colour table, are put
            // together in full colour.
            const QImage::Format format =
                strip.depth() >= 8 && strip.format() != QImage::Format_Indexed8
                    ? strip.format()
                    : (strip.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            whole = QImage(size, format);
            if (whole.isNull())
                return fail(in);
        }
        if (strip.format() != whole.format())
            strip = strip.convertToFormat(whole.format());
        const int bytesPerPixel = whole.depth() / 8;
        const size_t rowBytes = size_t(piece.width()) * size_t(bytesPerPixel);
        for (int y = 0; y < piece.height(); ++y)
            std::memcpy(whole.scanLine(piece.y() + y) + size_t(piece.x()) * size_t(bytesPerPixel),
                        strip.constScanLine(y), rowBytes);
    }
    image = whole;
    return true;
}

void StreamIO::writeBrush(QDataStream& out, const QBrush& brush)
{
    if (brush.style() != Qt::TexturePattern || out.version() < QDataStream::Qt_5_5) {
        out << brush;
        return;
    }
    out << quint8(brush.style()) << brush.color();
    writeImage(out, brush.textureImage());
    out << brush.transform();
}

bool StreamIO::readPixmap(QDataStream& in, QPixmap& pixmap)
{
    QImage image;
    const bool read = readImage(in, image);
    if (image.isNull())
        pixmap = QPixmap();
    else if (image.depth() == 1)
        pixmap = QBitmap::fromImage(image);
    else
        pixmap = QPixmap::fromImage(image);
    return read;
}

void StreamIO::stopWrite(QDataStream& out, const QString& why)
{
    if (StatoLettura* state = StatoLettura::di(out))
        state->annotaErrore(why);
    out.setStatus(QDataStream::WriteFailed);
}

QString StreamIO::lastWriteError(const QDataStream& out)
{
    return lastReadError(out);
}
