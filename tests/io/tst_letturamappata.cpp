#include "io/letturamappata.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "testenvironment.h"

// The document reader's device over a mapped file reads as the toolkit's
// own buffer over the same bytes would: the same values, the same position
// and the same failure at a record cut short, after seeks back and past the
// pages it has handed back to the system.
class TestLetturaMappata : public QObject
{
    Q_OBJECT

private slots:
    void readsAsABuffer_data();
    void readsAsABuffer();
    void onlyWithinItsBytes();

private:
    QTemporaryDir m_dir;
};

namespace {

// What one pass of reads gave, field by field.
struct Letto
{
    QList<qint32> interi;
    QList<double> reali;
    QStringList testi;
    QByteArray blocco;
    qint64 posizione = 0;
    qint64 restanti = 0;
    bool allaFine = false;
    int stato = 0;
};

// records of an int, a real and a string, then a raw block of blockSize.
QByteArray scritto(int records, int blockSize)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (int i = 0; i < records; ++i)
        out << qint32(i * 7 - 3) << (i / 3.0) << QStringLiteral("Testo %1 àè").arg(i);
    const QByteArray block(blockSize, 'k');
    out.writeRawData(block.constData(), block.size());
    return bytes;
}

// Reads records as they were written, from start, then the block, then
// as many records again (past the end when the bytes are fewer).
Letto leggi(QIODevice& device, qint64 start, int records, int blockSize, int extra)
{
    Letto r;
    device.seek(start);
    QDataStream in(&device);
    for (int i = 0; i < records + extra; ++i) {
        if (i == records) {
            r.blocco.resize(blockSize);
            in.readRawData(r.blocco.data(), blockSize);
        }
        qint32 n = -1;
        double x = -1;
        QString s;
        in >> n >> x >> s;
        r.interi << n;
        r.reali << x;
        r.testi << s;
    }
    r.posizione = device.pos();
    r.restanti = device.size() - device.pos();
    r.allaFine = device.atEnd();
    r.stato = in.status();
    return r;
}

} // namespace

void TestLetturaMappata::readsAsABuffer_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("fromMiddle");
    QTest::newRow("whole") << 50 << 100 << 0 << false;
    QTest::newRow("cut short") << 50 << 100 << 3 << false;
    QTest::newRow("from a record in the middle") << 50 << 10 << 0 << true;
    // Past the step at which the pages behind are handed back: read to the
    // end, then from the start again.
    QTest::newRow("past the pages handed back") << 2000 << (20 << 20) << 1 << false;
}

void TestLetturaMappata::readsAsABuffer()
{
    QFETCH(int, records);
    QFETCH(int, blockSize);
    QFETCH(int, extra);
    QFETCH(bool, fromMiddle);
    QVERIFY(m_dir.isValid());
    const QByteArray bytes = scritto(records, blockSize);
    const QString path = m_dir.filePath(QStringLiteral("mappato.bin"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const uchar* mapped = file.map(0, file.size());
    QVERIFY(mapped);

    // The start of the record that holds the middle one.
    qint64 start = 0;
    int skipped = 0;
    if (fromMiddle) {
        QBuffer probe;
        probe.setData(bytes);
        probe.open(QIODevice::ReadOnly);
        QDataStream in(&probe);
        for (; skipped < records / 2; ++skipped) {
            qint32 n;
            double x;
            QString s;
            in >> n >> x >> s;
        }
        start = probe.pos();
    }

    QBuffer reference;
    reference.setData(bytes);
    QVERIFY(reference.open(QIODevice::ReadOnly));
    LetturaMappata device(mapped, int(bytes.size()));
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(device.size(), qint64(bytes.size()));
    for (int pass = 0; pass < 2; ++pass) {
        const Letto expected = leggi(reference, start, records - skipped, blockSize, extra);
        const Letto read = leggi(device, start, records - skipped, blockSize, extra);
        QCOMPARE(read.interi, expected.interi);
        QCOMPARE(read.reali, expected.reali);
        QCOMPARE(read.testi, expected.testi);
        QVERIFY(read.blocco == expected.blocco);
        QCOMPARE(read.posizione, expected.posizione);
        QCOMPARE(read.restanti, expected.restanti);
        QCOMPARE(read.allaFine, expected.allaFine);
        QCOMPARE(read.stato, expected.stato);
        QCOMPARE(read.stato, extra > 0 ? int(QDataStream::ReadPastEnd) : int(QDataStream::Ok));
    }
}

// Reads only: no writing, no place outside its bytes; looks ahead in place.
void TestLetturaMappata::onlyWithinItsBytes()
{
    const QByteArray bytes = scritto(3, 5);
    LetturaMappata device(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    QVERIFY(!device.open(QIODevice::ReadWrite));
    QVERIFY(!device.open(QIODevice::WriteOnly));
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(device.write("x", 1), qint64(-1));
    QVERIFY(!device.seek(-1));
    QVERIFY(!device.seek(bytes.size() + 1));
    QVERIFY(device.seek(bytes.size()));
    QVERIFY(device.atEnd());
    char c = 0;
    QCOMPARE(device.read(&c, 1), qint64(0));
    // A look ahead leaves the place as it was.
    QVERIFY(device.seek(2));
    QCOMPARE(device.peek(6), bytes.mid(2, 6));
    QCOMPARE(device.pos(), qint64(2));
    QCOMPARE(device.read(6), bytes.mid(2, 6));
    QCOMPARE(device.peek(bytes.size()), bytes.mid(8));
    QCOMPARE(device.pos(), qint64(8));
    QVERIFY(device.seek(0));
    QCOMPARE(device.readAll(), bytes);

    LetturaMappata none(nullptr, 0);
    QVERIFY(none.open(QIODevice::ReadOnly));
    QCOMPARE(none.size(), qint64(0));
    QVERIFY(none.atEnd());
}

VELTOCAD_TEST_MAIN(TestLetturaMappata)
#include "tst_letturamappata.moc"
