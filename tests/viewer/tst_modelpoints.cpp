// The point model: the demonstration cloud, the vertices and colours a PCD
// file gives, the box, the progress a load shows, and cleanup.
#include <cmath>
#include <cstring>
#include <limits>

#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVector3D>
#include <QVector4D>
#include <QtTest>

#include "filepcd.h"
#include "traccefandrel.h"
#include "viewer/modelpoints.h"

namespace {

// Copies the seven floats of vertex i: x, y, z, then red, green, blue and alpha. Nothing checks i
// here, so 7 * i + 7 must not pass the size of vertices.
QVector<float> punto(const ModelPoints& m, int i)
{
    return QVector<float>(m.vertices.begin() + 7 * i, m.vertices.begin() + 7 * i + 7);
}

} // namespace

// No model is shared between the slots; only the folder m_dir is. A slot ending in _data fills the
// table for the slot of the same name, which Qt Test then runs once for each row.
class TestModelPoints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void demonstration();
    void vertices_data();
    void vertices();
    void box();
    void progress();
    void missingFile();
    void afterFailure_data();
    void afterFailure();
    void cleanupEmpties();
    void addAndSplit();
    void accentedPath();

private:
    QString scrivi(const QString& name, const QByteArray& bytes);
    // The folder and its files go away with the test object. A slot with rows uses one file name
    // for all of them, so the rows follow each other on the same path.
    QTemporaryDir m_dir;
};

void TestModelPoints::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns the full path, or an empty string when the write fails.
QString TestModelPoints::scrivi(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    return FilePcd::scrivi(path, bytes) ? path : QString();
}

void TestModelPoints::demonstration()
{
    const ModelPoints m;
    // The constructor alone fills the model: 9999 points of 7 floats make 69993.
    QCOMPARE(m.floatCount, 69993);
    QCOMPARE(int(m.vertices.size()), 69993);
    int blue = 0, red = 0, green = 0;
    for (int i = 0; i < 9999; ++i) {
        const QVector<float> v = punto(m, i);
        QVERIFY(v[0] >= -5 && v[0] <= 5);
        QVERIFY(v[1] >= -10 && v[1] <= 10);
        QVERIFY(v[2] >= -2.5f && v[2] <= 2.5f);
        // Steps of 0.01.
        for (int k = 0; k < 3; ++k)
            QCOMPARE(std::round(v[k] * 100.f) / 100.f, v[k]);
        // Brightness grows with the index, from 0 at the first point, which is therefore black, to
        // 9998/9999 at the last; it never reaches 1.
        const float t = float(i) / 9999.f;
        QVector<float> colour{0, t, 0, 1};
        // z is tested before x: a point with z 2.3 and x 4.5 is blue, not red.
        if (v[2] > 2.f) {
            colour = {0, 0, t, 1};
            ++blue;
        } else if (v[0] > 4.f) {
            colour = {t, 0, 0, 1};
            ++red;
        } else {
            ++green;
        }
        // Vectors are compared with ==, without the tolerance QCOMPARE gives to single floats, so
        // t has to come from the same float division as in the model.
        QCOMPARE(v.mid(3), colour);
    }
    // Each colour is met, about as often as its range gives.
    QVERIFY(blue > 800 && blue < 1200);
    // The top tenth of z takes about 1000 of the 9999 points. Red gets the top tenth of x among
    // the 9000 left, about 900, hence its lower limits.
    QVERIFY(red > 700 && red < 1100);
    QVERIFY(green > 7500);
    // At most one of the three channels is not zero, so their sum is t whichever colour the last
    // point has.
    QCOMPARE(punto(m, 9998)[3] + punto(m, 9998)[4] + punto(m, 9998)[5], 9998.f / 9999.f);
    // The same cloud on every run.
    const ModelPoints again;
    QVERIFY(again.vertices == m.vertices);
}

void TestModelPoints::vertices_data()
{
    QTest::addColumn<QByteArray>("file");
    // The vertices kept, 7 floats each, and the floats of the array.
    QTest::addColumn<QVector<float>>("kept");
    QTest::addColumn<int>("size");
    // Channels are divided by 256, not 255, so a full channel of 255 becomes 0.99609375.
    const float half = 1.f / 256.f;

    // A file without an rgb field gives every point opaque red: 1, 0, 0, 1.
    QTest::newRow("no rgb") << QByteArray("FIELDS x y z\nPOINTS 2\nDATA ascii\n1 2 3\n4 5 6\n")
                            << QVector<float>{1, 2, 3, 1, 0, 0, 1, 4, 5, 6, 1, 0, 0, 1} << 14;
    // Bytes 0, 255, 128, 0 from the most significant.
    QTest::newRow("rgb") << QByteArray("FIELDS x y z rgb\nSIZE 4 4 4 4\nTYPE F F F U\nPOINTS 1\nDATA ascii\n"
                                       "1 2 3 16744448\n")
                         << QVector<float>{1, 2, 3, 255 * half, 128 * half, 0, 1} << 7;
    // This float has the same 32 bits as the integer 16744448, 0x00ff8000: the colour is taken
    // from the bits, not from the numeric value.
    QTest::newRow("rgb as a float field")
        << QByteArray("FIELDS x y z rgb\nPOINTS 1\nDATA ascii\n1 2 3 2.34639693e-38\n")
        << QVector<float>{1, 2, 3, 255 * half, 128 * half, 0, 1} << 7;
    // The first three fields are the coordinates by position. An rgb field among them is used as a
    // number, and the colour stays the default red.
    QTest::newRow("rgb is not a coordinate") << QByteArray("FIELDS rgb x y\nSIZE 4 4 4\nTYPE U F F\nPOINTS 1\n"
                                                           "DATA ascii\n16744448 2 3\n")
                                             << QVector<float>{16744448, 2, 3, 1, 0, 0, 1} << 7;
    // The array is sized from POINTS, 3 * 7 = 21, while floatCount counts only the two vertices
    // kept, 14. Readers must stop at floatCount.
    QTest::newRow("NaN x skipped") << QByteArray("FIELDS x y z\nPOINTS 3\nDATA ascii\n1 1 1\nnan 2 2\n3 3 3\n")
                                   << QVector<float>{1, 1, 1, 1, 0, 0, 1, 3, 3, 3, 1, 0, 0, 1} << 21;
    // 1e39 is above the largest float and becomes infinity. Only NaN drops a point, so an infinite
    // coordinate reaches the vertices.
    QTest::newRow("infinite x kept") << QByteArray("FIELDS x y z\nPOINTS 1\nDATA ascii\n1e39 1 1\n")
                                     << QVector<float>{std::numeric_limits<float>::infinity(), 1, 1, 1, 0, 0, 1}
                                     << 7;
    QTest::newRow("doubles") << QByteArray("FIELDS x y z\nSIZE 8 8 8\nTYPE F F F\nPOINTS 1\nDATA ascii\n"
                                           "1.5 -2.25 1e10\n")
                             << QVector<float>{1.5f, -2.25f, 1e10f, 1, 0, 0, 1} << 7;
    // With sizes 2, 1 and 4 the third field starts at byte 3 of the record, an unaligned place for
    // a 32-bit integer.
    QTest::newRow("integers") << QByteArray("FIELDS x y z\nSIZE 2 1 4\nTYPE I U U\nPOINTS 1\nDATA ascii\n"
                                            "-300 200 70000\n")
                              << QVector<float>{-300, 200, 70000, 1, 0, 0, 1} << 7;
    QTest::newRow("first field is x") << QByteArray("FIELDS a b c\nPOINTS 1\nDATA ascii\n7 8 9\n")
                                      << QVector<float>{7, 8, 9, 1, 0, 0, 1} << 7;
    QTest::newRow("two fields") << QByteArray("FIELDS x y\nPOINTS 1\nDATA ascii\n7 8\n")
                                << QVector<float>{7, 8, 0, 1, 0, 0, 1} << 7;
    // One field of three elements is still one field: x takes its first element, and y and z,
    // having no field, are 0.
    QTest::newRow("counts read the first element")
        << QByteArray("FIELDS p\nSIZE 4\nTYPE F\nCOUNT 3\nPOINTS 1\nDATA ascii\n1 2 3\n")
        << QVector<float>{1, 0, 0, 1, 0, 0, 1} << 7;
}

void TestModelPoints::vertices()
{
    QFETCH(QByteArray, file);
    QFETCH(QVector<float>, kept);
    QFETCH(int, size);
    const QString path = scrivi(QStringLiteral("vertici.pcd"), file);
    ModelPoints m;
    m.load(path, nullptr);
    QCOMPARE(m.floatCount, kept.size());
    QCOMPARE(int(m.vertices.size()), size);
    // Both sizes are already checked, and a failed QCOMPARE leaves the slot, so this range stays
    // inside the array.
    QCOMPARE(QVector<float>(m.vertices.begin(), m.vertices.begin() + m.floatCount), kept);
    // Beyond floatCount the floats are zero.
    for (size_t i = size_t(m.floatCount); i < m.vertices.size(); ++i)
        QCOMPARE(m.vertices[i], 0.f);
}

void TestModelPoints::box()
{
    const QString path = scrivi(QStringLiteral("scatola.pcd"),
                                "FIELDS x y z\nPOINTS 3\nDATA ascii\n-5 1 2\n-2 -7 4\nnan 100 100\n");
    ModelPoints m;
    // Must exist before the load, so that the messages of both the load and the box call are
    // caught.
    const TracceFandrel tracce;
    m.load(path, nullptr);
    float lo[3], hi[3];
    m.getBoundingBox(lo, hi);
    // Each axis is taken by itself: -5 comes from the first point and -7 from the second. The
    // point with NaN x was dropped, so its 100s do not count.
    QCOMPARE(QVector<float>({lo[0], lo[1], lo[2]}), QVector<float>({-5, -7, 2}));
    // All x negative: the largest is negative too.
    QCOMPARE(QVector<float>({hi[0], hi[1], hi[2]}), QVector<float>({-2, 1, 4}));
    QVERIFY(tracce.contains(QStringLiteral("Min: -5 -7 2")));
    QVERIFY(tracce.contains(QStringLiteral("Max: -2 1 4")));
    QVERIFY(tracce.contains(QStringLiteral("tot vertex 2")));
    QVERIFY(tracce.contains(QStringLiteral("calculateGL OK")));
}

void TestModelPoints::progress()
{
    FilePcd pcd({{"x", 4, 'F', 1}, {"y", 4, 'F', 1}, {"z", 4, 'F', 1}}, 1000);
    for (int p = 0; p < 1000; ++p)
        pcd.imposta(p, 0, 0, p);
    const QString path = scrivi(QStringLiteral("progresso.pcd"), pcd.file(FilePcd::Binario));
    QProgressBar bar;
    QSignalSpy spy(&bar, &QProgressBar::valueChanged);
    ModelPoints m;
    m.load(path, &bar);
    QList<int> shown;
    for (const QList<QVariant>& s : qAsConst(spy))
        shown << s.at(0).toInt();
    // valueChanged fires only when the value differs from the last one. After the three opening
    // values, 1000 points make ten per percent, yet each percent must show once, in order.
    QList<int> expected{7, 5, 0};
    for (int p = 1; p <= 100; ++p)
        expected << p;
    QCOMPARE(shown, expected);
    QCOMPARE(m.floatCount, 7000);
}

void TestModelPoints::missingFile()
{
    ModelPoints m;
    QProgressBar bar;
    // The model starts with the demonstration cloud; a failed load must not leave it in place.
    m.load(m_dir.filePath(QStringLiteral("non_c_e.pcd")), &bar);
    QCOMPARE(m.floatCount, 0);
    QVERIFY(m.vertices.empty());
    // The start values leave a union of boxes as it was.
    float lo[3], hi[3];
    m.getBoundingBox(lo, hi);
    QCOMPARE(lo[0], std::numeric_limits<float>::max());
    // lowest() is the most negative float; min() would be the smallest positive one and would
    // spoil the maximum of negative boxes.
    QCOMPARE(hi[2], std::numeric_limits<float>::lowest());
}

void TestModelPoints::afterFailure_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("floats");
    QTest::newRow("fewer text lines") << QByteArray("FIELDS x y z\nPOINTS 5\nDATA ascii\n1 1 1\n2 2 2\n3 3 3\n") << 21;
    // Two points of three 4-byte floats need 24 bytes. With 23 no point is kept, not even the
    // complete first one, unlike the text row above.
    QTest::newRow("binary one byte short") << QByteArray("FIELDS x y z\nPOINTS 2\nDATA binary\n").append(23, 'a')
                                           << 0;
    QTest::newRow("VIEWPOINT fails after POINTS")
        << QByteArray("FIELDS x y z\nWIDTH 2\nHEIGHT 1\nPOINTS 2\nVIEWPOINT 0 0\nDATA ascii\n1 1 1\n2 2 2\n") << 0;
}

void TestModelPoints::afterFailure()
{
    // Only the points read become vertices: none is put at the origin.
    QFETCH(QByteArray, file);
    QFETCH(int, floats);
    const QString path = scrivi(QStringLiteral("guasto.pcd"), file);
    ModelPoints m;
    m.load(path, nullptr);
    QCOMPARE(m.floatCount, floats);
    QCOMPARE(int(m.vertices.size()), floats);
    // Point i of the files holds i + 1 in all three coordinates, so a zeroed or shifted point
    // shows at once.
    for (int i = 0; i < m.floatCount / 7; ++i)
        QCOMPARE(punto(m, i).mid(0, 3), QVector<float>(3, float(i + 1)));
}

void TestModelPoints::cleanupEmpties()
{
    ModelPoints m;
    m.cleanup();
    QCOMPARE(m.floatCount, 0);
    QVERIFY(m.vertices.empty());
    // The memory must be given back too: clear() on a vector would empty it but keep its capacity.
    QCOMPARE(m.vertices.capacity(), size_t(0));
}

void TestModelPoints::addAndSplit()
{
    ModelPoints m;
    m.setData(0, 42.f);
    QCOMPARE(m.vertices[0], 42.f);
    // Full: a point without room is left out, the array does not grow.
    m.addPoint(QVector3D(1, 2, 3), QVector4D(0.5f, 0.25f, 0, 1));
    QCOMPARE(m.floatCount, 69993);
    QCOMPARE(int(m.vertices.size()), 69993);
    // Lowering floatCount makes room: the next point goes to floats 7 to 13, over the old ones,
    // and the array keeps its size.
    m.floatCount = 7;
    m.addPoint(QVector3D(1, 2, 3), QVector4D(0.5f, 0.25f, 0, 1));
    QCOMPARE(m.floatCount, 14);
    QCOMPARE(punto(m, 1), QVector<float>({1, 2, 3, 0.5f, 0.25f, 0, 1}));
    quint8 r = 0, g = 0, b = 0;
    // The top byte 0x12 is ignored; ff, 80 and 01 give 255, 128 and 1.
    const quint32 bits = 0x12ff8001;
    float value;
    std::memcpy(&value, &bits, 4);
    ModelPoints::convertFloatToRGB(r, g, b, value);
    QCOMPARE(QVector<int>({r, g, b}), QVector<int>({255, 128, 1}));
}

void TestModelPoints::accentedPath()
{
    // On a UTF-8 system a path with an accent opens as typed.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Università")));
    const QString path = scrivi(QStringLiteral("Università/nuvola.pcd"), "FIELDS x y z\nPOINTS 1\nDATA ascii\n1 2 3\n");
    QVERIFY(!path.isEmpty());
    ModelPoints m;
    m.load(path, nullptr);
    QCOMPARE(m.floatCount, 7);
    QCOMPARE(punto(m, 0).mid(0, 3), QVector<float>({1, 2, 3}));
}

// QProgressBar is a widget and needs a QApplication, which this main creates.
QTEST_MAIN(TestModelPoints)
#include "tst_modelpoints.moc"
