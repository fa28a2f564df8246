/*
 * Checks that a floor, a library object or a set of copied items can be written from one document
 * and read into another, and that damaged input leaves the reading document as it was. Items refer
 * to line types, thicknesses and materials by list position, and the same position can mean
 * another entry in the target, so the round trips compare styles by name. Those tests use the real
 * CSerialize writers, while the merge and refusal tests mostly build their bytes by hand to choose
 * each table or fault. The salvaApriOggetto flag on the document is up only while a piece is
 * written or read, and many tests check that it is down afterwards.
 */
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "documentoprova.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/mypuntographicitem.h"
#include "io/cserialize.h"
#include "messagerecord.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "styles/cmatmetalosp.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "documentfixture.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// lineType and thickness are places in w's own lists, such as addLineType() and addThickness()
// return. x moves the whole line, so siblings can be told apart: with x = 200 it runs from (200,
// 0) to (300, 50).
CTipoSegRec* segmentOn(QGraphicsItem* parent, Documento* w, int lineType, int thickness, qreal x = 0)
{
    auto* seg = new CTipoSegRec(QLineF(x, 0, x + 100, 50), parent, w);
    seg->setTipoLineaIndex(lineType);
    seg->setPenSpessore(thickness);
    return seg;
}

// Returns the place of the new entry. Appending keeps the places of the entries already there, so
// segments made earlier keep their style; with 5 entries before the call the result is 5.
int addLineType(Documento* w, const QString& name, QVector<qreal> dashes)
{
    auto* lineType = new CTipoLinea(w->oggetto());
    lineType->setNome(name);
    *lineType->dashPattern() = dashes;
    w->m_listTipoLinea.append(lineType);
    return w->m_listTipoLinea.size() - 1;
}

// Returns the new entry's place, as addLineType() does. The pixel width and the real width are set
// separately and need not agree, which thinThicknessReadAsZero() relies on.
int addThickness(Documento* w, const QString& name, int pixels, qreal real)
{
    auto* thickness = new CSpessoreLinee(w->oggetto());
    thickness->setNome(name);
    thickness->setSpesorePixel(pixels);
    thickness->setHPGL2Spess(real);
    w->m_listSpessorePenne.append(thickness);
    return w->m_listSpessorePenne.size() - 1;
}

// The material goes once through a stream, so that it compares like one that was loaded. Tests
// that only write it delete it after pieceBytes(); materialMerge() also puts some in the
// document's list.
CTipoMateriale* material(Documento* w, const QString& name, QColor colour)
{
    CTipoMateriale m(w->oggetto());
    m.nomeMateriale = name;
    m.coloreMatRGB = colour;
    // As a file gives it back: the record keeps the alpha elsewhere.
    QByteArray bytes;
    // Both streams keep the default version of the running Qt, so the two ends agree without
    // setting one.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << m;
    QDataStream in(bytes);
    auto* read = new CTipoMateriale(w->oggetto());
    in >> *read;
    return read;
}

// A textured gold material as a file gives it back.
CTipoMateriale* paintedMaterial(Documento* w, const QString& name, QRgb pixel, float roughness)
{
    CTipoMateriale m(w->oggetto());
    m.nomeMateriale = name;
    // The colours are the same for each material made here, which leaves the image and the
    // roughness as the only painting values a caller can vary.
    m.coloreMatRGB = Qt::white;
    m.coloreTrasparenzaRGB = Qt::white;
    m.textureDiffuse = new CtipoTexture(102, &m);
    // RGB32 images read back as opaque and qRgb() makes opaque colours, so a pixel of the loaded
    // image can be compared directly with the QRgb passed in.
    m.textureDiffuse->hBitDiffuse = new QImage(8, 8, QImage::Format_RGB32);
    m.textureDiffuse->hBitDiffuse->fill(pixel);
    m.textureAttiva = true;
    // matOsp, the kind, and matOSP, the parameter object, differ only in case. Both have to say
    // METAL for the kind to agree with the object.
    m.matOsp = METAL;
    auto* metal = new CMatMetalOsp(METAL, &m);
    metal->tipoMetal = ORO;
    metal->roughness = roughness;
    m.matOSP = metal;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The encoding of some Qt types depends on the stream version, so both ends are set to the
    // same one, which pieceBytes() uses as well.
    out.setVersion(_DataStream_);
    out << m;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    auto* read = new CTipoMateriale(w->oggetto());
    in >> *read;
    return read;
}

// A piece file written field by field, so that each table can be chosen.
struct PieceFields
{
    // The defaults of magic and series give a header that the loaders accept. refusedFiles()
    // changes one of them at a time.
    quint32 magic = 0xA0B0C0D1;
    qint32 series = serieDocumento;
    // Borrowed pointers: pieceBytes() only reads them, and the test that made the materials
    // deletes them once the bytes exist.
    QVector<CTipoMateriale*> materials;
    QVector<QColor> colours;
    // Name, pixel width and real width, written in this order.
    QVector<std::tuple<QString, qint32, double>> thicknesses;
    // Only the number that is written. A single node body follows at most, so 2 announces a node
    // that is not there.
    qint32 nodeCount = 1;
};

// The order of the writes is the file layout, so no table can be moved on its own. w is more than
// a source of styles: the fill and item writers work with its flag and index lists, which are set
// up here just before they run.
QByteArray pieceBytes(Documento* w, QGraphicsItem* node, const PieceFields& f)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A bool and two 32-bit integers have the same encoding in every stream version, so these nine
    // bytes can go out before the version is set. Colours and other types that follow do not have
    // that property.
    out << false << f.magic << f.series;
    out.setVersion(_DataStream_);
    out << qint32(0);
    out << qint32(f.colours.size());
    for (const QColor& c : f.colours)
        out << c << QStringLiteral("c");
    // The count is one more than the bodies that follow, because place 0 has none. One material is
    // written as 2 and a single body, and materialMerge() then expects a map of two places, the
    // first of them 0.
    out << qint32(f.materials.size() + 1);
    for (CTipoMateriale* m : f.materials)
        out << *m;
    out << qint32(f.thicknesses.size());
    for (const auto& t : f.thicknesses)
        out << std::get<0>(t) << std::get<1>(t) << std::get<2>(t);
    // The flag has to be up while the fills and the node are written. The index lists are emptied
    // first, so that places left from an earlier save or load do not get into this piece.
    w->salvaApriOggetto = true;
    w->indiceTipiLinea.clear();
    w->indiceSpessori.clear();
    w->riempimentiBitMap.clear();
    w->riempimentiImage.clear();
    w->riempimentiDiagonale.clear();
    w->riempimentiTassello.clear();
    w->riempimentiGradiente.clear();
    w->riempimentiAutocad.clear();
    w->fillsSerialize(out);
    out << f.nodeCount;
    if (node)
        CSerialize::serializeGraphics(node, out);
    // Several tests load the file into this same document next, and refusedFiles() uses one source
    // window for all its rows, so the flag must not stay up.
    w->salvaApriOggetto = false;
    return bytes;
}

// A short write counts as a failure. The file closes on return, so the loader that opens the path
// next finds all the bytes there.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks at direct children only, so a segment inside an object on a floor is not counted for the
// floor. The order is that of childItems(), which for siblings of equal z is the order of
// insertion; the tests rely on it when they index the result.
QList<CTipoSegRec*> segmentsOf(QGraphicsItem* item)
{
    QList<CTipoSegRec*> out;
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* seg = dynamic_cast<CTipoSegRec*>(child))
            out.append(seg);
    }
    return out;
}

} // namespace

// Floor files, library objects and clipboard records with their style merge.
class TestCSerializePieces : public QObject
{
    Q_OBJECT

private:
    // One folder serves all tests and rows and is removed with the test object. Rows that use the
    // same file name overwrite each other's file, since writeFile() truncates it.
    QTemporaryDir m_dir;
    // The windows that only write a piece share one and take fresh floors.
    FloorFixture m_fixture;
    // Joins the names without creating anything, so a path through a missing folder stays
    // unusable, as writerReportsFailure() needs.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Qt Test calls this after each test function and each data row, so end() also runs where
    // begin() was never called.
    void cleanup() { m_fixture.end(); }
    void floorRoundTripMergesStyles_data();
    void floorRoundTripMergesStyles();
    void floorSeriesAlways123();
    void writerReportsFailure_data();
    void writerReportsFailure();
    void refusedFiles_data();
    void refusedFiles();
    void unreadableFileSaysWhy_data();
    void unreadableFileSaysWhy();
    void materialMerge_data();
    void materialMerge();
    void materialMergeComparesPainting_data();
    void materialMergeComparesPainting();
    void thinThicknessReadAsZero();
    void coloursReplacedOnlyByFloors();
    void libraryObjectRoundTrip();
    void clipboardRoundTrip();
    void clipboardRefusesDamage();
    void clipboardRefusesForeignRecords_data();
    void clipboardRefusesForeignRecords();
};

// shiftInTarget is the number of foreign entries put ahead of the target's own. With 2, the style
// at place 0 of the source stands at place 2 of the target, so indices copied unchanged would pick
// the wrong style.
void TestCSerializePieces::floorRoundTripMergesStyles_data()
{
    QTest::addColumn<bool>("newStyles");
    QTest::addColumn<int>("shiftInTarget");
    QTest::newRow("equal entries reused") << false << 0;
    QTest::newRow("new entries appended") << true << 0;
    QTest::newRow("target order differs") << false << 2;
}

// The first segment and the point carry the styles the row is about, while the second segment
// keeps stock ones. Mapped places and new entries thus go through the same load.
void TestCSerializePieces::floorRoundTripMergesStyles()
{
    QFETCH(bool, newStyles);
    QFETCH(int, shiftInTarget);
    DocumentoProva a;
    CTipoLucRec* floor = addFloorWithSegment(&a, false);
    floor->setNomeLuc(QStringLiteral("Piano prova"));
    // These places differ from the 0 and 1 of the second segment, so styles swapped between the
    // two segments would be noticed.
    int lineType = 2;
    int thickness = 3;
    if (newStyles) {
        lineType = addLineType(&a, QStringLiteral("TrattoFF"), {1.5, 0.5});
        thickness = addThickness(&a, QStringLiteral("PennaFF"), 9, 0.9);
    }
    // Only the name can be compared across documents: place 2 in a becomes place 4 in b when two
    // entries are put in front.
    const QString lineName = a.m_listTipoLinea.at(lineType)->nome();
    const QString thicknessName = a.m_listSpessorePenne.at(thickness)->nome();
    segmentOn(floor, &a, lineType, thickness);
    segmentOn(floor, &a, 0, 1, 200);
    auto* point = new MyPuntoGraphicItem(0, cerchio, QPointF(5, 5), floor);
    point->setMyDocument(&a);
    point->setPenSpessore(thickness);
    a.pnAtt = a.mainHdl.indexOf(floor);
    QVERIFY(CSerialize::saveLayer(path("p.vltl"), a.pnAtt, &a));
    QVERIFY(!a.salvaApriOggetto);

    DocumentoProva b;
    // Each round prepends, so the last one made comes first: after two rounds Davanti1 is at 0,
    // Davanti0 at 1 and the stock entries start at 2. Their own names keep them from matching
    // anything in the file.
    for (int i = 0; i < shiftInTarget; ++i) {
        auto* extra = new CTipoLinea(b.oggetto());
        extra->setNome(QStringLiteral("Davanti%1").arg(i));
        *extra->dashPattern() = {3.0 + i, 1.0};
        b.m_listTipoLinea.prepend(extra);
        auto* pen = new CSpessoreLinee(b.oggetto());
        pen->setNome(QStringLiteral("DavantiP%1").arg(i));
        pen->setSpesorePixel(20 + i);
        b.m_listSpessorePenne.prepend(pen);
    }
    // Counted after the extra entries are in, so whatever the load adds is the only difference.
    const int lineTypes = b.m_listTipoLinea.size();
    const int thicknesses = b.m_listSpessorePenne.size();
    const int floors = b.mainHdl.size();
    // Cleared after the setup, so that a set flag further down can only come from the load.
    b.finestra()->setModificato(false);

    QGraphicsItem* read = CSerialize::loadLayer(path("p.vltl"), b.scene());
    QVERIFY(read);
    QCOMPARE(b.mainHdl.size(), floors + 1);
    QCOMPARE(static_cast<QGraphicsItem*>(b.mainHdl.last()), read);
    QCOMPARE(b.mainHdl.last()->getNomeLuc(), QStringLiteral("Piano prova"));
    QCOMPARE(read->scene(), b.scene());
    QVERIFY(b.finestra()->modificato());
    QVERIFY(!b.salvaApriOggetto);
    QCOMPARE(b.fileVersion(), serieDocumento);
    QCOMPARE(b.m_listTipoLinea.size(), lineTypes + (newStyles ? 1 : 0));
    QCOMPARE(b.m_listSpessorePenne.size(), thicknesses + (newStyles ? 1 : 0));

    // Index 0 is the styled segment and 1 the stock one, so the file also has to keep the order in
    // which the children were added.
    const QList<CTipoSegRec*> segs = segmentsOf(read);
    QCOMPARE(segs.size(), 2);
    // Every segment comes back with the style of the same name it had.
    QCOMPARE(b.m_listTipoLinea.at(segs.at(0)->tipoLineaIndex())->nome(), lineName);
    QCOMPARE(b.m_listSpessorePenne.at(segs.at(0)->spessore())->nome(), thicknessName);
    QCOMPARE(b.m_listTipoLinea.at(segs.at(1)->tipoLineaIndex())->nome(), a.m_listTipoLinea.at(0)->nome());
    QCOMPARE(b.m_listSpessorePenne.at(segs.at(1)->spessore())->nome(), a.m_listSpessorePenne.at(1)->nome());
    // A point's thickness travels as its place in the piece's list too.
    MyPuntoGraphicItem* back = nullptr;
    for (QGraphicsItem* child : read->childItems()) {
        // The type number is what makes the static_cast valid. Custom items count from UserType,
        // which is 65536 in Qt; the hand-made clipboard records below use that number directly.
        if (child->type() == QGraphicsItem::UserType + TYPE_PUNTO)
            back = static_cast<MyPuntoGraphicItem*>(child);
    }
    QVERIFY(back);
    QCOMPARE(b.m_listSpessorePenne.at(back->spessore())->nome(), thicknessName);
}

// Even with salvaVersione25 set, a floor file has to carry serieDocumento in its header, and
// saving must leave the flag as the caller set it.
void TestCSerializePieces::floorSeriesAlways123()
{
    DocumentoProva w;
    CTipoLucRec* floor = addFloorWithSegment(&w, false);
    segmentOn(floor, &w, 0, 0);
    w.salvaVersione25 = true;
    QVERIFY(CSerialize::saveLayer(path("v25.vltl"), w.mainHdl.indexOf(floor), &w));
    QVERIFY(w.salvaVersione25);
    QByteArray bytes = readFile(path("v25.vltl"));
    QDataStream in(bytes);
    qint32 series = 0;
    QString error;
    QVERIFY(CSerialize::readHeader(in, series, error));
    QCOMPARE(series, serieDocumento);
}

// Both writers go through the same checks; the column only selects which of them is called.
void TestCSerializePieces::writerReportsFailure_data()
{
    QTest::addColumn<bool>("object");
    QTest::newRow("floor file") << false;
    QTest::newRow("library object") << true;
}

// The writer tells its caller why, and the user nothing.
void TestCSerializePieces::writerReportsFailure()
{
    QFETCH(bool, object);
    DocumentoProva w;
    CTipoLucRec* floor = addFloorWithSegment(&w, false);
    auto* obj = new CTipoObjRec(floor, &w);
    segmentOn(obj, &w, 0, 0);
    // Opening a file for writing does not create missing folders, so both writers fail at the
    // open.
    const QString bad = path(object ? "missing/folder/x.vlto" : "missing/folder/x.vltl");
    // Has to exist before the writer is called, so that a message shown during the call would be
    // recorded.
    MessageRecord record;
    QString why;
    QVERIFY(object ? !CSerialize::saveLibraryObject(bad, obj, &w, nullptr, Qt::transparent, &why)
                   : !CSerialize::saveLayer(bad, w.mainHdl.indexOf(floor), &w, &why));
    QVERIFY(record.messages.isEmpty());
    // Only the fixed start with the path is compared; the reason after the colon is left open.
    QVERIFY2(why.startsWith(QStringLiteral("Impossibile salvare il file \"%1\": ").arg(bad)),
             qPrintable(why));
    QVERIFY(!QFile::exists(bad));
    // A failed save has to lower the flag too, or it would stay in force for whatever the document
    // does next.
    QVERIFY(!w.salvaApriOggetto);
}

void TestCSerializePieces::refusedFiles_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("object");
    // 0 wrong magic, 1 series 124, 2 truncated, 3 two nodes, 4 random bytes,
    // 5 an object file opened as a floor, 6 a floor opened as an object.
    for (int object = 0; object < 2; ++object) {
        const char* kind = object ? "object" : "floor";
        QTest::addRow("%s wrong magic", kind) << 0 << bool(object);
        QTest::addRow("%s series 124", kind) << 1 << bool(object);
        QTest::addRow("%s truncated", kind) << 2 << bool(object);
        QTest::addRow("%s two nodes", kind) << 3 << bool(object);
        QTest::addRow("%s random bytes", kind) << 4 << bool(object);
        // The value is 5 in both rounds: object chooses the loader, and the file then holds the
        // opposite kind.
        QTest::addRow("%s other kind", kind) << 5 << bool(object);
    }
}

// One good piece is spoiled in one way per row, then whatever a load could change is counted
// before and after. Faults 0, 1, 3 and 5 are chosen before the bytes are made; 2 and 4 are applied
// to the finished bytes.
void TestCSerializePieces::refusedFiles()
{
    QFETCH(int, damage);
    QFETCH(bool, object);
    // The piece is written from a floor of the shared window; it is read
    // into a document of its own.
    Documento& src = *m_fixture.document();
    CTipoLucRec* floor = m_fixture.begin();
    segmentOn(floor, &src, 0, 0);
    auto* obj = new CTipoObjRec(floor, &src);
    segmentOn(obj, &src, 0, 0);
    PieceFields f;
    // Both names are new to the reading document. A loader that merged its tables before it found
    // the fault would leave an extra entry, and the counts below would show it.
    f.materials = {material(&src, QStringLiteral("NuovoFF"), Qt::red)};
    f.thicknesses = {std::make_tuple(QStringLiteral("NuovaFF"), qint32(4), 0.4)};
    QGraphicsItem* node = object ? static_cast<QGraphicsItem*>(obj) : floor;
    if (damage == 5)
        node = object ? static_cast<QGraphicsItem*>(floor) : obj;
    if (damage == 0)
        f.magic = 0x12345678;
    if (damage == 1)
        f.series = 124;
    if (damage == 3)
        f.nodeCount = 2;
    // Truncation removes the last third, so 900 bytes would become 600. The nine header bytes stay
    // whole and the reader gets past them before the data ends.
    QByteArray bytes = pieceBytes(&src, node, f);
    if (damage == 2)
        bytes.chop(bytes.size() / 3);
    if (damage == 4) {
        // The fixed seed gives the same bytes on each run, so a failing row can be repeated. The
        // length of the file does not change.
        QRandomGenerator gen(11);
        for (char& c : bytes)
            c = char(gen.bounded(256));
    }
    // The bytes already hold the materials' contents, so they are not needed for the load.
    qDeleteAll(f.materials);
    QVERIFY(writeFile(path("bad.piece"), bytes));

    DocumentoProva w;
    w.finestra()->setModificato(false);
    const int floors = w.mainHdl.size();
    const int children = w.currentLayer()->childItems().size();
    const int materials = w.materiale.size();
    const int thicknesses = w.m_listSpessorePenne.size();
    const int items = w.scene()->items().size();
    MessageRecord record;
    QString why;
    QGraphicsItem* read = object ? CSerialize::loadLibraryObject(path("bad.piece"), w.scene(), &why)
                                 : CSerialize::loadLayer(path("bad.piece"), w.scene(), &why);
    QVERIFY(!read);
    QVERIFY(record.messages.isEmpty());
    QVERIFY(!why.isEmpty());
    QCOMPARE(w.mainHdl.size(), floors);
    QCOMPARE(w.currentLayer()->childItems().size(), children);
    QCOMPARE(w.materiale.size(), materials);
    // numMateriali is a count kept beside the list, so a refused load has to leave both unchanged.
    QCOMPARE(w.numMateriali, materials);
    QCOMPARE(w.m_listSpessorePenne.size(), thicknesses);
    // Counting the whole scene also finds items left somewhere other than on the current layer.
    QCOMPARE(w.scene()->items().size(), items);
    QVERIFY(!w.finestra()->modificato());
    QVERIFY(!w.salvaApriOggetto);
    // A series such as 124, read from a refused header, must not remain as the document's version.
    QCOMPARE(w.fileVersion(), serieDocumento);
}

// The expected reason depends only on what stands at the path, so the floor and object loaders
// must give the same words.
void TestCSerializePieces::unreadableFileSaysWhy_data()
{
    QTest::addColumn<bool>("object");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("why");
    QTest::newRow("floor, no such file") << false << false << QStringLiteral("il file non esiste");
    QTest::newRow("floor, a folder") << false << true << QStringLiteral("è una cartella, non un file");
    QTest::newRow("object, no such file") << true << false << QStringLiteral("il file non esiste");
    QTest::newRow("object, a folder") << true << true << QStringLiteral("è una cartella, non un file");
}

void TestCSerializePieces::unreadableFileSaysWhy()
{
    QFETCH(bool, object);
    QFETCH(bool, folder);
    QFETCH(QString, why);
    // The two cases use different names because the rows share one folder: the directory made for
    // one row must not turn up where another expects nothing. mkpath() also succeeds when the
    // directory is already there, as in the second folder row.
    const QString file = path(folder ? "pezzo.cartella" : "pezzo.mancante");
    if (folder)
        QVERIFY(QDir().mkpath(file));
    DocumentoProva w;
    const int floors = w.mainHdl.size();
    const int children = w.currentLayer()->childItems().size();
    MessageRecord record;
    QString told;
    QGraphicsItem* read = object ? CSerialize::loadLibraryObject(file, w.scene(), &told)
                                 : CSerialize::loadLayer(file, w.scene(), &told);
    QVERIFY(!read);
    QVERIFY(record.messages.isEmpty());
    QCOMPARE(told, QStringLiteral("Impossibile aprire il file \"%1\": %2").arg(file, why));
    QCOMPARE(w.mainHdl.size(), floors);
    QCOMPARE(w.currentLayer()->childItems().size(), children);
    QVERIFY(!w.salvaApriOggetto);
    QVERIFY(!w.finestra()->modificato());
}

void TestCSerializePieces::materialMerge_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QColor>("incoming");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("name");
    const QStringList one{QStringLiteral("LegnoFF")};
    QTest::newRow("equal material reused") << one << QColor(Qt::red) << false << QStringLiteral("LegnoFF");
    QTest::newRow("same name, other colour") << one << QColor(Qt::blue) << true << QStringLiteral("LegnoFF1");
    // The file brings LegnoFF, which is taken, and so is LegnoFF1. The expected name is LegnoFF1
    // with a 2 added behind it, LegnoFF12, and not LegnoFF2.
    QTest::newRow("numbered name met first")
        << QStringList{QStringLiteral("LegnoFF1"), QStringLiteral("LegnoFF")} << QColor(Qt::blue) << true
        << QStringLiteral("LegnoFF12");
    QTest::newRow("new name kept") << one << QColor(Qt::green) << true << QStringLiteral("AltroFF");
}

// The same document writes the piece and loads it. The incoming material is only in the piece and
// never in w's list, so the merge still meets it as a foreign one.
void TestCSerializePieces::materialMerge()
{
    QFETCH(QStringList, existing);
    QFETCH(QColor, incoming);
    QFETCH(bool, added);
    QFETCH(QString, name);
    DocumentoProva w;
    for (const QString& n : existing)
        w.materiale.append(material(&w, n, Qt::red));
    // The entries were appended straight to the list, so the separate count has to be brought into
    // line by hand before the load.
    w.numMateriali = w.materiale.size();
    const int before = w.materiale.size();
    // Green marks the row with a new name. The other rows take the last existing name, LegnoFF, so
    // that the incoming material meets an entry of the same name.
    const QString incomingName = incoming == QColor(Qt::green) ? QStringLiteral("AltroFF") : existing.last();

    CTipoLucRec* floor = addFloorWithSegment(&w, false);
    PieceFields f;
    f.materials = {material(&w, incomingName, incoming)};
    const QByteArray bytes = pieceBytes(&w, floor, f);
    qDeleteAll(f.materials);
    QVERIFY(writeFile(path("m.vltl"), bytes));

    QVERIFY(CSerialize::loadLayer(path("m.vltl"), w.scene()));
    QCOMPARE(w.materiale.size(), before + (added ? 1 : 0));
    QCOMPARE(w.numMateriali, w.materiale.size());
    // This list leads from a material's place in the file to its place in the document. Place 0
    // maps to itself and place 1 is the material written above.
    QCOMPARE(w.indiceMateriali.size(), 2);
    QCOMPARE(w.indiceMateriali.at(0), 0);
    const int slot = w.indiceMateriali.at(1);
    QCOMPARE(w.materiale.at(slot)->nomeMateriale, name);
    // rgb() leaves the alpha out of the comparison.
    QCOMPARE(w.materiale.at(slot)->coloreMatRGB.rgb(), incoming.rgb());
    // The merged name is nobody else's.
    for (int i = 1; i < w.materiale.size(); ++i) {
        if (i != slot && w.materiale.at(i))
            QVERIFY(w.materiale.at(i)->nomeMateriale != name);
    }
}

// Each row differs from the document's own material in one value at most. One step in one colour
// channel, 40 to 41, is enough for a separate entry, even with the same name and colours.
void TestCSerializePieces::materialMergeComparesPainting_data()
{
    QTest::addColumn<QRgb>("pixel");
    QTest::addColumn<float>("roughness");
    QTest::addColumn<bool>("added");
    QTest::newRow("painted alike") << qRgb(120, 80, 40) << 0.25f << false;
    QTest::newRow("other image only") << qRgb(120, 80, 41) << 0.25f << true;
    QTest::newRow("other photoreal parameters only") << qRgb(120, 80, 40) << 0.5f << true;
}

void TestCSerializePieces::materialMergeComparesPainting()
{
    QFETCH(QRgb, pixel);
    QFETCH(float, roughness);
    QFETCH(bool, added);
    DocumentoProva w;
    CTipoMateriale* own = paintedMaterial(&w, QStringLiteral("LegnoFF"), qRgb(120, 80, 40), 0.25f);
    w.materiale.append(own);
    w.numMateriali = w.materiale.size();
    const int before = w.materiale.size();

    CTipoLucRec* floor = addFloorWithSegment(&w, false);
    PieceFields f;
    f.materials = {paintedMaterial(&w, QStringLiteral("LegnoFF"), pixel, roughness)};
    const QByteArray bytes = pieceBytes(&w, floor, f);
    qDeleteAll(f.materials);
    QVERIFY(writeFile(path("painted.vltl"), bytes));

    QVERIFY(CSerialize::loadLayer(path("painted.vltl"), w.scene()));
    QCOMPARE(w.materiale.size(), before + (added ? 1 : 0));
    const int slot = w.indiceMateriali.value(1);
    // The document's own material was appended last. With 4 materials before the load, a reused
    // one is at 3 and an added one at 4.
    QCOMPARE(slot, added ? before : before - 1);
    CTipoMateriale* merged = w.materiale.at(slot);
    QCOMPARE(merged->nomeMateriale, added ? QStringLiteral("LegnoFF1") : QStringLiteral("LegnoFF"));
    QCOMPARE(merged->textureDiffuse->hBitDiffuse->pixel(0, 0), pixel);
    QCOMPARE(qobject_cast<CMatMetalOsp*>(merged->matOSP)->roughness, roughness);

    // Read again, the file's material finds the entry the first read made.
    QVERIFY(CSerialize::loadLayer(path("painted.vltl"), w.scene()));
    // Where an entry was added it is now called LegnoFF1, while the file still says LegnoFF. The
    // match has to see past that renaming, or each further load would add another copy.
    QCOMPARE(w.materiale.size(), before + (added ? 1 : 0));
    QCOMPARE(w.indiceMateriali.value(1), slot);
    // On a clash the incoming material is renamed; the one the document already had keeps its
    // name.
    QCOMPARE(own->nomeMateriale, QStringLiteral("LegnoFF"));
}

// The file gives the pen a real width of 0.04 and the document's entry has 0, with name and pixels
// alike. They match only if 0.04 is read as 0; then no entry is added and the map holds just the
// existing place.
void TestCSerializePieces::thinThicknessReadAsZero()
{
    DocumentoProva w;
    const int existing = addThickness(&w, QStringLiteral("SottileFF"), 1, 0);
    const int count = w.m_listSpessorePenne.size();
    CTipoLucRec* floor = addFloorWithSegment(&w, false);
    PieceFields f;
    f.thicknesses = {std::make_tuple(QStringLiteral("SottileFF"), qint32(1), 0.04)};
    QVERIFY(writeFile(path("t.vltl"), pieceBytes(&w, floor, f)));
    QVERIFY(CSerialize::loadLayer(path("t.vltl"), w.scene()));
    QCOMPARE(w.m_listSpessorePenne.size(), count);
    QCOMPARE(w.indiceSpessori, QVector<int>{existing});
}

// Both files carry the same colour table. The object is loaded first, because after the floor has
// replaced the list there would be nothing left to show that the object had kept it.
void TestCSerializePieces::coloursReplacedOnlyByFloors()
{
    DocumentoProva w;
    const QVector<QColor> before = w.coloriPreferiti;
    CTipoLucRec* floor = addFloorWithSegment(&w, false);
    auto* obj = new CTipoObjRec(floor, &w);
    segmentOn(obj, &w, 0, 0);
    PieceFields f;
    f.colours = {QColor(1, 2, 3)};
    QVERIFY(writeFile(path("c.vlto"), pieceBytes(&w, obj, f)));
    QVERIFY(writeFile(path("c.vltl"), pieceBytes(&w, floor, f)));
    w.pnAtt = w.mainHdl.indexOf(floor);
    QVERIFY(CSerialize::loadLibraryObject(path("c.vlto"), w.scene()));
    QCOMPARE(w.coloriPreferiti, before);
    QVERIFY(CSerialize::loadLayer(path("c.vltl"), w.scene()));
    // The list is replaced and not extended: the file's single colour is all that remains,
    // together with the name "c" that pieceBytes() gives it.
    QCOMPARE(w.coloriPreferiti, f.colours);
    QCOMPARE(w.nomiColoriPreferiti, QVector<QString>{QStringLiteral("c")});
}

// The object is built from two segments of a floor and saved with a preview, then read into a
// second document, where it must land on the current layer without adding a floor.
void TestCSerializePieces::libraryObjectRoundTrip()
{
    DocumentoProva a;
    CTipoLucRec* floor = addFloorWithSegment(&a, false);
    const int lineType = addLineType(&a, QStringLiteral("OggettoFF"), {2.0, 1.0});
    CTipoSegRec* s1 = segmentOn(floor, &a, lineType, 2, 0);
    CTipoSegRec* s2 = segmentOn(floor, &a, 0, 1, 300);
    CTipoObjRec* obj = CTipoObjRec::createObjFromList(&a, {s1, s2}, floor, false);
    QVERIFY(obj);
    QCOMPARE(obj->getNomeObj(), QStringLiteral("Obj_1"));
    obj->setQuotaELemento(42);
    QImage preview(50, 20, QImage::Format_ARGB32);
    preview.fill(Qt::yellow);
    QVERIFY(CSerialize::saveLibraryObject(path("o.vlto"), obj, &a, &preview));

    QByteArray bytes = readFile(path("o.vlto"));
    QDataStream header(bytes);
    qint32 series = 0;
    QString error;
    QImage stored;
    QVERIFY(CSerialize::readHeader(header, series, error, &stored));
    // The stored preview is enlarged with its proportions kept: 50 by 20 times 20 gives 1000 by
    // 400.
    QCOMPARE(stored.size(), QSize(1000, 400));

    DocumentoProva b;
    const int floors = b.mainHdl.size();
    QGraphicsItem* read = CSerialize::loadLibraryObject(path("o.vlto"), b.scene());
    QVERIFY(read);
    auto* copy = dynamic_cast<CTipoObjRec*>(read);
    QVERIFY(copy);
    QCOMPARE(b.mainHdl.size(), floors);
    QCOMPARE(read->parentItem(), static_cast<QGraphicsItem*>(b.currentLayer()));
    QCOMPARE(copy->getNomeObj(), QStringLiteral("Obj_1"));
    QCOMPARE(copy->quotaElemento(), 42.0);
    QCOMPARE(copy->pos(), obj->pos());
    const QList<CTipoSegRec*> segs = segmentsOf(copy);
    QCOMPARE(segs.size(), 2);
    // Compared in scene coordinates, so that the object's position and the segment's place inside
    // it are checked together.
    QCOMPARE(segs.at(0)->mapToScene(segs.at(0)->line().p1()), s1->mapToScene(s1->line().p1()));
    QCOMPARE(b.m_listTipoLinea.at(segs.at(0)->tipoLineaIndex())->nome(), QStringLiteral("OggettoFF"));
    QVERIFY(b.finestra()->modificato());

    // Without a preview of its own the writer draws one.
    QVERIFY(CSerialize::saveLibraryObject(path("o2.vlto"), obj, &a, nullptr, Qt::white));
    bytes = readFile(path("o2.vlto"));
    QDataStream header2(bytes);
    QVERIFY(CSerialize::readHeader(header2, series, error, &stored));
    QVERIFY(!stored.isNull());
    // A preview the writer draws itself is not held to an exact size, unlike the supplied one
    // above.
    QVERIFY(stored.width() >= 400 || stored.height() == 1000);
}

// The record goes from one document to the other as bytes in memory. The line type and the
// thickness are unknown to b, so pasting has to bring them along as well as the items.
void TestCSerializePieces::clipboardRoundTrip()
{
    DocumentoProva a;
    CTipoLucRec* floor = addFloorWithSegment(&a, false);
    const int lineType = addLineType(&a, QStringLiteral("CopiaFF"), {4.0, 1.0});
    const int thickness = addThickness(&a, QStringLiteral("CopiaP"), 5, 0.5);
    CTipoSegRec* s1 = segmentOn(floor, &a, lineType, thickness);
    CTipoSegRec* s2 = segmentOn(floor, &a, 0, 1, 200);
    const QByteArray record = CSerialize::copiaAppunti({s1, s2}, &a);
    QVERIFY(!record.isEmpty());
    QVERIFY(!a.salvaApriOggetto);

    DocumentoProva b;
    const int children = b.currentLayer()->childItems().size();
    QList<QGraphicsItem*> pasted;
    QVERIFY(CSerialize::incollaAppunti(record, &b, pasted));
    QCOMPARE(pasted.size(), 2);
    QCOMPARE(b.currentLayer()->childItems().size(), children + 2);
    // Pasted items are listed in the order they were copied, so the first one is the copy of s1
    // with the added styles.
    auto* p1 = dynamic_cast<CTipoSegRec*>(pasted.at(0));
    QVERIFY(p1);
    QCOMPARE(p1->line(), s1->line());
    QCOMPARE(b.m_listTipoLinea.at(p1->tipoLineaIndex())->nome(), QStringLiteral("CopiaFF"));
    QCOMPARE(b.m_listSpessorePenne.at(p1->spessore())->nome(), QStringLiteral("CopiaP"));
    QVERIFY(!b.salvaApriOggetto);
}

void TestCSerializePieces::clipboardRefusesDamage()
{
    DocumentoProva a;
    CTipoLucRec* floor = addFloorWithSegment(&a, false);
    const int lineType = addLineType(&a, QStringLiteral("RottoFF"), {4.0, 1.0});
    const QByteArray record =
        CSerialize::copiaAppunti({segmentOn(floor, &a, lineType, 2), segmentOn(floor, &a, 0, 1, 100)}, &a);

    // One document takes all the attempts, so anything a refused paste left behind would also
    // upset the counts in later rounds. RottoFF is new to it, which makes a line type merged too
    // early visible.
    DocumentoProva b;
    const int children = b.currentLayer()->childItems().size();
    const int lineTypes = b.m_listTipoLinea.size();
    const int items = b.scene()->items().size();
    // Cut anywhere, the record is refused whole.
    for (int size = 0; size < record.size(); ++size) {
        QList<QGraphicsItem*> pasted;
        QVERIFY2(!CSerialize::incollaAppunti(record.left(size), &b, pasted),
                 qPrintable(QString::number(size)));
        QVERIFY(pasted.isEmpty());
        QCOMPARE(b.currentLayer()->childItems().size(), children);
        QCOMPARE(b.m_listTipoLinea.size(), lineTypes);
        QCOMPARE(b.scene()->items().size(), items);
    }
}

void TestCSerializePieces::clipboardRefusesForeignRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    // Writes the front of a record that holds no styles and leaves the item count and the items to
    // tail. With a negative line-type count the record ends right after that count and tail is not
    // called.
    auto make = [](const std::function<void(QDataStream&)>& tail, qint32 lineTypes = 0) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << lineTypes;
        if (lineTypes < 0)
            return bytes;
        out << qint32(1) << qint32(0);
        for (int i = 0; i < 6; ++i)
            out << qint32(0);
        tail(out);
        return bytes;
    };
    // The count promises 2147483647 line types while only 32 bytes follow, so the reader cannot
    // take the count as a size to reserve.
    QTest::newRow("huge line-type count") << make([](QDataStream&) {}, 0x7fffffff);
    QTest::newRow("negative line-type count") << make([](QDataStream&) {}, -5);
    QTest::newRow("huge item count") << make([](QDataStream& out) { out << qint32(0x7fffffff); });
    QTest::newRow("negative item count") << make([](QDataStream& out) { out << qint32(-1); });
    // 65536 is Qt's UserType, the base of custom item types. The eight bytes after the kind keep
    // the record from ending right there.
    QTest::newRow("unknown kind") << make(
        [](QDataStream& out) { out << qint32(1) << qint32(65536 + 99) << qint64(0); });
    // A floor is a real item type but not one that may be pasted; the test compares the number of
    // floors for this row.
    QTest::newRow("a floor") << make(
        [](QDataStream& out) { out << qint32(1) << qint32(65536 + 1) << qint64(0); });
    QTest::newRow("empty") << QByteArray();
    // A segment whose style places lie beyond the record's own lists.
    QTest::newRow("style beyond the lists") << make([](QDataStream& out) {
        DocumentoProva w;
        // Declared after w and so destroyed before it, while the document it points to still
        // exists.
        CTipoSegRec seg(QLineF(0, 0, 10, 0), nullptr, &w);
        seg.setTipoLineaIndex(1);
        w.salvaApriOggetto = true;
        // Line type 1 first appears at place 4 of this list, whereas the record around the segment
        // announces no line types at all.
        w.indiceTipiLinea = {0, 0, 0, 0, 1};
        w.indiceSpessori = {0, 0, 0, 0, seg.spessore()};
        out << qint32(1) << qint32(seg.type());
        seg.serialize(out);
        w.salvaApriOggetto = false;
    });
}

void TestCSerializePieces::clipboardRefusesForeignRecords()
{
    QFETCH(QByteArray, record);
    DocumentoProva b;
    const int children = b.currentLayer()->childItems().size();
    // The floors are counted as well as the children of the current layer, since a floor that got
    // through would not have to appear among those children.
    const int floors = b.mainHdl.size();
    QList<QGraphicsItem*> pasted;
    QVERIFY(!CSerialize::incollaAppunti(record, &b, pasted));
    QVERIFY(pasted.isEmpty());
    QCOMPARE(b.currentLayer()->childItems().size(), children);
    QCOMPARE(b.mainHdl.size(), floors);
    QVERIFY(!b.salvaApriOggetto);
}

VELTOCAD_TEST_MAIN(TestCSerializePieces)
#include "tst_cserialize_pieces.moc"
