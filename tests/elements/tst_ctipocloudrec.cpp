// The point-cloud element: its side files, its slice in plan, its moves,
// its picture and its section polygons.
#include "elements/ctipocloudrec.h"

#include <random>

#include <QBuffer>
#include <QPainter>
#include <QThreadPool>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mypuntographicitem.h"
#include "core/xgeometriaunit.h"
#include "elements/razedpointcloud.h"
#include "io/cserialize.h"
#include "documentload.h"
#include "documentoprova.h"
#include "firstelement.h"
#include "messagerecord.h"
#include "testenvironment.h"
#include "testfloor.h"

// Exercises the point-cloud element by building small clouds, acting on them and comparing the
// result with bytes, pixels or point lists known beforehand. Most tests take the floor and
// document that init prepares, build a cloud with nuvola and call one operation on it; the tests
// of whole files use a DocumentoProva of their own. Records go out through copied and come back
// through readBack, while painted draws a cloud without a view, which also fills the slice cache
// that several tests count. Files go into one temporary folder shared by the whole run. The
// declaration here lets Ogre::Vector3 be a test data column.
Q_DECLARE_METATYPE(Ogre::Vector3)

namespace {

using Punti = QVector<float>;

// The list is flat, x, y, z for each point, so {0, 10, 0, 100, 10, 50} is two points and gets two
// colours. The colour is packed with blue above red: 0xffff0000 paints blue and 0xff00ffff yellow
// in cachedRepaintKeepsColours, unlike a QRgb.
RAzEDPointcloud* parte(Documento* doc, const Punti& xyz, quint32 colour = 0xff00ff00u)
{
    auto* part = new RAzEDPointcloud(doc);
    std::vector<float> points(xyz.begin(), xyz.end());
    part->setPunti(points, std::vector<quint32>(points.size() / 3, colour));
    return part;
}

// A cloud as an importer leaves it: parts, box, count, rectangle and centre.
CTipoCloudRec* nuvola(Documento* doc, CTipoLucRec* floor, const QVector<Punti>& parts)
{
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(doc);
    for (const Punti& p : parts)
        cloud->aggiungiParte(parte(doc, p));
    // Must follow the loop, since box, count, rectangle and centre are taken from the parts
    // present at this moment. Parts added later, as cachedRepaintKeepsColours does, have to lie
    // inside the rectangle already set.
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    return cloud;
}

// A file that cannot be opened reads as empty, the same as an empty file, so callers establish
// that it exists first.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QDataStream writes a string as a four-byte length and then two bytes a character. Searching for
// these bytes therefore finds the exact name alone: a path that ends in the same name has another
// length in front.
QByteArray streamed(const QString& s)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << s;
    return out;
}

// What the cloud paints, drawn in scene units around the origin.
QImage painted(CTipoCloudRec* cloud)
{
    QImage image(600, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The scene origin goes to the middle of the image, so scene coordinates from -300 to 300 are
    // visible. A point at (10, 20) lands on pixel (310, 320).
    painter.translate(300, 300);
    // The second argument combines the cloud's transform with the translation above; without it
    // the transform would replace the translation and the origin would return to the corner.
    painter.setTransform(cloud->sceneTransform(), true);
    QStyleOptionGraphicsItem option;
    cloud->paint(&painter, &option, nullptr);
    painter.end();
    return image;
}

// The centre a cloud's record carries, after the fields before it.
QPointF centreOf(const QByteArray& record)
{
    // The reads must keep the order and types in which the cloud writes its record, because the
    // stream carries no field names. A field added before the centre has to be skipped here too.
    QDataStream in(record);
    qint32 code = 0;
    QRectF r;
    QPointF position, origin;
    QString text;
    double value = 0;
    float x = 0, y = 0, z = 0;
    in >> code >> r >> position >> value >> origin >> text;
    for (int i = 0; i < 6; ++i)
        in >> value;
    in >> x >> y >> z;
    // The plan uses x and z; y is the height and is left out. A short record gives NaN, which
    // compares equal to no centre, so a failed read cannot pass as a match.
    return in.status() == QDataStream::Ok ? QPointF(double(x), double(z)) : QPointF(qQNaN(), qQNaN());
}

// The rectangle and the place a cloud's record carries, bit for bit.
QByteArray placeOf(const QByteArray& record)
{
    // Skips the 4-byte type code and takes 48 bytes: four doubles of the rectangle and two of the
    // position. Comparing bytes matters because QRectF and QPointF compare with a tolerance that
    // would hide a change in the last digit.
    return record.mid(int(sizeof(qint32)), 6 * int(sizeof(double)));
}

// The record holds only the names of the side files; the points go into the folder that
// cartellaAppunti names, where unsafeNames looks for them.
QByteArray copied(CTipoCloudRec* cloud)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    cloud->copia(stream);
    return out;
}

// A cloud read from a record as a paste reads it; null when the stream
// failed.
CTipoCloudRec* readBack(const QByteArray& record, Documento* doc, CTipoLucRec* floor)
{
    // The type code is consumed here because deserialize starts at the field after it. A part that
    // is refused does not make the result null: only the state of the stream decides.
    QDataStream in(record);
    qint32 code = 0;
    in >> code;
    auto* read = new CTipoCloudRec(floor);
    read->setMyDocument(doc);
    read->deserialize(in);
    return in.status() == QDataStream::Ok ? read : nullptr;
}

// Counts exact matches. A pixel blended by antialiasing is neither colour, so tests that expect
// one pixel for a point go through painted, which leaves antialiasing off.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    }
    return n;
}

} // namespace

// QtTest calls init and cleanup around each data row, not just around each test function, so a row
// starts from a new floor. Data functions are paired with their tests by the _data suffix; their
// place in this list does not matter.
class TestCTipoCloudRec : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sideFilesBesideTheDocument();
    void badSideFileDropsOnlyThatPart_data();
    void badSideFileDropsOnlyThatPart();
    void unsafeNames_data();
    void unsafeNames();
    void clipboardLeavesSavedFiles();
    void cloneCopiesParts();
    void centreWrittenIsTheOneRead();
    void placeReadIsThePlaceSaved_data();
    void placeReadIsThePlaceSaved();
    void paintsTheSlice_data();
    void paintsTheSlice();
    void cachedRepaintKeepsColours();
    void pictureOnThreadsAsInOnePass_data();
    void sliceOfALargePart();
    void pictureOnThreadsAsInOnePass();
    void traslaMovesPartsAndCentreOnce();
    void sliceAfterAMoveAndAChange_data();
    void sliceAfterAMoveAndAChange();
    void deformAndMirror_data();
    void deformAndMirror();
    void imageSize();
    void baricentreOfKeptPoints();
    void boxOfThePoints_data();
    void boxOfThePoints();
    void distancesFromDensity_data();
    void distancesFromDensity();
    void sectionPolygons_data();
    void sectionPolygons();
    void objectOfPoints();
    void sliceOnRaisedFloor();
    void sectionAsTheFullScanChains();

private:
    FloorFixture m_fixture{FloorFixture::SenzaScena};
    // Set again by init for each row, so nothing may hold on to a floor, or a cloud standing on
    // it, from an earlier row.
    CTipoLucRec* m_floor = nullptr;
    // Lives as long as the test object, so files from one test are still there in the next. Tests
    // that save documents need file names or folders of their own.
    QTemporaryDir m_dir;
};

void TestCTipoCloudRec::init()
{
    m_floor = m_fixture.begin();
    Documento* doc = m_fixture.document();
    doc->setFileVersion(serieDocumento);
    // With this on, points of the slice take the plan colour below instead of their own, so a test
    // can count red pixels. Tests about own colours turn it off again.
    doc->gPOE.oKColoreSezionePianta = true;
    doc->gPOE.coloreSezionePianta = QColor(Qt::red);
    // At this width and without scaling a point covers a single pixel, which the expected counts
    // of paintsTheSlice rely on.
    doc->gPOE.dimensionePunti = 1;
    m_floor->setVediSezioneCloud(true);
    // At level 0 the absolute height of a point is its stored height plus the cloud's reference
    // height. Tests of a raised floor change this before they build the cloud.
    m_floor->setQuotaLuc(0);
}

void TestCTipoCloudRec::cleanup()
{
    m_fixture.end();
}

void TestCTipoCloudRec::sideFilesBesideTheDocument()
{
    DocumentoProva source;
    source.setFileVersion(serieDocumento);
    // The five points span 0 to 100 in x and 0 to 80 in z, which gives the centre (50, 0, 40)
    // checked after the read.
    CTipoCloudRec* cloud =
        nuvola(&source, source.mainHdl.at(0), {{0, 10, 0, 100, 10, 50}, {20, 30, 40, 60, 70, 80, 5, 5, 5}});
    // Has to be read before the save: the file names carry this value, and saving sets the counter
    // back.
    const int counter = source.indiceFileNuvola;
    const QString file = m_dir.filePath(QStringLiteral("Casa.old.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));

    // The base name stops at the first dot; the record holds bare names.
    const QString first = QStringLiteral("Casa_1_%1.cldc").arg(counter);
    const QString second = QStringLiteral("Casa_2_%1.cldc").arg(counter);
    QVERIFY(QFile::exists(m_dir.filePath(first)));
    QVERIFY(QFile::exists(m_dir.filePath(second)));
    const QByteArray document = fileBytes(file);
    QVERIFY(document.contains(streamed(first)));
    QVERIFY(document.contains(streamed(second)));
    // Dropping the four length bytes leaves the bare characters of the folder, so it would also be
    // found inside a longer path, whose length differs.
    QVERIFY(!document.contains(streamed(m_dir.path()).mid(4)));
    // One cloud: the counter comes back to 1 for the next save.
    QCOMPARE(source.indiceFileNuvola, 1);

    DocumentoProva target;
    // Exists before the read so that it catches the messages raised during it; at the end it must
    // be empty.
    MessageRecord record;
    QVERIFY(readsInto(file, &target));
    CTipoCloudRec* read = firstElementOf<CTipoCloudRec>(target);
    QVERIFY(read);
    QCOMPARE(read->parti().size(), std::size_t(2));
    QCOMPARE(read->parti().at(1)->size(), std::uint64_t(3));
    QCOMPARE(read->parti().at(1)->punto(2), Ogre::Vector3(5, 5, 5));
    QCOMPARE(read->totalePunti, cloud->totalePunti);
    // The centre is where the rectangle is, at height 0.
    QCOMPARE(read->getCenterCloud(), Ogre::Vector3(50, 0, 40));
    QVERIFY(record.messages.isEmpty());
}

void TestCTipoCloudRec::badSideFileDropsOnlyThatPart_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("missing") << false;
    QTest::newRow("damaged") << true;
}

void TestCTipoCloudRec::badSideFileDropsOnlyThatPart()
{
    QFETCH(bool, damaged);
    DocumentoProva source;
    // The first part goes to the side file numbered 1, which is spoiled below. The second holds
    // the one point (1, 2, 3), so the part left over can be recognised.
    nuvola(&source, source.mainHdl.at(0), {{0, 0, 0, 10, 0, 10}, {1, 2, 3}});
    // A plain rectangle beside the cloud, looked up again after the read to see that the loss of a
    // part does not cost the document its other elements.
    auto* after = new CTipoRetRec(QRectF(0, 0, 50, 50), source.mainHdl.at(0));
    after->setMyDocument(&source);
    const QString file =
        m_dir.filePath(damaged ? QStringLiteral("Rotta.vltc") : QStringLiteral("Manca.vltc"));
    const int counter = source.indiceFileNuvola;
    QVERIFY(CSerialize::saveGraphics(file, &source));
    const QString first = QFileInfo(file).path() + QLatin1Char('/') + QFileInfo(file).baseName()
                          + QStringLiteral("_1_%1.cldc").arg(counter);
    if (damaged) {
        QFile side(first);
        QVERIFY(side.open(QIODevice::ReadWrite));
        // Three bytes less leave the file present but too short for its contents, so the read
        // takes the path for a damaged file and not the one for a missing file.
        side.resize(side.size() - 3);
    } else {
        QVERIFY(QFile::remove(first));
    }

    // With no window nobody is asked: the part is dropped, the rest stays.
    MessageRecord record;
    DocumentoProva target;
    QVERIFY(readsInto(file, &target));
    CTipoCloudRec* read = firstElementOf<CTipoCloudRec>(target);
    QVERIFY(read);
    QCOMPARE(read->parti().size(), std::size_t(1));
    QCOMPARE(read->parti().at(0)->punto(0), Ogre::Vector3(1, 2, 3));
    QVERIFY(firstElementOf<CTipoRetRec>(target));
    // A damaged file is named to the user; a missing one only asked about.
    QCOMPARE(record.messages.size(), damaged ? 1 : 0);
    if (damaged)
        QVERIFY(record.texts().first().contains(first));
}

void TestCTipoCloudRec::unsafeNames_data()
{
    QTest::addColumn<QString>("name");
    // Seen from the folder interna, this name leads to a good side file that the test saves one
    // level up. The refusal must therefore come from the name, not from a file that could not be
    // found.
    QTest::newRow("parent folder") << QStringLiteral("../fuori.cldc");
    QTest::newRow("absolute") << m_dir.filePath(QStringLiteral("fuori.cldc"));
    // Goes down one folder and up two, so it ends at the same file as the first row although it
    // does not begin with dots.
    QTest::newRow("sub folder") << QStringLiteral("dentro/../../fuori.cldc");
    QTest::newRow("backslash") << QStringLiteral("..\\fuori.cldc");
    QTest::newRow("other extension") << QStringLiteral("fuori.txt");
    QTest::newRow("link out of the folder") << QStringLiteral("collegamento.cldc");
}

void TestCTipoCloudRec::unsafeNames()
{
    QFETCH(QString, name);
    // A good side file outside the document's folder, and a link to it inside.
    const QString inner = m_dir.filePath(QStringLiteral("interna"));
    QDir().mkpath(inner);
    RAzEDPointcloud outside;
    outside.setPunti({1, 1, 1}, {1});
    QVERIFY(outside.save(m_dir.filePath(QStringLiteral("fuori.cldc"))));
    QVERIFY(outside.save(m_dir.filePath(QStringLiteral("fuori.txt"))));
    QFile::link(m_dir.filePath(QStringLiteral("fuori.cldc")), inner + QStringLiteral("/collegamento.cldc"));

    Documento* doc = m_fixture.document();
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {{0, 0, 0, 10, 0, 10}});
    // Makes interna the document's folder, one level below the files saved above, so they count as
    // outside it.
    doc->pathDocumentOpening = inner + QStringLiteral("/Casa.vltc");
    QByteArray record;
    {
        QDataStream out(&record, QIODevice::WriteOnly);
        cloud->copia(out);
    }
    const QString written = CTipoCloudRec::cartellaAppunti();
    QVERIFY(!written.isEmpty());
    // The copy's only side-file name is swapped for the one under test.
    int at = -1;
    QString original;
    // The folder can hold side files of earlier copies too. The right one is the file whose
    // streamed name occurs in this record.
    for (const QString& candidate : QDir(written).entryList({QStringLiteral("*.cldc")})) {
        at = record.indexOf(streamed(candidate));
        if (at >= 0) {
            original = candidate;
            break;
        }
    }
    QVERIFY(at >= 0);
    // The whole streamed string is replaced, its length included. Changing the characters alone
    // would leave the old length in front, and a longer or shorter name would put the fields after
    // it out of step.
    record.replace(at, streamed(original).size(), streamed(name));

    MessageRecord messages;
    CTipoCloudRec* read = readBack(record, doc, m_floor);
    QVERIFY(read);
    // The read itself succeeds and gives a cloud; only the part is left out, with one message that
    // quotes the refused name.
    QCOMPARE(read->parti().size(), std::size_t(0));
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.texts().first().contains(name));
}

void TestCTipoCloudRec::clipboardLeavesSavedFiles()
{
    DocumentoProva source;
    // Two parts here and one in the next cloud make the three side files counted after the save.
    CTipoCloudRec* a = nuvola(&source, source.mainHdl.at(0), {{0, 0, 0, 10, 0, 10}, {3, 3, 3}});
    CTipoCloudRec* b = nuvola(&source, source.mainHdl.at(0), {{500, 7, 500, 600, 7, 600, 550, 8, 550}});
    Q_UNUSED(a)
    const QString folder = m_dir.filePath(QStringLiteral("appunti"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("Appunti.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));
    const QStringList saved = QDir(folder).entryList({QStringLiteral("*.cldc")});
    QCOMPARE(saved.size(), 3);
    // Contents are kept as well as names, since a file overwritten under its own name would leave
    // the folder listing unchanged.
    QMap<QString, QByteArray> before;
    for (const QString& name : saved)
        before.insert(name, fileBytes(QDir(folder).filePath(name)));

    // Only the second cloud is copied, so the paste must bring one part with that cloud's three
    // points.
    const QByteArray clip = CSerialize::copiaAppunti({b}, &source);
    QVERIFY(!clip.isEmpty());
    // The copy writes nothing beside the document, so no saved name can
    // take another cloud's points.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.cldc")}), saved);
    for (const QString& name : saved)
        QCOMPARE(fileBytes(QDir(folder).filePath(name)), before.value(name));

    QList<QGraphicsItem*> pasted;
    QVERIFY(CSerialize::incollaAppunti(clip, &source, pasted));
    QCOMPARE(pasted.size(), 1);
    auto* copy = qgraphicsitem_cast<CTipoCloudRec*>(pasted.first());
    QVERIFY(copy);
    QCOMPARE(copy->parti().size(), std::size_t(1));
    QCOMPARE(copy->parti().at(0)->punto(2), Ogre::Vector3(550, 8, 550));
}

void TestCTipoCloudRec::cloneCopiesParts()
{
    Documento* doc = m_fixture.document();
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {{0, 0, 0, 10, 0, 10}, {4, 4, 4}});
    cloud->setQuotaRIferimento(25);
    auto* copy = dynamic_cast<CTipoCloudRec*>(cloud->newclone());
    QVERIFY(copy);
    QCOMPARE(copy->parti().size(), std::size_t(2));
    // The clone must own separate parts. With shared ones, the move below would shift the points
    // of the source as well.
    QVERIFY(copy->parti().at(1) != cloud->parti().at(1));
    QCOMPARE(copy->parti().at(1)->punto(0), Ogre::Vector3(4, 4, 4));
    // Each part refers back to the cloud it belongs to; in a clone that must be the clone and not
    // the source.
    QCOMPARE(copy->parti().at(1)->itemCloud(), copy);
    QCOMPARE(copy->quotaRIferimento(), 25.0);
    // Moving the copy leaves the source's points alone.
    copy->trasla(100, 0);
    QCOMPARE(cloud->parti().at(1)->punto(0), Ogre::Vector3(4, 4, 4));
    // Properties taken from a cloud change nothing.
    cloud->copiaProprieta();
    // Either no default rectangle exists or it is still a plain one: a cloud must not take its
    // place as the source of properties.
    QVERIFY(!doc->defaultRect() || doc->defaultRect()->type() == CTipoRetRec::Type);
}

// Far from the origin a centre kept in single precision drifts from the
// rectangle's as the cloud moves: what was saved, read back, was saved
// as another record.
void TestCTipoCloudRec::centreWrittenIsTheOneRead()
{
    Documento* doc = m_fixture.document();
    // Near 1e7 neighbouring floats are 1 apart. Moving a single-precision centre x of 10000020 by
    // 0.6 gives 10000021, and again 10000022, while the rectangle in doubles reaches 10000021.2,
    // which narrows to 10000021.
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {{1e7, 0, 1e7, 1e7 + 40, 0, 1e7 + 20}});
    cloud->trasla(0.6, 0);
    cloud->trasla(0.6, 0);
    const QByteArray first = copied(cloud);
    CTipoCloudRec* read = readBack(first, doc, m_floor);
    QVERIFY(read);
    const QPointF centre = centreOf(first);
    QCOMPARE(centreOf(copied(read)), centre);
    const QPointF rectangle = cloud->mapToScene(cloud->rect().center());
    // The expected centre is narrowed to float as the record's is; compared as doubles, 10000021.2
    // and 10000021 would differ.
    QCOMPARE(centre, QPointF(double(float(rectangle.x())), double(float(rectangle.y()))));
}

void TestCTipoCloudRec::placeReadIsThePlaceSaved_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("position");
    // The top edge is one representable step below -75, so the rectangle misses being centred on
    // its origin by the smallest amount a double can hold there.
    QTest::newRow("fuori centro di un'ultima cifra")
        << QRectF(-100, std::nextafter(-75.0, -100.0), 200, 150) << QPointF(100, 75);
    // The width is negative and smaller than the smallest normal double, a value that tolerant
    // comparisons take for zero.
    QTest::newRow("larghezza subnormale") << QRectF(-100, -75, -6.95e-310, 150) << QPointF(100, 0);
    QTest::newRow("lontano") << QRectF(-20.3, -10.1, 40.6, 20.2) << QPointF(1e7 + 0.3, -2e6);
}

// A cloud read and saved again is saved as read: centring it again moved
// it by a last digit each time, as the toolkit kept its old rectangle for
// one within its rounding of it.
void TestCTipoCloudRec::placeReadIsThePlaceSaved()
{
    QFETCH(QRectF, rect);
    QFETCH(QPointF, position);
    Documento* doc = m_fixture.document();
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {{0, 0, 0, 10, 0, 10}});
    // Replaces the rectangle and, below, the position that adattaAiPunti derived from the points,
    // so the record carries exactly the row's values.
    cloud->setRect(rect);
    cloud->setPosNoSignal(position);
    QByteArray record = copied(cloud);
    QByteArray places[3];
    // Each pass reads the record that the pass before it wrote, so a drift would add up. The
    // comparison starts from the first record saved after a read, not from the cloud's own.
    for (QByteArray& place : places) {
        CTipoCloudRec* read = readBack(record, doc, m_floor);
        QVERIFY(read);
        record = copied(read);
        place = placeOf(record);
    }
    QCOMPARE(places[1], places[0]);
    QCOMPARE(places[2], places[0]);
}

void TestCTipoCloudRec::paintsTheSlice_data()
{
    QTest::addColumn<float>("height");
    QTest::addColumn<bool>("withParts");
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<bool>("partShown");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("blue");
    // Slice 100 +/- 5 on a floor at level 0.
    QTest::newRow("inside") << 100.f << true << true << true << true << 1 << 0;
    // Both bounds are exclusive: with the slice at 100 and 5 on each side, heights of exactly 95
    // and 105 paint nothing.
    QTest::newRow("lower bound") << 95.f << true << true << true << true << 0 << 0;
    QTest::newRow("upper bound") << 105.f << true << true << true << true << 0 << 0;
    QTest::newRow("no parts") << 100.f << false << true << true << true << 0 << 0;
    QTest::newRow("switch off") << 100.f << true << false << true << true << 0 << 0;
    QTest::newRow("part unticked") << 100.f << true << true << false << true << 0 << 0;
    // A hidden point in the slice is still painted, in blue, even when the plan colour is on.
    QTest::newRow("hidden point") << 100.f << true << true << true << false << 0 << 1;
}

void TestCTipoCloudRec::paintsTheSlice()
{
    QFETCH(float, height);
    QFETCH(bool, withParts);
    QFETCH(bool, switchOn);
    QFETCH(bool, partShown);
    QFETCH(bool, kept);
    QFETCH(int, red);
    QFETCH(int, blue);
    Documento* doc = m_fixture.document();
    // Two corners far below the slice frame the rectangle; the point under
    // test is inside it.
    CTipoCloudRec* cloud =
        nuvola(doc, m_floor, {{-200, -500, -200, 200, -500, 200, 10.f, height - 30.f, 20.f}});
    cloud->setZSez(100);
    // This is the whole thickness, so 10 means 5 above and 5 below the slice height.
    cloud->setDeltaZSez(10);
    // The reference height is added to the stored one, which is why the point was stored 30 lower:
    // 100 is stored as 70, and 70 + 30 on a floor at 0 gives 100 again.
    cloud->setQuotaRIferimento(30);
    RAzEDPointcloud* part = cloud->parti().at(0);
    part->setVisibilePianta(partShown);
    // Index 2 is the point under test; 0 and 1 are the corners.
    part->setTenuto(2, kept);
    // Stands in with the same rectangle and place but no parts, so coloured pixels could come only
    // from the element itself.
    if (!withParts) {
        auto* bare = new CTipoCloudRec(m_floor);
        bare->setMyDocument(doc);
        bare->setRect(cloud->rect());
        bare->setPos(cloud->pos());
        cloud = bare;
    }
    m_floor->setVediSezioneCloud(switchOn);
    const QImage image = painted(cloud);
    QCOMPARE(pixelsOf(image, Qt::red), red);
    QCOMPARE(pixelsOf(image, Qt::blue), blue);
}

void TestCTipoCloudRec::cachedRepaintKeepsColours()
{
    Documento* doc = m_fixture.document();
    doc->gPOE.oKColoreSezionePianta = false;
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {{-200, -500, -200, 200, -500, 200}});
    cloud->aggiungiParte(parte(doc, {10, 0, 10}, 0xffff0000u));  // blue
    cloud->aggiungiParte(parte(doc, {-50, 0, 30}, 0xff00ffffu)); // yellow
    cloud->setZSez(0);
    // Part 0 holds the corners, so this hides the yellow point. The first paint shows it in blue
    // beside the point that is blue by itself, hence two blue pixels.
    cloud->parti().at(2)->setTenuto(0, false);
    const QImage live = painted(cloud);
    QCOMPARE(pixelsOf(live, Qt::blue), 2);
    // The first paint leaves the slice in the cache and clears the flag, so the next one draws
    // from the cache. The cache holds the two points at height 0; the corners at -500 are outside
    // the slice.
    QVERIFY(!cloud->ricalcolaPianta);
    QCOMPARE(cloud->puntiInCache(), 2);
    // From the cache each point has its own colour, the hidden one too.
    const QImage cached = painted(cloud);
    QCOMPARE(pixelsOf(cached, Qt::blue), 1);
    QCOMPARE(pixelsOf(cached, Qt::yellow), 1);
    QVERIFY(!cloud->ricalcolaPianta);
}

void TestCTipoCloudRec::pictureOnThreadsAsInOnePass_data()
{
    QTest::addColumn<bool>("oneColour");
    QTest::addColumn<double>("width");
    QTest::newRow("plan colour, wide points") << true << 3.0;
    QTest::newRow("own colours, wide points") << false << 2.0;
    QTest::newRow("plan colour, thin points") << true << 1.0;
}

void TestCTipoCloudRec::pictureOnThreadsAsInOnePass()
{
    // Thousands of points in the slice, crowded so that strokes overlap
    // across the bands, at a scale that leaves them between pixels,
    // antialiased: the picture drawn in bands on threads has every pixel
    // of the one drawn in one pass.
    QFETCH(bool, oneColour);
    QFETCH(double, width);
    Documento* doc = m_fixture.document();
    doc->gPOE.oKColoreSezionePianta = oneColour;
    doc->gPOE.dimensionePunti = width;
    // A fixed seed gives the same points in each run, so a difference between the pictures can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-200.f, 200.f);
    Punti xyz{-200, -500, -200, 200, -500, 200};
    std::vector<quint32> colours{0xff000000u, 0xff000000u};
    for (int i = 0; i < 20000; ++i) {
        // Forty rows 9 apart, each spread by 20 either way, so neighbouring rows overlap. The last
        // row is centred on 39 * 9 - 180 = 171, which keeps all points within the corners at -200
        // and 200.
        xyz << across(random) << 0.f << across(random) * 0.1f + float(i % 40) * 9.f - 180.f;
        colours.push_back(0xff000000u | (random() & 0x00ffffffu));
    }
    // Built by hand because the helper parte gives one colour to all points, while the order of
    // overlapping strokes shows only when colours differ.
    auto* part = new RAzEDPointcloud(doc);
    part->setPunti(std::vector<float>(xyz.begin(), xyz.end()), colours);
    auto* cloud = new CTipoCloudRec(m_floor);
    cloud->setMyDocument(doc);
    cloud->aggiungiParte(part);
    cloud->adattaAiPunti();
    cloud->setZSez(0);
    const auto picture = [cloud](int threads) {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
        // Forces the slice to be cut again; otherwise the second picture would start from the
        // cache that the first one left.
        cloud->ricalcolaPianta = true;
        QImage image(700, 650, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(350, 325);
        // The 400 units become 548 pixels, which fit the image, and the uneven factor puts points
        // between pixels.
        painter.scale(1.37, 1.37);
        painter.setTransform(cloud->sceneTransform(), true);
        QStyleOptionGraphicsItem option;
        cloud->paint(&painter, &option, nullptr);
        painter.end();
        return image;
    };
    // The pool is shared by the whole process, so its limit is remembered here and put back after
    // the two pictures.
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    const QImage onePass = picture(1);
    const QImage bands = picture(8);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    QCOMPARE(cloud->puntiInCache(), 20000);
    // At least 3 in 100 pixels must be drawn on, otherwise two blank pictures would count as
    // equal.
    QVERIFY(pixelsOf(onePass, Qt::white) < 700 * 650 * 97 / 100);
    QVERIFY(bands == onePass);
}

void TestCTipoCloudRec::sliceOfALargePart()
{
    // Over a million points, scanned in stretches on threads: one in a
    // thousand is in the slice, the last one of all too, each once.
    Documento* doc = m_fixture.document();
    // Indices 0 to 1200001: the multiples of 1000 are 1201 points, and the last index, which is
    // not one of them, makes 1202. That is the kPunti / 1000 + 2 expected below.
    constexpr int kPunti = 1200002;
    Punti xyz(3 * kPunti);
    for (int i = 0; i < kPunti; ++i) {
        xyz[3 * i] = float(i % 400) - 200.f;
        xyz[3 * i + 1] = i % 1000 == 0 || i == kPunti - 1 ? 0.f : 500.f;
        xyz[3 * i + 2] = float(i / 400 % 400) - 200.f;
    }
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {xyz});
    cloud->setZSez(0);
    cloud->setDeltaZSez(10);
    // Painting is what cuts the slice and fills the cache; the picture itself is not used.
    painted(cloud);
    QCOMPARE(cloud->puntiInCache(), kPunti / 1000 + 2);
}

void TestCTipoCloudRec::traslaMovesPartsAndCentreOnce()
{
    Documento* doc = m_fixture.document();
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {{0, 1, 0, 100, 1, 50}, {40, 2, 20}});
    // Taken by value before the move. If both the parts and the cloud shifted the centre, it would
    // end at 20 and 10 from here instead of 10 and 5.
    const Ogre::Vector3 centre = cloud->getCenterCloud();
    const QRectF box = cloud->getBox();
    cloud->trasla(10, 5);
    QCOMPARE(cloud->parti().at(0)->punto(1), Ogre::Vector3(110, 1, 55));
    QCOMPARE(cloud->parti().at(1)->punto(0), Ogre::Vector3(50, 2, 25));
    QCOMPARE(cloud->getCenterCloud(), centre + Ogre::Vector3(10, 0, 5));
    QCOMPARE(cloud->getBox(), box.translated(10, 5));
}

void TestCTipoCloudRec::sliceAfterAMoveAndAChange_data()
{
    // The number selects the case of the switch in the test; 0 falls through to the default and
    // changes nothing.
    QTest::addColumn<int>("change");
    QTest::newRow("the move alone") << 0;
    QTest::newRow("turned about x") << 1;
    QTest::newRow("points replaced") << 2;
    QTest::newRow("points dropped") << 3;
    QTest::newRow("slice raised") << 4;
}

// A move by fractional units, then a change of the points or the slice
// before the next paint: the slice painted holds the points a fresh copy
// of the cloud cuts, in the same order, to the last bit.
void TestCTipoCloudRec::sliceAfterAMoveAndAChange()
{
    QFETCH(int, change);
    Documento* doc = m_fixture.document();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-150.f, 150.f), height(-20.f, 20.f);
    Punti xyz{-200, -500, -200, 200, -500, 200};
    for (int i = 0; i < 3000; ++i)
        xyz << across(random) << height(random) << across(random);
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {xyz});
    cloud->setZSez(0);
    cloud->setDeltaZSez(10);
    // The slice must be in the cache before the move, since the test is about a cached slice that
    // is moved and then made out of date.
    painted(cloud);
    const int before = cloud->puntiInCache();
    QVERIFY(before > 0);
    RAzEDPointcloud* part = cloud->parti().at(0);
    cloud->trasla(0.3, 0.7);
    switch (change) {
    // Turning about x changes the heights, so points enter and leave the slice. A cache that was
    // merely shifted would be wrong.
    case 1: part->rotate(Ogre::Vector3::ZERO, 30, 0, 0); break;
    case 2: {
        std::vector<float> other(part->getPointsarray());
        // Starting at 1 in steps of 3 touches the heights alone. With the slice from -5 to 5, a
        // point at -10 comes in at -3 and one at 0 goes out at 7.
        for (std::size_t i = 1; i < other.size(); i += 3)
            other[i] += 7;
        part->setPunti(std::move(other), part->getColorsarray());
        break;
    }
    case 3:
        for (std::uint64_t i = 0; i < part->size(); i += 2)
            part->setTenuto(i, false);
        part->updatePoints();
        break;
    // The slice moves from -5 to 5 up to 1 to 11, so points that were cut before drop out and
    // others come in without the parts changing.
    case 4: cloud->setZSez(6); break;
    default: break;
    }
    painted(cloud);
    // The clone is painted for the first time from its own moved points, so its slice serves as
    // the reference for the cached one.
    auto* copy = static_cast<CTipoCloudRec*>(cloud->newclone());
    painted(copy);
    QVERIFY(copy->puntiInCache() > 0);
    QCOMPARE(cloud->puntiPianta, copy->puntiPianta);
    // A move in plan changes no height, so the same number of points must stay in the slice.
    if (change == 0)
        QCOMPARE(cloud->puntiInCache(), before);
    // Out of its scene first: only then does it free its parts.
    if (copy->scene())
        copy->scene()->removeItem(copy);
    delete copy;
}

void TestCTipoCloudRec::deformAndMirror_data()
{
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<Ogre::Vector3>("far");
    QTest::addColumn<QRectF>("box");
    // About (0, 0): the corner (100, 7, 50) goes where the factors send it.
    QTest::newRow("double") << 2.0 << 2.0 << Ogre::Vector3(200, 7, 100) << QRectF(0, 0, 200, 100);
    // The corner at z 50 goes to -50, so the box must start at -50 and keep a positive height, not
    // run backwards from 0.
    QTest::newRow("mirror y") << 1.0 << -1.0 << Ogre::Vector3(100, 7, -50) << QRectF(0, -50, 100, 50);
}

void TestCTipoCloudRec::deformAndMirror()
{
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(Ogre::Vector3, far);
    QFETCH(QRectF, box);
    Documento* doc = m_fixture.document();
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {{0, 3, 0, 100, 7, 50}});
    // The first factor acts on x and the second on z; the height 7 of the far point stays as it is
    // in both rows.
    cloud->deforma(QPointF(0, 0), Ogre::Vector3::ZERO, fx, fy, 1);
    QCOMPARE(cloud->parti().at(0)->punto(1), far);
    QCOMPARE(cloud->getBox(), box);
    QCOMPARE(cloud->getCenterCloud(), Ogre::Vector3(float(box.center().x()), 0, float(box.center().y())));
}

void TestCTipoCloudRec::imageSize()
{
    Documento* doc = m_fixture.document();
    doc->gPOF.scalaNaturale = 100;
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {{0, 0, 0, 1000, 0, 500}});
    CTipoPixmapRec* picture = cloud->image(300);
    QVERIFY(picture);
    // At scale 100 the 1000 cm become 10 cm on paper, 3.937 inches, and at 300 dots an inch 1181
    // pixels; the 500 cm give 590.55, rounded to 591. The density is 300 / 0.0254, or 11811 dots a
    // metre.
    QCOMPARE(picture->pixmap().size(), QSize(1181, 591));
    QCOMPARE(picture->pixmap().toImage().dotsPerMeterX(), 11811);
    QCOMPARE(picture->parentItem(), static_cast<QGraphicsItem*>(m_floor));
}

void TestCTipoCloudRec::baricentreOfKeptPoints()
{
    Documento* doc = m_fixture.document();
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {{0, 0, 0, 10, 20, 30, 1000, 1000, 1000}});
    // The two points left average to (5, 10, 15); dividing their sum by the stored three would
    // give (3.3, 6.7, 10).
    cloud->parti().at(0)->setTenuto(2, false);
    // The stored count (3) is not what the hidden point leaves.
    QCOMPARE(cloud->baricentroCLoud(), Ogre::Vector3(5, 10, 15));
    // With no points there is nothing to divide by, and the result is the zero vector.
    CTipoCloudRec* empty = nuvola(doc, m_floor, {});
    QCOMPARE(empty->baricentroCLoud(), Ogre::Vector3::ZERO);
}

void TestCTipoCloudRec::boxOfThePoints_data()
{
    QTest::addColumn<QVector<Punti>>("parts");
    // The expected box is the minimum x, y, z followed by the maximum x, y, z.
    QTest::addColumn<Punti>("box");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("one part") << QVector<Punti>{{1, 2, 3, -4, 5, -6}} << Punti{-4, 2, -6, 1, 5, 3};
    QTest::newRow("over the parts") << QVector<Punti>{{1, 2, 3}, {-4, 5, -6}, {0, 9, 0}}
                                    << Punti{-4, 2, -6, 1, 9, 3};
    // NaN is passed over for each coordinate, not for the whole point: the first point still gives
    // y 2 and z 3, the second x 1 and z -3.
    QTest::newRow("NaN passed over") << QVector<Punti>{{nan, 2, 3, 1, nan, -3}} << Punti{1, 2, -3, 1, 2, 3};
    QTest::newRow("a part of NaN alone") << QVector<Punti>{{nan, nan, nan}, {1, 2, 3}} << Punti{1, 2, 3, 1, 2, 3};
    // An axis without one usable value keeps a minimum of plus infinity and a maximum of minus
    // infinity, while the other axes are measured as usual.
    QTest::newRow("an axis of NaN alone")
        << QVector<Punti>{{1, nan, 3}} << Punti{1, inf, 3, 1, -inf, 3};
    QTest::newRow("infinities") << QVector<Punti>{{inf, -inf, 0, 1, 1, 1}} << Punti{1, -inf, 0, inf, 1, 1};
}

void TestCTipoCloudRec::boxOfThePoints()
{
    QFETCH(QVector<Punti>, parts);
    QFETCH(Punti, box);
    CTipoCloudRec* cloud = nuvola(m_fixture.document(), m_floor, parts);
    Ogre::AxisAlignedBox b;
    cloud->calculateBoundingBox(b);
    QVERIFY(!b.isNull());
    const Ogre::Vector3 lo = b.getMinimum(), hi = b.getMaximum();
    // The outer parentheses are needed: the preprocessor does not group by braces and would split
    // the list at its commas into extra macro arguments.
    QCOMPARE((Punti{lo.x, lo.y, lo.z, hi.x, hi.y, hi.z}), box);
}

void TestCTipoCloudRec::distancesFromDensity_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<float>>("extent");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("minimum");
    // 1000 points in 1000 x 1000 x 1000: spacing 100.
    QTest::newRow("dense") << 1000 << QVector<float>{1000, 1000, 1000} << 800.0 << 50.0;
    // Without points, or with a box of no volume as in the next row, no spacing can be worked out
    // and the fixed distances 50 and 2 apply.
    QTest::newRow("no points") << 0 << QVector<float>{1000, 1000, 1000} << 50.0 << 2.0;
    QTest::newRow("flat box") << 1000 << QVector<float>{1000, 0, 1000} << 50.0 << 2.0;
}

void TestCTipoCloudRec::distancesFromDensity()
{
    QFETCH(int, count);
    QFETCH(QVector<float>, extent);
    QFETCH(double, maximum);
    QFETCH(double, minimum);
    // No floor and no document are needed, as the distances depend only on the count and the box
    // set here.
    CTipoCloudRec cloud(nullptr);
    cloud.totalePunti = count;
    cloud.setBoundingVolume(
        Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3(extent[0], extent[1], extent[2])));
    cloud.calcolaMaxMinPoligoni();
    // The spacing is the cube root of 1e9 / 1000, that is 100; the maximum is 8 times it and the
    // minimum half. The small tolerance allows for rounding in the root.
    QVERIFY(std::abs(cloud.distanzaMassima - maximum) < 1e-3);
    QVERIFY(std::abs(cloud.distanzaMinima - minimum) < 1e-3);
}

void TestCTipoCloudRec::sectionPolygons_data()
{
    QTest::addColumn<Punti>("points");
    QTest::addColumn<double>("maxGap");
    // Corners are listed in the order the chain takes them. In the rectangle row it goes from (0,
    // 0) to (0, 300), since 300 is nearer than the 400 to (400, 0), and ends at (400, 0).
    QTest::addColumn<QList<QPolygonF>>("expected");
    // Slice points at y + 30 + the floor's 300 = 420 (zSez 420), others below.
    QTest::newRow("rectangle") << Punti{0, 90, 0, 400, 90, 0, 400, 90, 300, 0, 90, 300, 200, -80, 150}
                               << 500.0
                               << QList<QPolygonF>{QPolygonF({{0, 0}, {0, 300}, {400, 300}, {400, 0}})};
    // From (40, 40) the nearest point left is about 961 away, beyond the gap of 50, so the first
    // chain ends there and a second one starts.
    QTest::newRow("two groups") << Punti{0,    90, 0, 40,   90, 0, 40,   90, 40,
                                         1000, 90, 0, 1040, 90, 0, 1040, 90, 40}
                                << 50.0
                                << QList<QPolygonF>{QPolygonF({{0, 0}, {40, 0}, {40, 40}}),
                                                    QPolygonF({{1000, 0}, {1040, 0}, {1040, 40}})};
    // A point that coincides with the chain's end never enters it.
    QTest::newRow("coincident") << Punti{0, 90, 0, 0.5f, 90, 0, 40, 90, 0, 40, 90, 40} << 50.0
                                << QList<QPolygonF>{QPolygonF({{0, 0}, {40, 0}, {40, 40}})};
}

void TestCTipoCloudRec::sectionPolygons()
{
    QFETCH(Punti, points);
    QFETCH(double, maxGap);
    QFETCH(QList<QPolygonF>, expected);
    Documento* doc = m_fixture.document();
    m_floor->setQuotaLuc(300);
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {points});
    // The section is an absolute height, as the plan draws it.
    cloud->setZSez(420);
    cloud->setQuotaRIferimento(30);
    // Set by hand in place of the distances worked out from the density, so the rows decide which
    // points join and which are dropped.
    cloud->distanzaMassima = maxGap;
    cloud->distanzaMinima = 2;
    cloud->createSectionPolygon(1, Qt::black);
    QCOMPARE(cloud->listaPoligoni.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(cloud->listaPoligoni.at(i));
        QVERIFY(polygon);
        QCOMPARE(polygon->parentItem(), static_cast<QGraphicsItem*>(m_floor));
        QVERIFY(!polygon->chiuso());
        // The polygon keeps its corners in its own coordinates, so they are mapped to the scene
        // before the comparison.
        QCOMPARE(polygon->mapToScene(polygon->polygon()), expected.at(i));
        // Above the floor: the reference height is in zSez already.
        QCOMPARE(polygon->quota, 420.0 - 300);
        QCOMPARE(polygon->spessoreSolaio, cloud->deltaZSez());
        QVERIFY(!polygon->parteVisibile(0) && polygon->parteVisibile(1) && !polygon->parteVisibile(2));
    }
}

void TestCTipoCloudRec::objectOfPoints()
{
    Documento* doc = m_fixture.document();
    // Two points lie at height 0, in the slice; the third, at -200, must not become a point of the
    // object.
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {{0, 0, 0, 50, 0, 20, 100, -200, 100}});
    cloud->setZSez(0);
    CTipoObjRec* object = cloud->creaOggetto();
    QVERIFY(object);
    int points = 0;
    // Only children of the point type are counted, so other children of the object would not
    // disturb the result.
    for (QGraphicsItem* child : object->childItems())
        points += child->type() == MyPuntoGraphicItem::Type;
    QCOMPARE(points, 2);
    // With the floor's switch off the object comes empty.
    m_floor->setVediSezioneCloud(false);
    CTipoObjRec* empty = cloud->creaOggetto();
    QVERIFY(empty);
    points = 0;
    for (QGraphicsItem* child : empty->childItems())
        points += child->type() == MyPuntoGraphicItem::Type;
    QCOMPARE(points, 0);
    // A cloud with neither floor nor document gives no object at all, unlike the switch turned
    // off, which gives an empty one.
    CTipoCloudRec bare(nullptr);
    QVERIFY(!bare.creaOggetto());
}

void TestCTipoCloudRec::sliceOnRaisedFloor()
{
    // Stored 20 and 60 with reference 40 on a floor at 300: absolute 360
    // and 400. The slice at 400 holds the second alone, for the plan, the
    // polylines and the object alike.
    Documento* doc = m_fixture.document();
    m_floor->setQuotaLuc(300);
    CTipoCloudRec* cloud = nuvola(doc, m_floor, {{0, 20, 0, 100, 60, 0}});
    cloud->setQuotaRIferimento(40);
    // 20 stored, plus 40 of reference, plus 300 of floor. The other point comes to 60 + 40 + 300 =
    // 400, the height of the slice below.
    QCOMPARE(cloud->quotaAssoluta(20), 360.0);
    cloud->setZSez(400);
    QCOMPARE(cloud->puntiSezione(), QVector<QPointF>{QPointF(100, 0)});
    CTipoObjRec* object = cloud->creaOggetto();
    QVERIFY(object);
    QList<MyPuntoGraphicItem*> points;
    for (QGraphicsItem* child : object->childItems()) {
        if (auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(child))
            points.append(point);
    }
    QCOMPARE(points.size(), 1);
    // Its height above the floor it stands on.
    QCOMPARE(double(points.first()->quotaElemento()), 100.0);
}

// The chains of a slice as the plain scan of the whole list makes them: the
// nearest point left (ties to the earlier), points nearer than the minimum
// dropped on the way, a new chain from the point nearest to the last end.
QList<QPolygonF> catenePerScansione(QVector<QPointF> points, double dmin, double dmax)
{
    // Chains start from the leftmost point. The stable sort keeps points of equal x in their given
    // order, on which the choice between equal distances depends.
    std::stable_sort(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    QList<QPolygonF> chains;
    QPolygonF chain;
    // The list must not be empty, as its first point is taken unchecked.
    chain.append(points.takeFirst());
    while (!points.isEmpty()) {
        const QPointF c = chain.last();
        int nearest = -1;
        double best = std::numeric_limits<double>::infinity();
        for (int i = 0; i < points.size();) {
            const double d = QLineF(points.at(i), c).length();
            if (d < dmin) {
                // The index stays put, because the next point slides into the freed place. The
                // nearest point found so far lies before it, so its index remains valid.
                points.removeAt(i);
                continue;
            }
            // The strict comparison keeps the earlier of two equally distant points.
            if (d < best) {
                best = d;
                nearest = i;
            }
            ++i;
        }
        // A point at exactly the maximum distance does not join; it starts the next chain.
        if (nearest >= 0 && best < dmax) {
            chain.append(points.takeAt(nearest));
            continue;
        }
        chains.append(chain);
        chain.clear();
        // Nearest is still -1 when the points left were all too close and were dropped. The list
        // is then empty, the loop ends, and the empty chain is not added below.
        if (nearest >= 0)
            chain.append(points.takeAt(nearest));
    }
    if (!chain.isEmpty())
        chains.append(chain);
    return chains;
}

void TestCTipoCloudRec::sectionAsTheFullScanChains()
{
    Documento* doc = m_fixture.document();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(0, 600);
    std::uniform_int_distribution<int> grid(0, 60);
    // Even rounds use the lattice and odd ones free positions. The last two rounds have a minimum
    // of 12, so on the lattice the neighbours 10 away are dropped.
    for (int round = 0; round < 4; ++round) {
        Punti xyz;
        QVector<QPointF> plan;
        for (int i = 0; i < 400; ++i) {
            // Some points on a 10 cm lattice, so that equal distances occur.
            const float x = round % 2 ? along(random) : 10.f * grid(random);
            const float z = round % 2 ? along(random) : 10.f * grid(random);
            xyz << x << 0 << z;
            // The same points in the same order as in the cloud, because ties are settled by
            // position in the list.
            plan << QPointF(x, z);
        }
        // A far group: the next chain starts across many empty cells.
        xyz << 50000 << 0 << 50000 << 50040 << 0 << 50000 << 50040 << 0 << 50040;
        plan << QPointF(50000, 50000) << QPointF(50040, 50000) << QPointF(50040, 50040);
        CTipoCloudRec* cloud = nuvola(doc, m_floor, {xyz});
        cloud->setZSez(0);
        cloud->distanzaMinima = round < 2 ? 3 : 12;
        cloud->distanzaMassima = round < 2 ? 25 : 60;
        QList<QPolygonF> expected;
        for (const QPolygonF& chain :
             catenePerScansione(plan, cloud->distanzaMinima, cloud->distanzaMassima)) {
            // The plain chains are reduced to their corners before the comparison, and a chain
            // left with fewer than two corners is expected to give no polygon.
            const QVector<QPointF> corners = extractRoomCorners(chain, 135, 170, 1e-6);
            if (corners.size() >= 2)
                expected.append(QPolygonF(corners));
        }
        cloud->createSectionPolygon(1, Qt::black);
        QList<QPolygonF> made;
        // qAsConst keeps the loop from detaching the list, which would copy it.
        for (QGraphicsItem* item : qAsConst(cloud->listaPoligoni)) {
            auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
            made.append(polygon->mapToScene(polygon->polygon()));
        }
        // At least two polygons are required, so that the step from one chain to the next has
        // really taken place.
        QVERIFY(expected.size() > 1);
        QCOMPARE(made, expected);
    }
}

// Supplies the main function. The moc file is included after it because the class with Q_OBJECT is
// declared in this .cpp; without it the class would have no meta-object code and would not link.
VELTOCAD_TEST_MAIN(TestCTipoCloudRec)
#include "tst_ctipocloudrec.moc"
