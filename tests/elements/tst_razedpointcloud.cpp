// The ".cldc" side file of one cloud part: what it holds, the older layout,
// and damaged files refused before anything is taken from them.
#include "elements/razedpointcloud.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

#include "messagerecord.h"
#include "testenvironment.h"

namespace {

// The le helpers fix the byte order, so the expected files are the same on a host of either order.
void le16(QByteArray& out, qint16 v)
{
    uchar b[2];
    qToLittleEndian(v, b);
    out.append(reinterpret_cast<const char*>(b), 2);
}

void le32(QByteArray& out, quint32 v)
{
    uchar b[4];
    qToLittleEndian(v, b);
    out.append(reinterpret_cast<const char*>(b), 4);
}

void le64(QByteArray& out, quint64 v)
{
    uchar b[8];
    qToLittleEndian(v, b);
    out.append(reinterpret_cast<const char*>(b), 8);
}

// Copies the bits instead of converting the value: 1.0f is 0x3f800000 and goes out as 00 00 80 3f.
// A NaN can be written the same way.
void lef(QByteArray& out, float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    le32(out, bits);
}

// A file as the format lays it out, built byte by byte.
QByteArray fileOf(qint16 version, const QByteArray& name, bool visible, const QVector<float>& xyz,
                  const QVector<quint32>& colours, quint64 count)
{
    // A version 2 file takes 17 bytes plus the name, then 12 bytes of coordinates and 4 of colour
    // a point. The count is passed apart from the two lists and never checked against them, which
    // lets refused_data build files that contradict themselves.
    QByteArray out;
    le32(out, 0x32648575);
    le16(out, version);
    // A version 1 file has neither name nor flag: the count follows the version at once, and the
    // name and visible arguments are ignored.
    if (version >= 2) {
        le16(out, qint16(name.size()));
        out.append(name);
        out.append(char(visible ? 1 : 0));
    }
    le64(out, count);
    for (float f : xyz)
        lef(out, f);
    for (quint32 c : colours)
        le32(out, c);
    return out;
}

// Returns leggi's own answer, and passes why on so that a refusal can be asked for its reason.
bool read(const QByteArray& bytes, RAzEDPointcloud& part, QString* why = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return part.leggi(buffer, why);
}

} // namespace

class TestRAzEDPointcloud : public QObject
{
    Q_OBJECT

private slots:
    void writesTheLayout();
    void emptyPart();
    void readsBack();
    void olderVersion();
    void nameCutAtZero();
    void refused_data();
    void refused();
    void damagedFileIsNamed();
    void movesAndTurns();
    void everyChangeMakesAVersion_data();
    void everyChangeMakesAVersion();
};

void TestRAzEDPointcloud::writesTheLayout()
{
    RAzEDPointcloud part;
    part.setNome(QStringLiteral("Sala"));
    part.setVisibilePianta(false);
    part.setPunti({1, 2, 3, 4, 5, 6}, {0xff0000ffu, 0x8000ff00u});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(part.scrivi(buffer));
    // Compares the whole file, 53 bytes here: 17 fixed, 4 of name, 24 of coordinates and 8 of
    // colours. A field moved or resized in scrivi fails even if leggi was changed to match.
    QCOMPARE(buffer.data(), fileOf(2, "Sala", false, {1, 2, 3, 4, 5, 6}, {0xff0000ffu, 0x8000ff00u}, 2));
}

void TestRAzEDPointcloud::emptyPart()
{
    RAzEDPointcloud part;
    part.setNome(QString());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    part.scrivi(buffer);
    // With no name and no points only the fixed fields remain: 4 of magic, 2 of version, 2 of name
    // length, 1 of flag and 8 of count.
    QCOMPARE(buffer.data().size(), 17);
    RAzEDPointcloud back;
    QVERIFY(read(buffer.data(), back));
    QCOMPARE(back.nome(), QString());
    QCOMPARE(back.size(), std::uint64_t(0));
}

void TestRAzEDPointcloud::readsBack()
{
    RAzEDPointcloud part;
    QVERIFY(read(fileOf(2, "Piano terra", true, {10, 20, 30, -1, -2, -3}, {1, 2}, 2), part));
    QCOMPARE(part.nome(), QStringLiteral("Piano terra"));
    QVERIFY(part.visibilePianta());
    QCOMPARE(part.size(), std::uint64_t(2));
    // Points are counted from 0 and take three floats each, so point 1 is the fourth to sixth
    // value. Colours go one to a point.
    QCOMPARE(part.punto(1), Ogre::Vector3(-1, -2, -3));
    QCOMPARE(part.getColorsarray().at(1), quint32(2));
    // Every point read is kept and shown.
    QVERIFY(part.tenuto(0) && part.tenuto(1));
    QCOMPARE(part.mostrati(), std::uint64_t(2));
}

void TestRAzEDPointcloud::olderVersion()
{
    RAzEDPointcloud part;
    QVERIFY(read(fileOf(1, QByteArray(), true, {7, 8, 9}, {5}, 1), part));
    // The file gives neither name nor visibility, so the part must end up with this name and shown
    // in plan.
    QCOMPARE(part.nome(), QStringLiteral("untitled"));
    QVERIFY(part.visibilePianta());
    QCOMPARE(part.punto(0), Ogre::Vector3(7, 8, 9));
}

void TestRAzEDPointcloud::nameCutAtZero()
{
    RAzEDPointcloud part;
    // The size 5 is given because a plain literal would end at the zero. The reader has to pass
    // over all five bytes to find the flag and count, though it keeps only two as the name.
    QVERIFY(read(fileOf(2, QByteArray("ab\0cd", 5), true, {}, {}, 0), part));
    QCOMPARE(part.nome(), QStringLiteral("ab"));
}

void TestRAzEDPointcloud::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray wrongMagic = fileOf(2, "x", true, {1, 2, 3}, {1}, 1);
    wrongMagic[0] = 0;
    QByteArray negativeName;
    le32(negativeName, 0x32648575);
    le16(negativeName, 2);
    // The file ends right after this length, which is negative only if read as signed; as unsigned
    // it would be 65533.
    le16(negativeName, -3);
    QByteArray shortColours = fileOf(2, "x", true, {1, 2, 3}, {}, 1);
    QTest::newRow("other magic") << wrongMagic;
    QTest::newRow("negative name length") << negativeName;
    QTest::newRow("name past the end") << fileOf(2, "x", true, {}, {}, 0).left(9);
    QTest::newRow("colours missing") << shortColours;
    // A count no file could hold is refused before anything is allocated.
    QTest::newRow("huge count") << fileOf(2, "x", true, {1, 2, 3}, {1}, quint64(1) << 60);
    // At 16 bytes a point this count has no size in 64 bits: the product would wrap to 2^64 - 16.
    // The 2^60 of the row above would wrap to 0 and seem to fit any file.
    QTest::newRow("count beyond 64 bits of bytes") << fileOf(2, "x", true, {}, {}, ~quint64(0));
    QTest::newRow("not a number") << fileOf(2, "x", true, {1, std::numeric_limits<float>::quiet_NaN(), 3},
                                            {1}, 1);
    // Finite, so it must be refused for its size and not as a value that is no number.
    QTest::newRow("beyond any measure") << fileOf(2, "x", true, {1, 2, 3e10f}, {1}, 1);
    // Each within a measure, but their cloud wider than one: it would be
    // saved and then not open again.
    QTest::newRow("farther apart than a measure")
        << fileOf(2, "x", true, {-6e8f, 0, 0, 6e8f, 0, 0}, {1, 1}, 2);
    QTest::newRow("empty") << QByteArray();
}

void TestRAzEDPointcloud::refused()
{
    QFETCH(QByteArray, bytes);
    RAzEDPointcloud part;
    // Set beforehand to show a name taken too early. Several rows hold a good name "x" ahead of
    // the damage, so leggi must check the whole file before it changes the part.
    part.setNome(QStringLiteral("prima"));
    QString why;
    QVERIFY(!read(bytes, part, &why));
    QVERIFY(!why.isEmpty());
    // Nothing of the part changed.
    QCOMPARE(part.nome(), QStringLiteral("prima"));
    QCOMPARE(part.size(), std::uint64_t(0));
}

void TestRAzEDPointcloud::damagedFileIsNamed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Casa_1_1.cldc"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fileOf(2, "x", true, {1, 2, 3}, {}, 1));
    // Closed first, so that the bytes are on disk when load opens the path.
    file.close();
    MessageRecord record;
    RAzEDPointcloud part;
    QVERIFY(!part.load(path, nullptr));
    // load must report the damage itself, once, besides returning false.
    QCOMPARE(record.messages.size(), 1);
    QVERIFY(record.texts().first().contains(path));
    QVERIFY(record.texts().first().contains(QStringLiteral("danneggiato")));
}

void TestRAzEDPointcloud::movesAndTurns()
{
    RAzEDPointcloud part;
    part.setPunti({100, 5, 0, 0, 7, 0}, {1, 1});
    // setPunti leaves its points kept, so only point 1 has to be let go here for the move to skip
    // it.
    part.setTenuto(1, false);
    // Only kept points move.
    part.trasla(10, 0, 5, false);
    QCOMPARE(part.punto(0), Ogre::Vector3(110, 5, 5));
    QCOMPARE(part.punto(1), Ogre::Vector3(0, 7, 0));
    // A quarter turn about the vertical keeps the heights.
    part.setPunti({100, 5, 0}, {1});
    // The vertical is y, the second coordinate, whatever the letter in the method's name: (100, 5,
    // 0) goes to (0, 5, 100). The checks on x and z allow 1e-3 for rounding in the sine and
    // cosine.
    part.cloudRotateZ(Ogre::Vector3::ZERO, -90);
    QVERIFY(std::abs(part.punto(0).x) < 1e-3f);
    QVERIFY(std::abs(part.punto(0).z - 100) < 1e-3f);
    QCOMPARE(part.punto(0).y, 5.f);
    // The display shows only one side of the cut; the points stay.
    part.setPunti({0, 10, 0, 0, 20, 0}, {1, 1});
    part.deleteSupInfPoints(15, true);
    QVERIFY(part.mostrato(0) && !part.mostrato(1));
    // Each call decides afresh for every point: the one at 20, hidden by the call before, is shown
    // again, and the one at 10 is hidden.
    part.deleteSupInfPoints(15, false);
    QVERIFY(!part.mostrato(0) && part.mostrato(1));
    QCOMPARE(part.size(), std::uint64_t(2));
}

void TestRAzEDPointcloud::everyChangeMakesAVersion_data()
{
    // The number picks a case of the switch in everyChangeMakesAVersion, so a new row needs a new
    // case. Without one the part stays unchanged and the row fails.
    QTest::addColumn<int>("change");
    QTest::newRow("points set") << 0;
    QTest::newRow("keep bit") << 1;
    QTest::newRow("moved") << 2;
    QTest::newRow("scaled") << 3;
    QTest::newRow("turned") << 4;
    QTest::newRow("kept points only") << 5;
    QTest::newRow("keep bits reset") << 6;
    QTest::newRow("room for points") << 7;
    QTest::newRow("size") << 8;
    QTest::newRow("handed to a group") << 9;
    QTest::newRow("read") << 10;
}

// A change of the points, their colours or keep bits gives the part a
// version no part had before; what only reads or shows them keeps it.
void TestRAzEDPointcloud::everyChangeMakesAVersion()
{
    QFETCH(int, change);
    RAzEDPointcloud part, other;
    part.setPunti({100, 5, 0, 0, 7, 0}, {1, 1});
    other.setPunti({1, 2, 3}, {1});
    const std::uint64_t before = part.versione();
    QCOMPARE(part.versione(), before);
    part.restore();
    // The cut at 6 falls between the heights 5 and 7, so the display does change while the version
    // must not.
    part.deleteSupInfPoints(6, true);
    QCOMPARE(part.versione(), before);
    // Versions are unique across parts, not counted from the start in each.
    QVERIFY(other.versione() != before);
    const std::uint64_t others = other.versione();
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    QVERIFY(other.scrivi(file));
    switch (change) {
    case 0: part.setPunti({1, 1, 1}, {2}); break;
    // The point is kept already, so even setting the same value must give a new version.
    case 1: part.setTenuto(0, true); break;
    case 2: part.trasla(0.5f, 0, 0, false); break;
    case 3: part.scale(Ogre::Vector3::ZERO, 2, 1, 1); break;
    case 4: part.rotate(Ogre::Vector3::ZERO, 0, 10, 0); break;
    case 5: part.updatePoints(); break;
    case 6: part.resetDelete(); break;
    case 7: part.allocMem(3); break;
    case 8: part.setSize(1); break;
    // Here part is the one that receives the points, and it is part's version that is checked
    // below.
    case 9: other.addPointsToGroup(&part); break;
    // scrivi left the position at the end of the buffer, so it has to go back to the start before
    // reading.
    case 10: file.seek(0); QVERIFY(part.leggi(file, nullptr)); break;
    default: break;
    }
    QVERIFY(part.versione() != before);
    // Matters most after the read: part then holds the same points as other, yet must not share
    // its version.
    QVERIFY(part.versione() != others);
}

VELTOCAD_TEST_MAIN(TestRAzEDPointcloud)
#include "tst_razedpointcloud.moc"
