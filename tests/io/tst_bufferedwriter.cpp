#include "io/bufferedwriter.h"

#include <QBuffer>
#include <QtTest>

#include <future>

#include "testenvironment.h"

class TestBufferedWriter : public QObject
{
    Q_OBJECT

private slots:
    void laterBytesKeepTheirPlace_data();
    void laterBytesKeepTheirPlace();
    void readyBytesDoNotHoldTheRest();
    void nothingLaterFailsTheWriter();
    void refusedTargetFails();
};

namespace {

constexpr qint64 kChunk = 16;

QByteArray filler(char c, int size)
{
    return QByteArray(size, c);
}

} // namespace

void TestBufferedWriter::laterBytesKeepTheirPlace_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("nothing around") << 0 << 0;
    QTest::newRow("under a chunk") << 5 << 7;
    // The writes after the piece pass many chunks while it is not ready.
    QTest::newRow("many chunks after") << 3 << int(40 * kChunk + 3);
    QTest::newRow("many chunks before") << int(10 * kChunk + 1) << 2;
}

// Bytes made elsewhere come out where they were written, however much is
// written before they are ready.
void TestBufferedWriter::laterBytesKeepTheirPlace()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    std::promise<QByteArray> piece;
    {
        BufferedWriter writer(&target, kChunk);
        QCOMPARE(writer.write(filler('a', before)), qint64(before));
        writer.writeLater(piece.get_future());
        for (int i = 0; i < after; ++i)
            QCOMPARE(writer.write("b", 1), qint64(1));
        // Nothing after the piece went ahead of it.
        QVERIFY(!target.data().contains('b'));
        piece.set_value("PIECE");
        QCOMPARE(writer.write("z", 1), qint64(1));
        QVERIFY(writer.flushToTarget());
    }
    QCOMPARE(target.data(), filler('a', before) + "PIECE" + filler('b', after) + "z");
}

void TestBufferedWriter::readyBytesDoNotHoldTheRest()
{
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    std::promise<QByteArray> piece;
    piece.set_value("PIECE");
    BufferedWriter writer(&target, kChunk);
    writer.write("a");
    writer.writeLater(piece.get_future());
    writer.write(filler('b', kChunk));
    // Past a chunk the writer hands everything on without being asked.
    QCOMPARE(target.data(), "aPIECE" + filler('b', kChunk));
}

void TestBufferedWriter::nothingLaterFailsTheWriter()
{
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    std::promise<QByteArray> piece;
    piece.set_value(QByteArray());
    BufferedWriter writer(&target, kChunk);
    writer.write("a");
    writer.writeLater(piece.get_future());
    QVERIFY(!writer.flushToTarget());
    QCOMPARE(writer.write(filler('b', 2 * kChunk)), qint64(-1));

    // A piece that never came (its maker gave up) fails it as well.
    QBuffer other;
    other.open(QIODevice::WriteOnly);
    BufferedWriter second(&other, kChunk);
    {
        std::promise<QByteArray> abandoned;
        second.writeLater(abandoned.get_future());
    }
    QVERIFY(!second.flushToTarget());
}

void TestBufferedWriter::refusedTargetFails()
{
    QBuffer target;
    target.open(QIODevice::ReadOnly);
    BufferedWriter writer(&target, kChunk);
    writer.write("abc");
    QVERIFY(!writer.flushToTarget());
    QCOMPARE(writer.write("d"), qint64(-1));
}

VELTOCAD_TEST_MAIN(TestBufferedWriter)
#include "tst_bufferedwriter.moc"
