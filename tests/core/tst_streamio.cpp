#include <QBuffer>
#include <QDataStream>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QtTest>

#include <limits>
#include <memory>

#include "core/globaliunit.h"
#include "core/streamio.h"
#include "streambytes.h"
#include "testenvironment.h"

Q_DECLARE_METATYPE(QPainterPath)

// Paths read from a document: what the toolkit writes reads back the same,
// and a damaged path stops the read instead of being trusted.
class TestStreamIO : public QObject
{
    Q_OBJECT

private slots:
    void pathRoundTrip_data();
    void pathRoundTrip();
    void damagedPathStops_data();
    void damagedPathStops();
    void realsWrittenAsTheStreamWritesThem_data();
    void realsWrittenAsTheStreamWritesThem();
    void pensWrittenAsTheStreamWritesThem();
    void pensReadAsTheStreamReadsThem();
    void damagedPenAfterAKeptOneStops_data();
    void damagedPenAfterAKeptOneStops();
    void transformsADrawingHolds_data();
    void transformsADrawingHolds();
};

namespace {

QPainterPath smoothedOutline()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(100, 0);
    p.cubicTo(130, 10, 140, 40, 120, 80);
    p.lineTo(0, 80);
    p.closeSubpath();
    p.moveTo(20, 20);
    p.lineTo(40, 20);
    p.lineTo(40, 40);
    return p;
}

// A path of n elements of the given kind, as the toolkit lays one out.
QByteArray rawPath(qint32 n, const QList<qint32>& kinds, double x = 1, qint32 fillRule = 0)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << n;
    for (qint32 k : kinds)
        out << k << x << 2.0;
    out << qint32(0) << fillRule;
    return bytes;
}

} // namespace

void TestStreamIO::pathRoundTrip_data()
{
    QTest::addColumn<QPainterPath>("path");
    QPainterPath wound = smoothedOutline();
    wound.setFillRule(Qt::WindingFill);
    QTest::newRow("empty") << QPainterPath();
    QTest::newRow("outline with a curve and a second subpath") << smoothedOutline();
    QTest::newRow("winding fill") << wound;
}

void TestStreamIO::pathRoundTrip()
{
    QFETCH(QPainterPath, path);
    QByteArray bytes = written(path) + QByteArray("tail");
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QPainterPath read;
    QVERIFY(StreamIO::readPainterPath(in, read));
    QCOMPARE(read, path);
    QCOMPARE(read.fillRule(), path.fillRule());
    // The read stops exactly after the path.
    char tail[4];
    QCOMPARE(in.readRawData(tail, 4), 4);
    QCOMPARE(QByteArray(tail, 4), QByteArray("tail"));
}

void TestStreamIO::damagedPathStops_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Element kinds: 0 move, 1 line, 2 curve, 3 curve data.
    QTest::newRow("count beyond the bytes") << rawPath(0x7fffffff, {0, 1});
    QTest::newRow("negative count") << rawPath(-5, {0, 1});
    QTest::newRow("unknown kind") << rawPath(2, {0, 7});
    QTest::newRow("starts with a line") << rawPath(2, {1, 1});
    QTest::newRow("curve without its data") << rawPath(3, {0, 2, 1});
    QTest::newRow("curve cut short") << rawPath(3, {0, 0, 2});
    QTest::newRow("coordinate not a number") << rawPath(2, {0, 1}, std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("unknown fill rule") << rawPath(2, {0, 1}, 1, 9);
    QTest::newRow("cut in the middle") << rawPath(2, {0, 1}).left(20);
}

void TestStreamIO::damagedPathStops()
{
    QFETCH(QByteArray, bytes);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QPainterPath read;
    read.moveTo(5, 5);
    const QPainterPath before = read;
    QVERIFY(!StreamIO::readPainterPath(in, read));
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(read, before);
}

void TestStreamIO::realsWrittenAsTheStreamWritesThem_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("precision");
    QTest::newRow("big endian") << int(QDataStream::BigEndian) << int(QDataStream::DoublePrecision);
    QTest::newRow("little endian") << int(QDataStream::LittleEndian) << int(QDataStream::DoublePrecision);
    QTest::newRow("single precision") << int(QDataStream::BigEndian) << int(QDataStream::SinglePrecision);
}

// The bytes of numbers written in one go are those of the numbers written
// one by one, and what follows them stays in place.
void TestStreamIO::realsWrittenAsTheStreamWritesThem()
{
    QFETCH(int, order);
    QFETCH(int, precision);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    auto stream = [&](QByteArray& bytes) {
        auto out = std::make_unique<QDataStream>(&bytes, QIODevice::WriteOnly);
        out->setVersion(_DataStream_);
        out->setByteOrder(QDataStream::ByteOrder(order));
        out->setFloatingPointPrecision(QDataStream::FloatingPointPrecision(precision));
        return out;
    };
    QByteArray one, all;
    {
        auto out = stream(one);
        for (double v : {0.0, -0.0, 1.5, -123456.789, 1e300, nan, inf, 5e-324})
            *out << v;
        *out << qint32(7);
        // More numbers than one write takes.
        for (int i = 0; i < 40; ++i)
            *out << i * 0.37;
        *out << qint32(8);
    }
    {
        auto out = stream(all);
        StreamIO::writeReals(*out, {});
        StreamIO::writeReals(*out, {0.0, -0.0, 1.5, -123456.789, 1e300, nan, inf, 5e-324});
        *out << qint32(7);
        const auto v = [](int i) { return i * 0.37; };
        StreamIO::writeReals(*out, {v(0),  v(1),  v(2),  v(3),  v(4),  v(5),  v(6),  v(7),  v(8),  v(9),
                                    v(10), v(11), v(12), v(13), v(14), v(15), v(16), v(17), v(18), v(19),
                                    v(20), v(21), v(22), v(23), v(24), v(25), v(26), v(27), v(28), v(29),
                                    v(30), v(31), v(32), v(33), v(34), v(35), v(36), v(37), v(38), v(39)});
        *out << qint32(8);
        QCOMPARE(out->status(), QDataStream::Ok);
    }
    QCOMPARE(all.toHex(), one.toHex());
}

// Pens written through the kept bytes of the last one are written as the
// stream writes them, however they follow one another and whatever the
// stream's form.
void TestStreamIO::pensWrittenAsTheStreamWritesThem()
{
    QPen plain(Qt::black, 1);
    QPen dashed(QColor(10, 20, 30, 40), 2.5, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
    dashed.setDashPattern({3, 1.5, 0.5, 2});
    dashed.setCosmetic(true);
    QLinearGradient gradient(0, 0, 10, 10);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    const QPen shaded(QBrush(gradient), 4);
    QPen changed = plain;
    changed.setWidthF(3);
    // Each stream starts with the pen the one before ended with.
    const QVector<QPen> pens{dashed, plain, plain, shaded, shaded, changed, plain, dashed};
    for (int version : {int(_DataStream_), int(QDataStream::Qt_4_0), int(_DataStream_)}) {
        for (int order : {int(QDataStream::BigEndian), int(QDataStream::LittleEndian)}) {
            QByteArray one, kept;
            QDataStream a(&one, QIODevice::WriteOnly), b(&kept, QIODevice::WriteOnly);
            for (QDataStream* s : {&a, &b}) {
                s->setVersion(version);
                s->setByteOrder(QDataStream::ByteOrder(order));
            }
            for (const QPen& pen : pens) {
                a << pen << qint8(1);
                StreamIO::writePen(b, pen);
                b << qint8(1);
            }
            QCOMPARE(b.status(), QDataStream::Ok);
            QCOMPARE(kept.toHex(), one.toHex());
        }
    }
}

// Pens read one after another, the same bytes as the last pen's taken as
// that pen, are the pens the toolkit reads, each followed by what the file
// holds after it: pens that differ in one flag (a width given or not, the
// scaling with the view) too.
void TestStreamIO::pensReadAsTheStreamReadsThem()
{
    QPen plain(Qt::black, 1);
    QPen dashed(QColor(10, 20, 30, 40), 2.5, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
    dashed.setDashPattern({3, 1.5, 0.5, 2});
    dashed.setCosmetic(true);
    QLinearGradient gradient(0, 0, 10, 10);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    const QPen shaded(QBrush(gradient), 4);
    QPen cosmetic = plain;
    cosmetic.setCosmetic(true);
    const QPen noWidth;
    QPen translucent = plain;
    translucent.setColor(QColor(0, 0, 0, 254));
    const QVector<QPen> pens{dashed, dashed, plain, plain, cosmetic, plain, noWidth, plain, noWidth,
                             translucent, plain, shaded, shaded, dashed};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        for (int i = 0; i < pens.size(); ++i)
            out << pens.at(i) << qint8(i);
    }
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QDataStream in(&device);
    in.setVersion(_DataStream_);
    QDataStream toolkit(bytes);
    toolkit.setVersion(_DataStream_);
    for (int i = 0; i < pens.size(); ++i) {
        QPen read, expected;
        qint8 mark = -1, expectedMark = -1;
        QVERIFY(StreamIO::readPen(in, read));
        in >> mark;
        toolkit >> expected >> expectedMark;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(read, expected);
        QCOMPARE(read.isCosmetic(), pens.at(i).isCosmetic());
        QCOMPARE(mark, expectedMark);
    }
    QVERIFY(in.atEnd());
}

void TestStreamIO::damagedPenAfterAKeptOneStops_data()
{
    QTest::addColumn<QByteArray>("second");
    const QByteArray whole = written(QPen(Qt::black, 1));
    QByteArray badStyle = whole;
    badStyle[0] = char(0xff);
    badStyle[1] = char(0xff);
    QTest::newRow("impossible style") << badStyle;
    QTest::newRow("cut short") << whole.left(whole.size() - 1);
    QByteArray infinite = whole;
    const QByteArray one = written(1.0);
    infinite.replace(infinite.indexOf(one), one.size(), written(std::numeric_limits<double>::infinity()));
    QTest::newRow("infinite width") << infinite;
}

// A pen right after one just read, its bytes all but those of that pen, is
// checked as any other and stops the read.
void TestStreamIO::damagedPenAfterAKeptOneStops()
{
    QFETCH(QByteArray, second);
    const QByteArray bytes = written(QPen(Qt::black, 1)) + second;
    QBuffer device;
    device.setData(bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QDataStream in(&device);
    in.setVersion(_DataStream_);
    QPen pen;
    QVERIFY(StreamIO::readPen(in, pen));
    QVERIFY(!StreamIO::readPen(in, pen));
    QVERIFY(in.status() != QDataStream::Ok);
}

void TestStreamIO::transformsADrawingHolds_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("held");
    // Flattened by a turn, a scale to nothing and the turn back: rounding
    // leaves it a little off flat.
    const QTransform flattened = QTransform().rotate(30) * QTransform::fromScale(1, 0) * QTransform().rotate(-30);
    QTest::newRow("piano") << QTransform() << true;
    QTest::newRow("ruotato, scalato, lontano") << QTransform().translate(9e8, -9e8).rotate(30).scale(2, 0.5) << true;
    QTest::newRow("piccolo") << QTransform::fromScale(1e-6, 1e-6) << true;
    QTest::newRow("schiacciato") << QTransform::fromScale(0, 1) << true;
    QTest::newRow("schiacciato e ruotato") << flattened << true;
    QTest::newRow("quasi nullo") << QTransform::fromScale(2.2e-308, 1) << false;
    QTest::newRow("subnormale, ruotato") << QTransform::fromScale(-6.95e-310, 1.5) * QTransform().rotate(30) << false;
    QTest::newRow("prospettiva") << QTransform(1, 0, 0.001, 0, 1, 0.002, 0, 0, 1) << true;
    QTest::newRow("prospettiva piatta") << QTransform(1, 0, 0, 0, 1, 0, 0, 0, 0) << false;
    QTest::newRow("prospettiva quasi piatta") << QTransform(1, 0, 0, 0, 1, 0, 0, 0, -6.95e-310) << false;
    QTest::newRow("oltre la misura") << QTransform::fromTranslate(2e9, 0) << false;
    QTest::newRow("non un numero") << QTransform::fromScale(qQNaN(), 1) << false;
}

// The reader refuses a transform whose inverse overflows: every grip,
// label and box found through it came out as not a number.
void TestStreamIO::transformsADrawingHolds()
{
    QFETCH(QTransform, transform);
    QFETCH(bool, held);
    QCOMPARE(StreamIO::misuraValida(transform), held);
}

VELTOCAD_TEST_MAIN(TestStreamIO)
#include "tst_streamio.moc"
