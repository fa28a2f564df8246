#include <QBuffer>
#include <QDataStream>
#include <QPainterPath>
#include <QtTest>

#include <limits>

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

VELTOCAD_TEST_MAIN(TestStreamIO)
#include "tst_streamio.moc"
