#include "core/pacchettoletto.h"

#include <QtTest>

#include <limits>

#include "streambytes.h"
#include "testenvironment.h"

class TestPacchettoLetto : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheStream_data();
    void readsAsTheStream();
    void recordCutShort_data();
    void recordCutShort();
};

namespace {

const QLineF kLine(1.25, -2, 300.5, 1e-310);
const QTransform kTransform(0.5, -0.25, 0.001, 2, 3.5, -0.002, -700.125, 42, 1.5);
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The values of a record of every kind the packet reads, then a mark.
QByteArray record()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    setStreamForm(out);
    out << kLine << qint32(-123456) << kTransform << QPointF(-0.0, 7.75) << kNaN << qint32(2147483647)
        << qint32(99);
    return bytes;
}

constexpr int kRecordBytes = 4 * 8 + 4 + 9 * 8 + 2 * 8 + 8 + 4;

} // namespace

void TestPacchettoLetto::readsAsTheStream_data()
{
    addStreamFormRows();
}

// The fields taken in one read are the values the stream reads one by one,
// whatever its form, and what follows them is read from its place.
void TestPacchettoLetto::readsAsTheStream()
{
    const QByteArray bytes = record();
    QDataStream in(bytes);
    setStreamForm(in);
    QDataStream one(bytes);
    setStreamForm(one);
    QLineF line, lineOne;
    QTransform transform, transformOne;
    QPointF point, pointOne;
    double real = 0, realOne = 0;
    qint32 a = 0, b = 0, aOne = 0, bOne = 0;
    PacchettoLetto(in, kRecordBytes) >> line >> a >> transform >> point >> real >> b;
    one >> lineOne >> aOne >> transformOne >> pointOne >> realOne >> bOne;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(line, lineOne);
    QCOMPARE(a, aOne);
    QCOMPARE(transform, transformOne);
    QCOMPARE(transform.type(), transformOne.type());
    QCOMPARE(point, pointOne);
    QCOMPARE(std::signbit(point.x()), std::signbit(pointOne.x()));
    QVERIFY(std::isnan(real) && std::isnan(realOne));
    QCOMPARE(b, bOne);
    qint32 mark = 0;
    in >> mark;
    QCOMPARE(mark, 99);
    QVERIFY(in.atEnd());
}

void TestPacchettoLetto::recordCutShort_data()
{
    QTest::addColumn<int>("kept");
    QTest::newRow("nothing") << 0;
    QTest::newRow("inside the line") << 13;
    QTest::newRow("all but the last byte") << kRecordBytes - 1;
}

// A record the file ends inside leaves the stream past its end, as reading
// it field by field does, and the values it did not hold zero.
void TestPacchettoLetto::recordCutShort()
{
    QFETCH(int, kept);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << kLine << qint32(-123456) << kTransform << QPointF(-0.0, 7.75) << kNaN << qint32(2147483647);
    }
    QCOMPARE(bytes.size(), kRecordBytes);
    bytes.truncate(kept);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QLineF line;
    QTransform transform;
    QPointF point;
    double real = 1;
    qint32 a = 1, b = 1;
    PacchettoLetto(in, kRecordBytes) >> line >> a >> transform >> point >> real >> b;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(b, 0);
    // The real ends 4 bytes before the record.
    if (kept < kRecordBytes - 4)
        QCOMPARE(real, 0.0);
    if (kept < 8)
        QCOMPARE(line, QLineF());
}

VELTOCAD_TEST_MAIN(TestPacchettoLetto)
#include "tst_pacchettoletto.moc"
