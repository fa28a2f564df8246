// The PCD header: what each keyword line sets, and the answer and message
// of each header that fails.
#include <QBuffer>
#include <QQuaternion>
#include <QVector4D>
#include <QtTest>

#include "traccefandrel.h"
#include "viewer/modelpoints.h"

namespace {

// Writes a field list as one string, so a single comparison checks names, order, offsets, type
// codes and counts together, and a mismatch prints the whole list. A field rgb at byte 12 with
// code 5 and one value becomes "rgb@12:5*1".
QString campi(const PCLHeader& h)
{
    QStringList out;
    for (const PCLField& f : h.fields)
        out << QStringLiteral("%1@%2:%3*%4").arg(f.name).arg(f.offset).arg(f.datatype).arg(f.count);
    return out.join(QLatin1Char(' '));
}

// Shared by the first row of header_data() and by viewpoint(), which swaps the VIEWPOINT text by
// exact match. If that line changes here, the replacement finds nothing and viewpoint() fails.
const char* kDieci = "VERSION .7\nFIELDS x y z rgb\nSIZE 4 4 4 4\nTYPE F F F U\nCOUNT 1 1 1 1\nWIDTH 3\nHEIGHT 1\n"
                     "VIEWPOINT 0 0 0 1 0 0 0\nPOINTS 3\nDATA ascii\n";

} // namespace

// Each test hands readHeader fresh output variables, so no result leaks from one header to the
// next.
class TestPcdHeader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two by the _data suffix: header() runs once for each row added here, and a
    // failing row is reported by its name.
    void header_data();
    void header();
    void viewpoint();
    void missingFile();
};

// Rows that expect -1 still fill every column, with an empty field list and zeros, but header()
// returns before it fetches those.
void TestPcdHeader::header_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("answer");
    // A message the reader must have written; empty for none.
    QTest::addColumn<QString>("message");
    // On success: the fields as name@offset:code*count, and the sizes.
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("pointStep");
    QTest::addColumn<int>("rowStep");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("kind");
    const QString h = QStringLiteral("[pcl::PCDReader::readHeader] ");

    // Four fields of 4 bytes put rgb at 12 and make a point 16 bytes; three points in the row give
    // 16 x 3 = 48.
    QTest::newRow("ten lines") << QByteArray(kDieci) << 0 << QString()
                               << "x@0:6*1 y@4:6*1 z@8:6*1 rgb@12:5*1" << 16 << 48 << 3 << 1 << 0;
    // Pins the defaults when SIZE, TYPE and COUNT are left out: 4 bytes, code 6, one value. Width
    // comes from POINTS and height is 1, so the row is 12 x 2 = 24 bytes.
    QTest::newRow("FIELDS alone") << QByteArray("FIELDS x y z\nPOINTS 2\nDATA ascii\n") << 0 << QString()
                                  << "x@0:6*1 y@4:6*1 z@8:6*1" << 12 << 24 << 2 << 1 << 0;
    // Fields are packed without padding: sizes 4, 1, 2 and 8 start at 0, 4, 5 and 7 and end at 15.
    QTest::newRow("lower-case types")
        << QByteArray("FIELDS a b c d\nSIZE 4 1 2 8\nTYPE f u i f\nCOUNT 1 1 1 1\nPOINTS 1\nDATA ascii\n") << 0
        << QString() << "a@0:6*1 b@4:1*1 c@5:2*1 d@7:7*1" << 15 << 15 << 1 << 1 << 0;
    // A field takes size x count bytes: x fills 4 x 3 = 12, so n starts at 12, and its 2 x 2 = 4
    // bytes bring the point to 16.
    QTest::newRow("counts move the offsets")
        << QByteArray("FIELDS x n\nSIZE 4 2\nTYPE F U\nCOUNT 3 2\nPOINTS 2\nDATA binary\n") << 0 << QString()
        << "x@0:6*3 n@12:3*2" << 16 << 32 << 2 << 1 << 1;
    QTest::newRow("comments and VERSION anywhere")
        << QByteArray("# one\nFIELDS x\n# two\nVERSION 0.7\nSIZE 4\nTYPE F\nPOINTS 1\n#three\nDATA ascii\n") << 0
        << QString() << "x@0:6*1" << 4 << 4 << 1 << 1 << 0;
    // Tabs do not stand in for spaces. The complaint comes from the TYPE line and does not mention
    // the tabs.
    QTest::newRow("tabs") << QByteArray("FIELDS\tx\ty\nSIZE\t4\t4\nTYPE\tF\tF\nPOINTS 1\n") << -1
                          << h + "TYPE of FIELDS specified before SIZE in header!" << QString() << 0 << 0 << 0 << 0
                          << 0;
    // Two names and two sizes still disagree, because the second space changes how many elements
    // FIELDS is counted to have.
    QTest::newRow("two spaces") << QByteArray("FIELDS x  y\nSIZE 4 4\n") << -1
                                << h + "The number of elements in <SIZE> differs than the number of elements in "
                                       "<FIELDS>!"
                                << QString() << 0 << 0 << 0 << 0 << 0;
    // The same shape as "FIELDS alone", which succeeds; after the blank line, POINTS 3 no longer
    // takes effect.
    QTest::newRow("empty line before POINTS") << QByteArray("FIELDS x y z\n\nPOINTS 3\nDATA ascii\n") << -1
                                              << h + "No points to read" << QString() << 0 << 0 << 0 << 0 << 0;
    // The one row with both a success and a message: the missing height is only reported and set
    // to 1. The lower-case "no" matters, since header() ends by refusing messages that start with
    // "No".
    QTest::newRow("WIDTH without HEIGHT") << QByteArray("FIELDS x\nWIDTH 4\nPOINTS 4\nDATA ascii\n") << 0
                                          << h + "no HEIGHT given, setting to 1 (unorganized)." << "x@0:6*1" << 4
                                          << 16 << 4 << 1 << 0;
    // Unlike the row above, this is a failure: a height alone does not lead to a width, even with
    // POINTS given.
    QTest::newRow("HEIGHT without WIDTH") << QByteArray("FIELDS x\nHEIGHT 4\nPOINTS 4\nDATA ascii\n") << -1
                                          << h + "HEIGHT given  but no WIDTH! 4" << QString() << 0 << 0 << 0 << 0
                                          << 0;
    // The %d marks are expected literally, with the values appended in the order height, width,
    // points. Here 10 x 10 = 100 is not 99.
    QTest::newRow("10 x 10 against 99")
        << QByteArray("FIELDS x\nWIDTH 10\nHEIGHT 10\nPOINTS 99\nDATA ascii\n") << -1
        << h + "HEIGHT (%d) x WIDTH (%d) != number of points (%d) 10 10 99" << QString() << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("COUNT 0") << QByteArray("FIELDS x y\nSIZE 4 4\nTYPE F F\nCOUNT 1 0\nPOINTS 1\n") << -1
                             << h + "Invalid COUNT value specified." << QString() << 0 << 0 << 0 << 0 << 0;
    // SIZE alone is not enough before COUNT; TYPE has to come first too.
    QTest::newRow("COUNT before TYPE") << QByteArray("FIELDS x\nSIZE 4\nCOUNT 1\n") << -1
                                       << h + "COUNT of FIELDS specified before SIZE or TYPE in header!"
                                       << QString() << 0 << 0 << 0 << 0 << 0;
    // The message speaks of COUNT, but "FIELDS alone" passes without one; what this header lacks
    // is the fields.
    QTest::newRow("POINTS before any field") << QByteArray("POINTS 3\n") << -1
                                             << h + "Number of POINTS specified before COUNT in header!"
                                             << QString() << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("four-value VIEWPOINT")
        << QByteArray("FIELDS x\nWIDTH 1\nVIEWPOINT 0 0 0 1\nPOINTS 1\n") << -1
        << h + "Not enough number of elements in <VIEWPOINT>! Need 7 values (tx ty tz qw qx qy qz)." << QString()
        << 0 << 0 << 0 << 0 << 0;
    // The value of DATA is case-sensitive: "Binary" is not refused but ends as kind 0, the same as
    // ascii.
    QTest::newRow("Binary") << QByteArray("FIELDS x\nPOINTS 1\nDATA Binary\n") << 0 << QString() << "x@0:6*1" << 4
                            << 4 << 1 << 1 << 0;
    QTest::newRow("binary") << QByteArray("FIELDS x\nPOINTS 1\nDATA binary\n") << 0 << QString() << "x@0:6*1" << 4
                            << 4 << 1 << 1 << 1;
    // Must give 2 and not 1, although the word begins with "binary".
    QTest::newRow("binary_compressed") << QByteArray("FIELDS x\nPOINTS 1\nDATA binary_compressed\n") << 0
                                       << QString() << "x@0:6*1" << 4 << 4 << 1 << 1 << 2;
    QTest::newRow("no DATA") << QByteArray("FIELDS x\nPOINTS 1\n") << 0 << QString() << "x@0:6*1" << 4 << 4 << 1
                             << 1 << 0;
    // A 3-byte field is accepted with code 10 and keeps its 3 bytes, so the point is 4 + 3 = 7.
    QTest::newRow("SIZE 3") << QByteArray("FIELDS x c\nSIZE 4 3\nTYPE F U\nCOUNT 1 1\nPOINTS 1\nDATA ascii\n") << 0
                            << QString() << "x@0:6*1 c@4:10*1" << 7 << 7 << 1 << 1 << 0;
    // Checked in 64 bits: 65536 x 65537 wraps to 65536 in 32.
    QTest::newRow("width x height past 32 bits")
        << QByteArray("FIELDS x\nWIDTH 65536\nHEIGHT 65537\nPOINTS 65536\nDATA ascii\n") << -1
        << h + "HEIGHT (%d) x WIDTH (%d) != number of points (%d) 65537 65536 65536" << QString() << 0 << 0 << 0
        << 0 << 0;
    // 16 bytes x 300,000,000 is 4.8 GB, 505 MB once wrapped to 32 bits.
    QTest::newRow("POINTS x pointStep beyond 4 GiB")
        << QByteArray("FIELDS x y z w\nPOINTS 300000000\nDATA binary\n") << -1
        << h + "POINTS x point size exceeds the bytes a cloud may hold: 300000000 16 2147483583" << QString() << 0
        << 0 << 0 << 0 << 0;
    QTest::newRow("negative POINTS") << QByteArray("FIELDS x\nPOINTS -5\nDATA ascii\n") << -1
                                     << h + "Invalid POINTS value specified. -5" << QString() << 0 << 0 << 0 << 0
                                     << 0;
    // Differs from "no DATA", which succeeds with kind 0: the keyword may be absent, but not left
    // bare.
    QTest::newRow("DATA without a value") << QByteArray("FIELDS x\nPOINTS 1\nDATA\n") << -1
                                          << h + "DATA given without a value!" << QString() << 0 << 0 << 0 << 0
                                          << 0;
    // The message ends with field name, SIZE and type code. Code 6 is a 4-byte value, as the rows
    // above show, and would run past a 1-byte field.
    QTest::newRow("SIZE 1 with TYPE F")
        << QByteArray("FIELDS x\nSIZE 1\nTYPE F\nCOUNT 1\nPOINTS 4\nDATA ascii\n") << -1
        << h + "The TYPE of a field is wider than its SIZE: x 1 6" << QString() << 0 << 0 << 0 << 0 << 0;
    // Only the second field is too narrow, so the check has to go through the fields and name y.
    QTest::newRow("SIZE 2 with TYPE F") << QByteArray("FIELDS x y\nSIZE 4 2\nTYPE F F\nPOINTS 4\nDATA binary\n")
                                        << -1 << h + "The TYPE of a field is wider than its SIZE: y 2 6" << QString()
                                        << 0 << 0 << 0 << 0 << 0;
    // D gives code 7, the code an 8-byte F has in "lower-case types", so 4 bytes are too few.
    QTest::newRow("letter D") << QByteArray("FIELDS x\nSIZE 4\nTYPE D\nPOINTS 4\nDATA binary\n") << -1
                              << h + "The TYPE of a field is wider than its SIZE: x 4 7" << QString() << 0 << 0 << 0
                              << 0 << 0;
    // The default code 6 meets a SIZE of 1, so the width check is needed even when no TYPE line
    // appears.
    QTest::newRow("SIZE 1 without TYPE") << QByteArray("FIELDS x\nSIZE 1\nPOINTS 4\nDATA binary\n") << -1
                                         << h + "The TYPE of a field is wider than its SIZE: x 1 6" << QString() << 0
                                         << 0 << 0 << 0 << 0;
    // At the default 4 bytes, two points take 8 bytes; a later SIZE 8 would need 16. The size of a
    // point must therefore be settled before POINTS.
    QTest::newRow("SIZE after POINTS") << QByteArray("FIELDS x\nPOINTS 2\nSIZE 8\nTYPE F\nDATA binary\n") << -1
                                       << h + "The point size changed after POINTS: 8 2 8" << QString() << 0 << 0
                                       << 0 << 0 << 0;
}

void TestPcdHeader::header()
{
    QFETCH(QByteArray, text);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    PCLHeader h;
    QVector4D origin;
    QQuaternion orientation;
    // No row expects kind -1, so a 0 afterwards shows that readHeader set it, also when DATA is
    // absent.
    int version = 0, dataKind = -1;
    unsigned start = 0;
    // Must exist before the call, since it is asked below for messages written during it.
    const TracceFandrel tracce;
    QCOMPARE(ModelPoints::readHeader(buffer, h, origin, orientation, version, dataKind, start), answer);
    if (!message.isEmpty())
        QVERIFY2(tracce.contains(message), qPrintable(tracce.messages().join(QLatin1Char('\n'))));
    // What a failed read leaves in the header is not pinned.
    if (answer < 0)
        return;
    QFETCH(QString, fields);
    QFETCH(int, pointStep);
    QFETCH(int, rowStep);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, kind);
    QCOMPARE(campi(h), fields);
    QCOMPARE(int(h.pointStep), pointStep);
    QCOMPARE(int(h.rowStep), rowStep);
    QCOMPARE(int(h.width), width);
    QCOMPARE(int(h.height), height);
    QCOMPARE(dataKind, kind);
    // The reader also sizes the body and fills it with zeros: 3 x 1 x 16 = 48 bytes for "ten
    // lines".
    QCOMPARE(h.data, QByteArray(width * height * pointStep, '\0'));
    // No message of a failure on the way.
    QVERIFY(tracce.starting(QStringLiteral("[pcl::PCDReader::readHeader] No")).isEmpty());
}

void TestPcdHeader::viewpoint()
{
    QByteArray text = QByteArray(kDieci).replace("VIEWPOINT 0 0 0 1 0 0 0", "VIEWPOINT 1.5 -2 3 0.5 0.25 -0.75 1");
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    PCLHeader h;
    // The nines make sure all four components are overwritten, w included, which must become 0.
    QVector4D origin(9, 9, 9, 9);
    QQuaternion orientation;
    int version = 0, kind = -1;
    unsigned start = 0;
    QCOMPARE(ModelPoints::readHeader(buffer, h, origin, orientation, version, kind, start), 0);
    QCOMPARE(origin, QVector4D(1.5f, -2, 3, 0));
    // Both the header line and this constructor put the scalar first. The values are not of unit
    // length, so this also shows that they are stored without normalizing.
    QCOMPARE(orientation, QQuaternion(0.5f, 0.25f, -0.75f, 1));
    // The text says .7; what comes back is a code, not that number.
    QCOMPARE(version, 1);
    // The body begins just after the DATA line.
    QCOMPARE(int(start), text.size());
}

void TestPcdHeader::missingFile()
{
    PCLHeader h;
    QVector4D origin;
    QQuaternion orientation;
    int version = 0, kind = -1;
    unsigned start = 0;
    // The test relies on no file of this name being in the temporary folder.
    const QString path = QDir::temp().filePath(QStringLiteral("nessuna_nuvola_qui.pcd"));
    const TracceFandrel tracce;
    // Uses the overload that takes a path and opens the file itself. As in the rows above, the %s
    // stays literal in the message and the path is appended.
    QCOMPARE(ModelPoints::readHeader(path, h, origin, orientation, version, kind, start, 0), -1);
    QVERIFY(tracce.contains(QStringLiteral("[pcl::PCDReader::readHeader] Could not find file '%s'. ") + path));
}

QTEST_GUILESS_MAIN(TestPcdHeader)
#include "tst_pcdheader.moc"
