// The PCD bodies: text tokens into typed elements, raw records and LZF
// fields read back the same, and the answer and message of each fault.
#include <cmath>
#include <cstring>
#include <limits>

#include <QQuaternion>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QVector4D>
#include <QtTest>

#include "filepcd.h"
#include "traccefandrel.h"
#include "viewer/modelpoints.h"

namespace {

// The bytes of v as they lie in memory, in the machine's byte order. The type of the argument sets
// the width: b(0.1) gives 8 bytes, b(0.f) gives 4. Joined with +, the pieces form a record without
// padding.
template <typename T>
QByteArray b(T v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof(T));
}

// Stands in expected data for the elements the reader leaves unfilled.
QByteArray zeri(int n)
{
    return QByteArray(n, '\0');
}

// Runs the reader and drops the origin, orientation and version it gives back. The answer is 0 on
// success and -1 on a fault; h stays with the caller, which can look at its data after a fault as
// well.
int leggi(const QString& path, PCLHeader& h)
{
    QVector4D origin;
    QQuaternion orientation;
    int version = 0;
    return ModelPoints::read(path, h, origin, orientation, version, 0, nullptr);
}

// The round-trip cloud: every type the converters know, counts above 1.
FilePcd nuvolaDiProva(int punti)
{
    // By sizes and counts a record takes 4 + 4 + 4 + 4 + 2 * 2 + 8 + 1 + 1 = 30 bytes, and the
    // double d starts at byte 20, off its natural alignment.
    FilePcd pcd({{"x", 4, 'F', 1}, {"y", 4, 'F', 1}, {"z", 4, 'F', 1}, {"rgb", 4, 'U', 1}, {"n", 2, 'I', 2},
                 {"d", 8, 'F', 1}, {"u", 1, 'U', 1}, {"c", 1, 'I', 1}},
                punti);
    // The fixed seed makes every call repeat the same sequence, so clouds of 800, 1000 and 1200
    // points agree on the points they share. Adding or moving a draw below changes all the later
    // values.
    QRandomGenerator random(179);
    for (int p = 0; p < punti; ++p) {
        pcd.imposta(p, 0, 0, random.bounded(2000.0) - 1000.0);
        pcd.imposta(p, 1, 0, random.bounded(2000.0) - 1000.0);
        // Most sevenths have no short decimal form, so the text body reads back equal only if it
        // carries enough digits.
        pcd.imposta(p, 2, 0, float(random.bounded(2000)) / 7.f);
        pcd.imposta(p, 3, 0, random.generate() & 0xffffff);
        // Covers the whole signed 16-bit range, -32768 to 32767; the 8-bit fields below cover
        // theirs in the same way.
        pcd.imposta(p, 4, 0, int(random.bounded(65536)) - 32768);
        pcd.imposta(p, 4, 1, int(random.bounded(65536)) - 32768);
        // Values this large with a fraction do not fit a float, so passing through one on the way
        // would show.
        pcd.imposta(p, 5, 0, random.bounded(2e12) - 1e12);
        pcd.imposta(p, 6, 0, random.bounded(256));
        pcd.imposta(p, 7, 0, int(random.bounded(256)) - 128);
    }
    return pcd;
}

} // namespace

// The text rows check the converters one token at a time, the round trip checks that the three
// bodies give identical records, and the fault rows damage binary and compressed files built from
// that same cloud.
class TestPcdBody : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void text_data();
    void text();
    void sameThreeWays_data();
    void sameThreeWays();
    void placeholderCompressed();
    void faults_data();
    void faults();

private:
    QString scrivi(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

void TestPcdBody::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// An empty string tells the caller that the write failed.
QString TestPcdBody::scrivi(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    if (!FilePcd::scrivi(path, bytes))
        return QString();
    return path;
}

void TestPcdBody::text_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("isDense");
    // A message the reader must have written so many times; empty for none.
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("times");
    const float nan = std::numeric_limits<float>::quiet_NaN();

    QTest::newRow("nan in a float") << QByteArray("FIELDS x\nPOINTS 1\nDATA ascii\nnan\n") << 0 << b(nan) << 0
                                    << QString() << 0;
    // An integer has no NaN, so the element becomes 0, and isDense is the only trace left of the
    // token.
    QTest::newRow("nan in an integer") << QByteArray("FIELDS n\nSIZE 4\nTYPE I\nPOINTS 1\nDATA ascii\nnan\n") << 0
                                       << b(qint32(0)) << 0 << QString() << 0;
    // Only the exact token nan clears isDense. Another spelling goes through the number parser,
    // which still yields a NaN, so isDense 1 does not prove that the data is free of them.
    QTest::newRow("NaN through the parser") << QByteArray("FIELDS x\nPOINTS 1\nDATA ascii\nNaN\n") << 0 << b(nan)
                                            << 1 << QString() << 0;
    // Reading stops at the first character that is no part of an integer: 2.7 gives 2 and abc
    // gives 0. 40000 does not fit 16 signed bits and wraps to 40000 - 65536 = -25536.
    QTest::newRow("integers") << QByteArray("FIELDS a b c d e\nSIZE 1 1 4 4 2\nTYPE U I I I I\nPOINTS 1\nDATA ascii\n"
                                            "200 -5 2.7 abc 40000\n")
                              << 0 << b(quint8(200)) + b(qint8(-5)) + b(qint32(2)) + b(qint32(0)) + b(qint16(-25536))
                              << 1 << QString() << 0;
    // Values wrap to the width of the field: -5 becomes 4294967296 - 5, 70000 becomes 70000 -
    // 65536 = 4464, and 300 becomes 300 - 256 = 44.
    QTest::newRow("unsigned wrap") << QByteArray("FIELDS a b c\nSIZE 4 2 1\nTYPE U U U\nPOINTS 1\nDATA ascii\n"
                                                 "-5 70000 300\n")
                                   << 0 << b(quint32(4294967291u)) + b(quint16(4464)) + b(quint8(44)) << 1
                                   << QString() << 0;
    // A number may start with a point and may have letters after it: -.25x gives -0.25. Text with
    // no number at the front gives 0.
    QTest::newRow("reals") << QByteArray("FIELDS x y z d\nSIZE 4 4 4 8\nTYPE F F F F\nPOINTS 1\nDATA ascii\n"
                                         "1.5e3 -.25x abc 0.1\n")
                           << 0 << b(1500.f) + b(-0.25f) + b(0.f) + b(0.1) << 1 << QString() << 0;
    QTest::newRow("beyond a float") << QByteArray("FIELDS x\nPOINTS 1\nDATA ascii\n1e39\n") << 0
                                    << b(std::numeric_limits<float>::infinity()) << 1 << QString() << 0;
    // Empty lines are passed over and do not count towards POINTS.
    QTest::newRow("empty lines") << QByteArray("FIELDS x\nPOINTS 2\nDATA ascii\n\n1\n\n\n2\n") << 0
                                 << b(1.f) + b(2.f) << 1 << QString() << 0;
    // The answer is -1, yet the lines read are kept: data shrinks to two records, 8 bytes, instead
    // of holding a zeroed third.
    QTest::newRow("fewer lines than POINTS")
        << QByteArray("FIELDS x\nPOINTS 3\nDATA ascii\n1\n2\n") << -1 << b(1.f) + b(2.f) << 1
        << QStringLiteral("[pcl::PCDReader::read] Number of points read is different than expected  2 3") << 1;
    // The placeholder's two tokens, 8 and 9, are consumed so that y gets the 2, but they are not
    // stored: their 8 bytes stay 0.
    QTest::newRow("placeholder") << QByteArray("FIELDS x _ y\nSIZE 4 4 4\nTYPE F F F\nCOUNT 1 2 1\nPOINTS 1\n"
                                               "DATA ascii\n1 8 9 2\n")
                                 << 0 << b(1.f) + zeri(8) + b(2.f) << 1 << QString() << 0;
    // Elements without a token stay 0, and the next line still starts its own record.
    QTest::newRow("short line") << QByteArray("FIELDS x y z\nPOINTS 2\nDATA ascii\n1\n4 5 6\n") << 0
                                << b(1.f) + zeri(8) + b(4.f) + b(5.f) + b(6.f) << 1 << QString() << 0;
    // Unlike an empty line, a line of spaces counts as a point, with every element 0.
    QTest::newRow("line of spaces") << QByteArray("FIELDS x y\nPOINTS 2\nDATA ascii\n   \n4 5\n") << 0
                                    << zeri(8) + b(4.f) + b(5.f) << 1 << QString() << 0;
    QTest::newRow("tokens after the fields") << QByteArray("FIELDS x\nPOINTS 1\nDATA ascii\n1 2 3\n") << 0 << b(1.f)
                                             << 1 << QString() << 0;
    // The message comes once per element, twice for COUNT 2. The field still takes 3 * 2 bytes,
    // left at 0, and the answer is 0.
    QTest::newRow("SIZE 3") << QByteArray("FIELDS x c\nSIZE 4 3\nTYPE F U\nCOUNT 1 2\nPOINTS 1\nDATA ascii\n1 2 3\n")
                            << 0 << b(1.f) + zeri(6) << 1
                            << QStringLiteral("[pcl::PCDReader::read] Incorrect field data type specified!\n 10") << 2;
    // Longer than one read of a line.
    QTest::newRow("long line") << QByteArray("FIELDS x y\nPOINTS 2\nDATA ascii\n") + QByteArray(6000, '0')
                                      + QByteArray("7 8\n9 10\n")
                               << 0 << b(7.f) + b(8.f) + b(9.f) + b(10.f) << 1 << QString() << 0;
    // The carriage return must not stick to the body kind in the header or to the last token of a
    // line.
    QTest::newRow("carriage returns") << QByteArray("FIELDS x y\nPOINTS 1\nDATA ascii\r\n7 8\r\n") << 0
                                      << b(7.f) + b(8.f) << 1 << QString() << 0;
    // The accented letter ends the number 3. The wide Unicode space is no separator: it joins the
    // 4 into one token, which gives 0. The literal is split because a 4 right after \x83 would be
    // read as part of the escape.
    QTest::newRow("not ASCII") << QByteArray("FIELDS x y\nPOINTS 1\nDATA ascii\n3\xc3\xa8 \xe2\x80\x83" "4\n") << 0
                               << b(3.f) + b(0.f) << 1 << QString() << 0;
}

void TestPcdBody::text()
{
    QFETCH(QByteArray, file);
    QFETCH(int, answer);
    QFETCH(QByteArray, data);
    QFETCH(int, isDense);
    QFETCH(QString, message);
    QFETCH(int, times);
    const QString path = scrivi(QStringLiteral("testo.pcd"), file);
    QVERIFY(!path.isEmpty());
    PCLHeader h;
    const TracceFandrel tracce;
    QCOMPARE(leggi(path, h), answer);
    // Comparing bytes lets NaN match, which == on floats never does, and the hex form makes a
    // mismatch readable.
    QCOMPARE(h.data.toHex(' '), data.toHex(' '));
    QCOMPARE(int(h.isDense), isDense);
    if (!message.isEmpty())
        QVERIFY2(tracce.count(message) == times, qPrintable(tracce.messages().join(QLatin1Char('\n'))));
}

void TestPcdBody::sameThreeWays_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("ascii") << int(FilePcd::Testo);
    QTest::newRow("binary") << int(FilePcd::Binario);
    QTest::newRow("binary_compressed") << int(FilePcd::Compresso);
}

void TestPcdBody::sameThreeWays()
{
    QFETCH(int, kind);
    const FilePcd pcd = nuvolaDiProva(1000);
    const QString path = scrivi(QStringLiteral("mille.pcd"), pcd.file(FilePcd::Corpo(kind)));
    PCLHeader h;
    const TracceFandrel tracce;
    QCOMPARE(leggi(path, h), 0);
    QCOMPARE(int(h.width), 1000);
    QCOMPARE(int(h.pointStep), pcd.pointStep());
    QVERIFY(h.data == pcd.records);
    QCOMPARE(int(h.isDense), 1);
    QVERIFY(tracce.contains(QStringLiteral("[pcl::PCDReader::read] Loaded cloud with points. Available dimensions: ")
                            + path + QStringLiteral(" 1000")));
}

void TestPcdBody::placeholderCompressed()
{
    // The placeholder is not stored: its bytes stay 0, and each record
    // keeps its own place.
    FilePcd pcd({{"x", 4, 'F', 1}, {"_", 4, 'F', 3}, {"y", 4, 'F', 1}}, 5);
    for (int p = 0; p < 5; ++p) {
        // Fields go by index, placeholder included: 1 is never set, and y is 2, at byte 16 of a
        // 20-byte record.
        pcd.imposta(p, 0, 0, p + 0.5);
        pcd.imposta(p, 2, 0, -p);
    }
    const QString path = scrivi(QStringLiteral("segnaposto.pcd"), pcd.file(FilePcd::Compresso));
    PCLHeader h;
    QCOMPARE(leggi(path, h), 0);
    QCOMPARE(h.data.toHex(' '), pcd.records.toHex(' '));
}

void TestPcdBody::faults_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    // The bytes of data after the read.
    QTest::addColumn<int>("size");
    const QString r = QStringLiteral("[pcl::PCDReader::read] ");
    const FilePcd pcd = nuvolaDiProva(1000);
    const int step = pcd.pointStep();
    const QByteArray binary = pcd.file(FilePcd::Binario);
    const QByteArray compressed = pcd.file(FilePcd::Compresso);
    // A header that promises 1000 points, joined below with bodies that do not match it.
    const QByteArray header = pcd.intestazione(FilePcd::Compresso);

    QTest::newRow("binary one byte short") << binary.left(binary.size() - 1) << -1
                                           << r + "Corrupted PCD file. The file is smaller than expected!" << 0;
    // A compressed body opens with two 32-bit words, the compressed size C and the uncompressed
    // size U. With one byte gone, C reaches past the end of the file.
    QTest::newRow("C past the end") << compressed.left(compressed.size() - 1) << -1
                                    << r + "Corrupted PCD file. The file is smaller than expected!" << 0;
    QTest::newRow("no length words") << header << -1
                                     << r + "Corrupted PCD file. The file is smaller than expected!" << 0;
    // Compressed bodies of more and of fewer records than POINTS says.
    FilePcd more = nuvolaDiProva(1200);
    // A disagreement between U and POINTS is reported but is no failure: the answer is 0 and data
    // follows U, here 1200 * 30 = 36000 bytes against the 30000 expected.
    QTest::newRow("U above POINTS") << header + more.corpo(FilePcd::Compresso) << 0
                                    << r + "The estimated cloud.data size is different than the saved uncompressed "
                                           "value  Data corruption?\n "
                                           + QString::number(1000 * step) + QLatin1Char(' ')
                                           + QString::number(1200 * step)
                                    << 1200 * step;
    FilePcd fewer = nuvolaDiProva(800);
    QTest::newRow("U below POINTS") << header + fewer.corpo(FilePcd::Compresso) << 0
                                    << r + "The estimated cloud.data size is different than the saved uncompressed "
                                           "value  Data corruption?\n "
                                           + QString::number(1000 * step) + QLatin1Char(' ')
                                           + QString::number(800 * step)
                                    << 800 * step;
    // U says 4 bytes more than the LZF data gives.
    QByteArray longer = compressed;
    quint32 u = 0;
    // U is the second word, 4 bytes after the header. memcpy is used because the header's length
    // gives no alignment.
    std::memcpy(&u, longer.constData() + header.size() + 4, 4);
    u += 4;
    std::memcpy(longer.data() + header.size() + 4, &u, 4);
    QTest::newRow("short decompression")
        << longer << -1
        << r + "Size of decompressed lzf data does not match value stored in PCD header . Errno:  "
               + QString::number(u - 4) + QLatin1Char(' ') + QString::number(u) + QStringLiteral(" 0")
        << 0;
    // The LZF data cut short, its length word told so.
    QByteArray cut = compressed.left(compressed.size() - 10);
    quint32 c = 0;
    std::memcpy(&c, cut.constData() + header.size(), 4);
    // C is lowered with the file, so the size check passes and the fault is met only in the
    // decompression, which gives 0 bytes and EINVAL.
    c -= 10;
    std::memcpy(cut.data() + header.size(), &c, 4);
    QTest::newRow("truncated LZF") << cut << -1
                                   << r + "Size of decompressed lzf data does not match value stored in PCD header "
                                          ". Errno:  0 "
                                          + QString::number(1000 * step) + QLatin1Char(' ')
                                          + QString::number(EINVAL)
                                   << 0;
    // C is 0, so the file is long enough and only the limit on U can refuse it. The explicit
    // length 8 is needed because the literal starts with null bytes, where a plain QByteArray
    // would end.
    QTest::newRow("U beyond the bound")
        << header + QByteArray("\0\0\0\0\xff\xff\xff\xff", 8) << -1
        << r + "The uncompressed size exceeds the bytes a cloud may hold: 4294967295 2147483583" << 0;
}

void TestPcdBody::faults()
{
    QFETCH(QByteArray, file);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(int, size);
    const QString path = scrivi(QStringLiteral("guasto.pcd"), file);
    PCLHeader h;
    const TracceFandrel tracce;
    QCOMPARE(leggi(path, h), answer);
    QVERIFY2(tracce.contains(message), qPrintable(tracce.messages().join(QLatin1Char('\n'))));
    // After each -1 of these rows data is empty, whereas a text body cut short keeps the points it
    // read.
    QCOMPARE(h.data.size(), size);
}

// No widget is made here, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestPcdBody)
#include "tst_pcdbody.moc"
