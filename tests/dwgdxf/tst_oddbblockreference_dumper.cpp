// Block references of a drawing read from its file: each a nested sheet,
// then an object, holding the block's entities placed by the reference,
// with the reference's by-block look and its attributes.
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "document/documento.h"
#include "dwgdxf/contestoconversione.h"
#include "dwgdxf/dbdumper.h"
#include "dwgdxf/exprotocolextension.h"
#include "dwgdxf/oddbblockreference_dumper.h"
#include "dwgdxf/oddbentity_dumper.h"
#include "dxfblocchi.h"
#include "dwgdxf/costoimportazione.h"
#include "piantedxf.h"
#include "platform/memoriamacchina.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/oddbspatialfilter.h"
#include "io/cserialize.h"
#include "messaggimostrati.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
// Walks the item tree depth first, so an item comes before its own descendants and the root itself
// is left out. The dynamic_cast takes classes derived from T too, where qgraphicsitem_cast would
// compare the item's type number. Counts made with it therefore include what is nested at any
// depth.
template <class T>
QList<T*> tutti(QGraphicsItem* root)
{
    QList<T*> out;
    for (QGraphicsItem* c : root->childItems()) {
        if (auto* t = dynamic_cast<T*>(c))
            out.append(t);
        out += tutti<T>(c);
    }
    return out;
}

// The texts shown below root, at any depth, sorted so that a comparison doesn't hang on the order
// of the items. The sort goes by character code, capitals first: "P", "SOLO", "costante".
QStringList testi(QGraphicsItem* root)
{
    QStringList out;
    for (CTipoTxtRec* t : tutti<CTipoTxtRec>(root))
        out << t->toPlainText();
    out.sort();
    return out;
}

// Both ends are mapped to the scene, so a line can be compared whatever sheet or object it hangs
// from. The scene's y grows downwards: a drawing point (100, 50) is expected at (100, -50).
QLineF inScena(CTipoSegRec* s)
{
    return QLineF(s->mapToScene(s->line().p1()), s->mapToScene(s->line().p2()));
}

// Absolute tolerance, as the placed points come out of sines and cosines and seldom match to the
// last bit.
bool vicino(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-6;
}

// The model space's entities in file order.
QList<OdDbEntity*> entita(OdDbDatabase* db)
{
    // Plain pointers into the database: a caller keeps its OdDbDatabasePtr in a local for as long
    // as it uses the list.
    QList<OdDbEntity*> out;
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    for (const OdDbObjectId& id : model->entities())
        out << OdDbEntity::cast(id.openObject());
    return out;
}
} // namespace

// Each test writes a small DXF with DxfBlocchi, reads it with leggi and then takes one of two
// ways. converti hands over single entities with m_contesto, which the test can set up beforehand
// and look into afterwards, and leaves the nested sheets as they are; importa runs the whole model
// space through DbDumper, where inserts end up as objects. Either way the results are read from
// the items below m_floor and the messages from m_registro.
class TestBlockReferenceDumper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void byBlockLook_data();
    void byBlockLook();
    void nestedReferenceGivesItsContextBack();
    void placedByTheReference_data();
    void placedByTheReference();
    void circleUnderTwoScales();
    void sheetCarriesNoTransformAndKeepsItsName_data();
    void sheetCarriesNoTransformAndKeepsItsName();
    void blockInABlockIsAnObjectInAnObject();
    void objectsNumberedOnTheirSheet();
    void multipleInsertInABlock();
    void selfInsertingBlocks_data();
    void selfInsertingBlocks();
    void blocksThatMultiplyStop();
    void blocksMultipliedPastTheLimitAreRefused_data();
    void blocksMultipliedPastTheLimitAreRefused();
    void blocksNestedDeeperThanADocumentKeeps_data();
    void blocksNestedDeeperThanADocumentKeeps();
    void clippedReferenceShowsEverything();
    void attributes();
    void attributeValuesWithoutDefault_data();
    void attributeValuesWithoutDefault();
    void blocksAreNoLongerLeftOut();
    void importedElementsGetNoGripsNorLabels();
    void objectsOfInsertsGetNoGripsNorLabels();

private:
    OdDbDatabasePtr leggi(const DxfBlocchi& drawing);
    // Walks the model space into the floor, as the import does.
    void importa(OdDbDatabase* db);
    // Hands one entity to its converter with the floor as its sheet, with
    // the walk's context.
    void converti(OdDbEntity* entity);

    FloorFixture m_fixture;
    // One context serves every test, as QtTest runs them all on the same object; what a test
    // changes here stays until init or converti sets it back.
    ContestoConversione m_contesto;
    CTipoLucRec* m_floor = nullptr;
    ExHostAppServices m_services;
    ExProtocolExtension m_registro;
};

// Runs before each test and before each row of a data-driven one.
void TestBlockReferenceDumper::init()
{
    m_floor = m_fixture.begin();
    m_contesto.testiAttributi.clear();
    m_registro.initialize();
    m_contesto.scala = 1;
    // Taken from a fresh context rather than written as a number, so it follows the default.
    // blocksThatMultiplyStop lowers the limit to 3, and without this line the tests after it would
    // stop their blocks early.
    m_contesto.limiteParti = ContestoConversione().limiteParti;
}

void TestBlockReferenceDumper::cleanup()
{
    // Undone in the reverse order of init: the converters first, then the floor.
    m_registro.uninitialize();
    m_fixture.end();
}

OdDbDatabasePtr TestBlockReferenceDumper::leggi(const DxfBlocchi& drawing)
{
    return m_services.readBuffer(drawing.dxf());
}

// The whole import of the model space, with DbDumper in charge of the context: settings made in
// m_contesto are not handed to it.
void TestBlockReferenceDumper::importa(OdDbDatabase* db)
{
    Documento* doc = m_fixture.document();
    DbDumper dumper(doc->scene(), m_floor, nullptr, QStringLiteral("blocchi.dxf"), 1,
                    OdDbBlockTable::modelSpaceName(), false, false, false);
    dumper.dump(db, 0);
}

void TestBlockReferenceDumper::converti(OdDbEntity* entity)
{
    // Each entity starts as a top-level one, with nothing inherited from the entity before. The
    // count of parts made is not put back by this: blocksThatMultiplyStop relies on it running on
    // from one call to the next.
    m_contesto.azzeraContestoEreditato();
    m_contesto.zval = 1;
    OdDbEntity_Dumper* converter = convertitoreDi(entity);
    // A failure here leaves just this helper: the test is marked as failed, but its caller goes on
    // with the next statement.
    QVERIFY(converter);
    converter->contesto = &m_contesto;
    converter->dump(entity, 0, m_floor);
}

// The colours are AutoCAD index numbers: 1 is red, 5 blue, 256 by layer and 0 by block. The last
// column is the index of the line type expected on the element, 2 for the layer's DASHED and 0 for
// a continuous line.
void TestBlockReferenceDumper::byBlockLook_data()
{
    QTest::addColumn<int>("aci");
    QTest::addColumn<QByteArray>("layer");
    QTest::addColumn<QByteArray>("linetype");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("dashes");
    // The block's line is by block in colour and line type.
    QTest::newRow("inserted red") << 1 << QByteArray("0") << QByteArray() << QColor(Qt::red) << 0;
    QTest::newRow("inserted by layer on a blue layer") << 256 << QByteArray("Blu") << QByteArray("BYLAYER")
                                                       << QColor(Qt::blue) << 2;
    // Same result as the row above: the line type's name has to be recognised whatever its case.
    QTest::newRow("ByLayer in mixed case") << 256 << QByteArray("Blu") << QByteArray("ByLayer") << QColor(Qt::blue)
                                           << 2;
    // With no reference around it, by block has nothing to inherit: the line comes out black and
    // continuous, although the layer is blue and dashed.
    QTest::newRow("by block at top level") << 0 << QByteArray("Blu") << QByteArray("BYBLOCK") << QColor(Qt::black)
                                           << 0;
}

void TestBlockReferenceDumper::byBlockLook()
{
    QFETCH(int, aci);
    QFETCH(QByteArray, layer);
    QFETCH(QByteArray, linetype);
    QFETCH(QColor, colour);
    QFETCH(int, dashes);
    DxfBlocchi d;
    // The line has colour 0 and line type BYBLOCK, so all of its look must come from the
    // reference. It lies on layer 0 while the reference may lie on Blu.
    d.layer("Blu", 5, "DASHED").blocco("B").linea(0, 0, 10, 0, 0, "0", "BYBLOCK").fineBlocco();
    d.insert("B", 0, 0, 1, 1, 0, aci, layer, linetype);
    OdDbDatabasePtr db = leggi(d);
    converti(entita(db.get()).value(0));
    const QList<CTipoSegRec*> segs = tutti<CTipoSegRec>(m_floor);
    QCOMPARE(segs.size(), 1);
    QCOMPARE(segs.first()->pen().color(), colour);
    QCOMPARE(segs.first()->tipoLineaIndex(), dashes);
    // The walk's context is back for the next top-level entity.
    QVERIFY(m_contesto.coloreCorrente == OdCmColor(OdCmEntityColor::fromRgb(0, 0, 0)));
    // The reference's own look must not outlive it: a line type or width left behind would pass to
    // whatever is converted next by block.
    QCOMPARE(m_contesto.tipoLineaCorrente, OdString("CONTINUOUS"));
    QCOMPARE(m_contesto.spessoreCorrente, 0);
}

// The order inside A matters: its own line comes after the nested reference, so it turns red only
// if the walk of B has put A's red back. If B's blue were left in the context, both lines would be
// blue.
void TestBlockReferenceDumper::nestedReferenceGivesItsContextBack()
{
    // A (red) holds a reference to B (blue), then a by-block line.
    DxfBlocchi d;
    d.blocco("B").linea(0, 10, 10, 10, 0).fineBlocco();
    d.blocco("A").insert("B", 0, 0, 1, 1, 0, 5).linea(0, 0, 10, 0, 0).fineBlocco();
    d.insert("A", 0, 0, 1, 1, 0, 1);
    OdDbDatabasePtr db = leggi(d);
    converti(entita(db.get()).value(0));
    const QList<CTipoSegRec*> segs = tutti<CTipoSegRec>(m_floor);
    QCOMPARE(segs.size(), 2);
    for (CTipoSegRec* s : segs) {
        // B's line lies at y 10 in the drawing, hence at -10 in the scene; A's lies at 0.
        const bool inB = std::fabs(inScena(s).p1().y() + 10) < 1e-9;
        QCOMPARE(s->pen().color(), inB ? QColor(Qt::blue) : QColor(Qt::red));
    }
}

// The reference stands at (100, 50), which is (100, -50) in the scene. In the first row the line's
// end goes from (10, 0) to (20, 0) by the scale, to (0, 20) by the turn and to (100, 70) by the
// insertion point: (100, -70) in the scene.
void TestBlockReferenceDumper::placedByTheReference_data()
{
    QTest::addColumn<QPointF>("base");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QLineF>("expected");
    // The block's line runs from its base point 10 along x.
    QTest::newRow("scaled 2 turned 90") << QPointF(0, 0) << 2.0 << 2.0 << 90.0 << QLineF(100, -50, 100, -70);
    // The line now runs from (5, 3) to (15, 3). Less the base point it is again (0, 0) to (10, 0),
    // so the result must equal the first row's.
    QTest::newRow("base point taken off") << QPointF(5, 3) << 2.0 << 2.0 << 90.0 << QLineF(100, -50, 100, -70);
    // The end (10, 0) turns into (-10, 0), hence x 90, while the start stays on the insertion
    // point.
    QTest::newRow("mirrored in x") << QPointF(0, 0) << -1.0 << 1.0 << 0.0 << QLineF(100, -50, 90, -50);
    // Unequal scales tell the order of the steps: scaled first, the end is (20, 0) and then,
    // turned, about (17.32, 10). Turned first and scaled after, it would be (17.32, 5).
    QTest::newRow("2 by 1 turned 30") << QPointF(0, 0) << 2.0 << 1.0 << 30.0
                                      << QLineF(100, -50, 100 + 20 * std::cos(M_PI / 6), -50 - 20 * std::sin(M_PI / 6));
}

void TestBlockReferenceDumper::placedByTheReference()
{
    QFETCH(QPointF, base);
    QFETCH(double, sx);
    QFETCH(double, sy);
    QFETCH(double, degrees);
    QFETCH(QLineF, expected);
    DxfBlocchi d;
    // The line starts on the block's base point, so its start must land on the insertion point in
    // every row.
    d.blocco("L", base.x(), base.y()).linea(base.x(), base.y(), base.x() + 10, base.y()).fineBlocco();
    d.insert("L", 100, 50, sx, sy, degrees);
    OdDbDatabasePtr db = leggi(d);
    converti(entita(db.get()).value(0));
    const QList<CTipoSegRec*> segs = tutti<CTipoSegRec>(m_floor);
    QCOMPARE(segs.size(), 1);
    const QLineF got = inScena(segs.first());
    QVERIFY2(vicino(got.p1(), expected.p1()) && vicino(got.p2(), expected.p2()),
             qPrintable(QStringLiteral("%1,%2 %3,%4").arg(got.x1()).arg(got.y1()).arg(got.x2()).arg(got.y2())));
}

// The class of the element made depends on the scales: unequal ones can't be held by a circle's
// single radius, so that reference gives a CTipoSolSpezRec, while equal ones keep a
// CTipoEllisseRec with the radius multiplied.
void TestBlockReferenceDumper::circleUnderTwoScales()
{
    DxfBlocchi d;
    d.blocco("C").cerchio(0, 0, 5).fineBlocco();
    d.insert("C", 0, 0, 2, 1).insert("C", 100, 0, 3, 3);
    OdDbDatabasePtr db = leggi(d);
    for (OdDbEntity* e : entita(db.get()))
        converti(e);
    // 2 by 1: an ellipse of radii 10 and 5, traced.
    const QList<CTipoSolSpezRec*> traced = tutti<CTipoSolSpezRec>(m_floor);
    QCOMPARE(traced.size(), 1);
    // The box is that of the points in scene coordinates, free of any pen width, so it can be held
    // to twice the radii.
    const QRectF box = traced.first()->getScenePolygon().boundingRect();
    QVERIFY2(std::fabs(box.width() - 20) < 1e-6 && std::fabs(box.height() - 10) < 1e-6,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    // The same scale on both axes keeps a circle.
    const QList<CTipoEllisseRec*> circles = tutti<CTipoEllisseRec>(m_floor);
    QCOMPARE(circles.size(), 1);
    // Radius 5 times the scale 3. The centre, at the block's origin, has to land on the insertion
    // point (100, 0).
    QCOMPARE(circles.first()->radius(), 15.0);
    QVERIFY(vicino(circles.first()->mapToScene(QPointF(0, 0)), QPointF(100, 0)));
}

void TestBlockReferenceDumper::sheetCarriesNoTransformAndKeepsItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Latin") << QStringLiteral("Blocco_città");
    QTest::newRow("Cyrillic") << QStringLiteral("Блок_двери");
}

// The insert moves, doubles and turns the block, yet its sheet must stay at the origin with an
// identity transform: the placement goes into the elements themselves. Code that reads an
// element's coordinates against its sheet counts on this.
void TestBlockReferenceDumper::sheetCarriesNoTransformAndKeepsItsName()
{
    QFETCH(QString, name);
    // From AC1021 on, a DXF holds its text in UTF-8, so a Cyrillic name needs no code page to come
    // through.
    DxfBlocchi d("AC1021");
    d.blocco(name).linea(0, 0, 10, 0).fineBlocco();
    d.insert(name, 100, 50, 2, 2, 45);
    OdDbDatabasePtr db = leggi(d);
    converti(entita(db.get()).value(0));
    const QList<CTipoLucRec*> sheets = tutti<CTipoLucRec>(m_floor);
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(sheets.first()->getNomeLuc(), name);
    QVERIFY(sheets.first()->transform().isIdentity());
    QCOMPARE(sheets.first()->pos(), QPointF());
    // The zval that converti puts in the context.
    QCOMPARE(sheets.first()->zValue(), 1.0);
}

void TestBlockReferenceDumper::blockInABlockIsAnObjectInAnObject()
{
    DxfBlocchi d;
    d.blocco("Sedia").linea(0, 0, 5, 0).fineBlocco();
    d.blocco("Tavolo").linea(0, 0, 50, 0).insert("Sedia", 10, 10).fineBlocco();
    d.insert("Tavolo", 0, 0);
    OdDbDatabasePtr db = leggi(d);
    importa(db.get());
    const QList<CTipoObjRec*> objects = tutti<CTipoObjRec>(m_floor);
    QCOMPARE(objects.size(), 2);
    // The order of the two objects in the list is not relied on: the inner one is the one whose
    // parent is itself an object.
    CTipoObjRec* inner = qgraphicsitem_cast<CTipoObjRec*>(objects.at(0)->parentItem()) ? objects.at(0) : objects.at(1);
    CTipoObjRec* outer = inner == objects.at(0) ? objects.at(1) : objects.at(0);
    QCOMPARE(inner->parentItem(), static_cast<QGraphicsItem*>(outer));
    QCOMPARE(tutti<CTipoSegRec>(inner).size(), 1);
    // The search goes down into the inner object, so the outer one counts its own line and the
    // chair's.
    QCOMPARE(tutti<CTipoSegRec>(outer).size(), 2);
    // No nested sheet is left: the layers' sheets hang from the drawing.
    const QList<DXFGraphicsItem*> drawings = tutti<DXFGraphicsItem>(m_floor);
    QCOMPARE(drawings.size(), 1);
    for (CTipoLucRec* s : tutti<CTipoLucRec>(drawings.first()))
        QCOMPARE(s->parentItem(), static_cast<QGraphicsItem*>(drawings.first()));
}

// The objects of a layer's inserts are named in the layer's order, an
// insert of an empty block making none, after the objects already there.
void TestBlockReferenceDumper::objectsNumberedOnTheirSheet()
{
    DxfBlocchi d;
    d.blocco("Sedia").linea(0, 0, 5, 0).fineBlocco();
    d.blocco("Vuoto").fineBlocco();
    // Lines stand between the inserts, so the numbers can't be the entities' positions on the
    // layer.
    d.linea(0, 0, 1, 1).insert("Sedia", 10, 0).linea(2, 2, 3, 3).insert("Vuoto", 20, 0).insert("Sedia", 30, 0);
    d.linea(4, 4, 5, 5).insert("Sedia", 40, 0);
    OdDbDatabasePtr db = leggi(d);
    importa(db.get());
    QStringList names;
    // The name is paired with the place, since the names alone would not show which insert got
    // which number. A chair inserted at x 10 runs from 10 to 15, and its centre is written as 13.
    for (CTipoObjRec* o : tutti<CTipoObjRec>(m_floor))
        names << QStringLiteral("%1 %2").arg(o->getNomeObj()).arg(o->sceneBoundingRect().center().x(), 0, 'f', 0);
    names.sort();
    // The empty block at x 20 uses up no number: the chair at 30 is Obj_2, not Obj_3.
    QCOMPARE(names, (QStringList{"Obj_1 13", "Obj_2 33", "Obj_3 43"}));
}

// Inside a block a multiple insert is spread out: 3 columns 10 apart by 2 rows 20 apart give 6
// lines. A total of 12 would mean that the top-level one had been spread as well.
void TestBlockReferenceDumper::multipleInsertInABlock()
{
    DxfBlocchi d;
    d.blocco("P").linea(0, 0, 1, 0).fineBlocco();
    d.blocco("Griglia").minsert("P", 0, 0, 3, 2, 10, 20).fineBlocco();
    // At top level a multiple insert yields nothing.
    d.insert("Griglia", 0, 0).minsert("P", 500, 0, 3, 2, 10, 20);
    OdDbDatabasePtr db = leggi(d);
    for (OdDbEntity* e : entita(db.get()))
        converti(e);
    const QList<CTipoSegRec*> segs = tutti<CTipoSegRec>(m_floor);
    QCOMPARE(segs.size(), 6);
    // A set, so that the order of the copies doesn't matter; as there are six lines and six
    // different starts expected, two copies on the same spot would be noticed.
    QSet<QString> starts;
    for (CTipoSegRec* s : segs) {
        const QPointF p = inScena(s).p1();
        starts.insert(QStringLiteral("%1,%2").arg(p.x()).arg(p.y()));
    }
    QCOMPARE(starts, (QSet<QString>{"0,0", "10,0", "20,0", "0,-20", "10,-20", "20,-20"}));
}

void TestBlockReferenceDumper::selfInsertingBlocks_data()
{
    QTest::addColumn<bool>("throughAnother");
    QTest::newRow("directly") << false;
    QTest::newRow("through another") << true;
}

// A walk that followed these inserts blindly would not end. The repeated reference has to be
// dropped while the rest of the block and the entities after it are still made.
void TestBlockReferenceDumper::selfInsertingBlocks()
{
    QFETCH(bool, throughAnother);
    DxfBlocchi d;
    d.blocco("A").linea(0, 0, 10, 0).insert(throughAnother ? "B" : "A", 0, 5).fineBlocco();
    // B is defined in both rows, but when A inserts itself directly nothing refers to B and its
    // line must not appear: hence 2 lines in that row and 3 in the other.
    d.blocco("B").linea(0, 0, 0, 10).insert("A", 5, 0).fineBlocco();
    d.insert("A", 0, 0).linea(100, 0, 200, 0);
    OdDbDatabasePtr db = leggi(d);
    importa(db.get());
    // A once (and B once through it), the top-level line, and one line of
    // message naming the block.
    QCOMPARE(tutti<CTipoSegRec>(m_floor).size(), throughAnother ? 3 : 2);
    // The block named is A in both rows, as that is the one met again while still open, even when
    // the way back to it leads through B.
    QCOMPARE(m_registro.nonImportati(), QStringLiteral("Blocchi inseriti in se stessi, non ripetuti: A"));
}

void TestBlockReferenceDumper::blocksThatMultiplyStop()
{
    // Past the limit inside one reference's walk (the count from the block
    // table said less): the first reference whole, the second not begun.
    DxfBlocchi d;
    d.blocco("Cinque");
    for (int i = 0; i < 5; ++i)
        d.linea(0, i, 10, i);
    d.fineBlocco();
    d.insert("Cinque").insert("Cinque", 100, 0).linea(0, 50, 10, 50);
    OdDbDatabasePtr db = leggi(d);
    // Set after init has restored the default. Going through converti, the test skips the count
    // that an import makes from the block table and reaches the limit during the walk.
    m_contesto.limiteParti = 3;
    QList<OdDbEntity*> all = entita(db.get());
    for (OdDbEntity* e : all)
        converti(e);
    // Five lines of the first reference, although the limit is 3, none of the second, and the
    // loose line at y 50: the stop concerns references, not plain entities.
    QCOMPARE(tutti<CTipoSegRec>(m_floor).size(), 6);
    QCOMPARE(m_registro.nonImportati(), QStringLiteral("Blocchi fermati dopo 5 entità"));
}

// With ten inserts on each level, 6 levels give 10^6 lines, reached through 1 + 10 + ... + 100000
// = 111111 references.
void TestBlockReferenceDumper::blocksMultipliedPastTheLimitAreRefused_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<qint64>("lines");
    QTest::addColumn<qint64>("references");
    // Each level inserts the next ten times: the lines are the entities
    // made, the references on the way only pass them through.
    QTest::newRow("a million") << 6 << qint64(1000000) << qint64(111111);
    // Too many to be made at all in a test's time, so this row can pass only if the refusal comes
    // from counting. The numbers also need 64 bits.
    QTest::newRow("10^12") << 12 << qint64(1000000000000) << qint64(111111111111);
}

void TestBlockReferenceDumper::blocksMultipliedPastTheLimitAreRefused()
{
    // Told from the block table before any is made, against a machine with
    // room for a tenth of them.
    QFETCH(int, levels);
    QFETCH(qint64, lines);
    QFETCH(qint64, references);
    OdDbDatabasePtr db = m_services.readBuffer(PianteDxf::moltiplicato(levels, 10));
    // The cost expected is put together here from the same categories the import counts, so that
    // the message can be compared to the letter, sizes included.
    CostoImportazione::Conteggio made;
    // And the layout's own line, with its two grips.
    made.aggiungi(CostoImportazione::EntitaInCima, 1).aggiungi(CostoImportazione::VerticeInCima, 2);
    // A line has two vertices, hence twice as many of them as lines. The references are counted
    // apart: they take memory but are not among the entities the message gives.
    made.aggiungi(CostoImportazione::Parte, lines).aggiungi(CostoImportazione::VerticeParte, 2 * lines);
    made.aggiungi(CostoImportazione::Riferimento, references);
    const qint64 room = CostoImportazione::byte(made) / 10;
    // Puts a made-up amount of memory in place of the machine's, so the outcome doesn't depend on
    // where the test runs. The call returns the reading in use before, kept to be put back.
    const MemoriaMacchina::Lettura real = MemoriaMacchina::setLetturaPerProve([room] {
        return MemoriaMacchina::Misura{room, room};
    });
    // Has to exist before the import, as the message it collects is shown during it.
    MessaggiMostrati messages;
    QElapsedTimer clock;
    clock.start();
    importa(db.get());
    // Put back before the first check: a failing QVERIFY leaves the function at once, and the
    // tests after it would go on with the made-up memory.
    MemoriaMacchina::setLetturaPerProve(real);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(tutti<DXFGraphicsItem>(m_floor).isEmpty());
    // One message and no more. The number of entities is the lines of the blocks plus the layout's
    // own line.
    QCOMPARE(messages.texts,
             QStringList{
                 QStringLiteral("Il disegno si espande in %1 entità, che occuperebbero circa %2 di memoria, "
                                "più di quanta questo computer ne abbia (%3): il disegno non è stato "
                                "importato")
                     .arg(lines + 1)
                     .arg(CostoImportazione::quantita(CostoImportazione::byte(made)),
                          CostoImportazione::quantita(room))});
}

// The two rows around livelliMassimi test the limit itself, the last one a depth far beyond it.
// All of them expect the same outcome, as the limit must not cost any line.
void TestBlockReferenceDumper::blocksNestedDeeperThanADocumentKeeps_data()
{
    QTest::addColumn<int>("levels");
    QTest::newRow("within") << OdDbBlockReference_Dumper::livelliMassimi;
    QTest::newRow("one more") << OdDbBlockReference_Dumper::livelliMassimi + 1;
    QTest::newRow("thousands") << 20000;
}

// Block Bk holds a line from (0, 0) and inserts the next block one unit to the right, so its line
// must start at x = k. A level dropped, or placed without the shift of the levels above, shows up
// in the starts.
void TestBlockReferenceDumper::blocksNestedDeeperThanADocumentKeeps()
{
    // A chain of blocks each with a line and an insert of the next one.
    QFETCH(int, levels);
    DxfBlocchi d;
    for (int level = 0; level < levels; ++level) {
        d.blocco(QStringLiteral("B%1").arg(level)).linea(0, 0, 1, 1);
        if (level + 1 < levels)
            d.insert(QStringLiteral("B%1").arg(level + 1), 1, 0);
        d.fineBlocco();
    }
    d.insert("B0");
    OdDbDatabasePtr db = leggi(d);
    importa(db.get());
    // Every line, each where the chain puts it.
    const QList<CTipoSegRec*> segs = tutti<CTipoSegRec>(m_floor);
    QCOMPARE(segs.size(), levels);
    // As many different starts as levels, running from 0 to levels - 1, leave no gap and no
    // double.
    QSet<int> starts;
    for (CTipoSegRec* s : segs)
        starts.insert(qRound(inScena(s).p1().x()));
    QCOMPARE(starts.size(), levels);
    QCOMPARE(*std::min_element(starts.cbegin(), starts.cend()), 0);
    QCOMPARE(*std::max_element(starts.cbegin(), starts.cend()), levels - 1);
    // The floor saved is read back whole.
    Documento* doc = m_fixture.document();
    // The process number keeps two runs at the same time from writing the same file.
    const QString path = QDir::temp().filePath(QStringLiteral("blocchi_annidati_%1.vltp").arg(QCoreApplication::applicationPid()));
    QString why;
    // The depth matters for the saved document as well: the tree made by the import must be one
    // that can be written and read again.
    QVERIFY2(CSerialize::saveLayer(path, doc->mainHdl.indexOf(m_floor), doc, &why), qPrintable(why));
    QGraphicsItem* again = CSerialize::loadLayer(path, doc->scene(), &why);
    // Removed before the result is checked, so that a failed reading doesn't leave the file
    // behind.
    QFile::remove(path);
    QVERIFY2(again, qPrintable(why));
    QCOMPARE(tutti<CTipoSegRec>(again).size(), levels);
    // This floor is a second copy beside m_floor, so the test takes it out of the document's list
    // and removes it itself.
    auto* reopened = static_cast<CTipoLucRec*>(again);
    doc->mainHdl.removeAll(reopened);
    removeTestFloor(doc, reopened);
}

// The clipping boundary is not applied: the line near the origin and the one a thousand units away
// must both come out.
void TestBlockReferenceDumper::clippedReferenceShowsEverything()
{
    DxfBlocchi d;
    d.blocco("K").linea(0, 0, 10, 0).linea(1000, 1000, 1010, 1000).fineBlocco();
    d.insert("K", 0, 0);
    OdDbDatabasePtr db = leggi(d);
    OdDbEntity* reference = entita(db.get()).value(0);
    // The clipping boundary where the kit keeps it.
    auto* extension = db->addObject<OdDbDictionary>();
    auto* filters = db->addObject<OdDbDictionary>();
    auto* filter = db->addObject<OdDbSpatialFilter>();
    // The chain goes from the reference's extension dictionary to ACAD_FILTER and from there to
    // SPATIAL. The entries are object ids, which is why the three objects are added to the
    // database first.
    extension->setAt(OdString("ACAD_FILTER"), filters->objectId());
    filters->setAt(OdString("SPATIAL"), filter->objectId());
    reference->setExtensionDictionary(extension->objectId());
    // Checks the setup: if the filter were not found from the reference, the two lines below would
    // prove nothing about clipping.
    QCOMPARE(OdDbIndexFilterManager::getFilter(OdDbBlockReference::cast(reference), OdDbSpatialFilter::desc()),
             static_cast<OdDbObject*>(filter));
    converti(reference);
    QCOMPARE(tutti<CTipoSegRec>(m_floor).size(), 2);
}

void TestBlockReferenceDumper::attributes()
{
    DxfBlocchi d;
    // The number after the text holds the flags: 2 makes FISSO constant, so it takes no value from
    // the reference. The two coordinates follow.
    d.blocco("Targa").attdef("TAG1", "d1", 0, 0, 0).attdef("TAG2", "d2", 0, 0, 10).attdef("FISSO", "costante", 2, 0, 20);
    d.fineBlocco();
    // The last argument announces attributes after the insert; they belong to it until seqend
    // closes the sequence.
    d.insert("Targa", 0, 0, 1, 1, 0, 256, "0", QByteArray(), true);
    d.attrib("TAG1", "P", 0).attrib("TAG2", "Q", 1).seqend();
    // A definition in the model space that is not constant, after it.
    d.attdef("SOLO", "valore", 0, 50, 50);
    OdDbDatabasePtr db = leggi(d);
    const QList<OdDbEntity*> all = entita(db.get());
    // The reference and the loose definition: the two attributes are not entities of the model
    // space by themselves.
    QCOMPARE(all.size(), 2);
    converti(all.at(0));
    // Three lists kept in step: the same index gives an attribute's tag, its value and whether it
    // shows. TAG2 was written with flag 1, invisible, hence false in second place.
    QCOMPARE(m_contesto.blockattrib, (QVector<OdString>{OdString("TAG1"), OdString("TAG2")}));
    QCOMPARE(m_contesto.blockvalattrib, (QVector<OdString>{OdString("P"), OdString("Q")}));
    QCOMPARE(m_contesto.blockvisAttrib, (QVector<bool>{true, false}));
    // The block's definitions show the values, the hidden one nothing, the
    // constant one its own text.
    QCOMPARE(testi(m_floor), (QStringList{"P", "costante"}));
    // No attribute text may be left waiting, or a later entity could find it.
    QVERIFY(m_contesto.testiAttributi.isEmpty());
    converti(all.at(1));
    // Outside a block, a definition that is not constant shows its tag SOLO, not its default
    // "valore".
    QCOMPARE(testi(m_floor), (QStringList{"P", "SOLO", "costante"}));
}

void TestBlockReferenceDumper::attributeValuesWithoutDefault_data()
{
    QTest::addColumn<QByteArray>("predefinito"); // the definition's own text
    QTest::addColumn<QByteArray>("valore");      // what the reference carries
    QTest::addColumn<QStringList>("mostrati");
    // A definition left without a default, as CAD programs write them.
    QTest::newRow("no default, a value") << QByteArray() << QByteArray("P1") << QStringList{"P1"};
    QTest::newRow("a default, a value") << QByteArray("d1") << QByteArray("P1") << QStringList{"P1"};
    // An empty value counts as a value: nothing is shown, rather than the default d1 in its place.
    QTest::newRow("a default, an empty value") << QByteArray("d1") << QByteArray() << QStringList();
    QTest::newRow("neither") << QByteArray() << QByteArray() << QStringList();
}

// What a definition of the block shows is the value the reference carries,
// whatever the definition's own default text.
void TestBlockReferenceDumper::attributeValuesWithoutDefault()
{
    QFETCH(QByteArray, predefinito);
    QFETCH(QByteArray, valore);
    QFETCH(QStringList, mostrati);
    DxfBlocchi d;
    d.blocco("Targa").attdef("VANO", predefinito).linea(0, 0, 10, 0).fineBlocco();
    d.insert("Targa", 0, 0, 1, 1, 0, 256, "0", QByteArray(), true).attrib("VANO", valore).seqend();
    OdDbDatabasePtr db = leggi(d);
    const QList<OdDbEntity*> all = entita(db.get());
    QCOMPARE(all.size(), 1);
    converti(all.at(0));
    QCOMPARE(testi(m_floor), mostrati);
}

// Two inserts give two lines. The third names a block that the drawing does not define: it makes
// nothing, and no message reports it.
void TestBlockReferenceDumper::blocksAreNoLongerLeftOut()
{
    DxfBlocchi d;
    d.blocco("B").linea(0, 0, 1, 0).fineBlocco();
    d.insert("B").insert("B", 5, 5).insert("Mancante");
    OdDbDatabasePtr db = leggi(d);
    importa(db.get());
    QCOMPARE(tutti<CTipoSegRec>(m_floor).size(), 2);
    QCOMPARE(m_registro.nonImportati(), QString());
}

namespace {
// Counts direct children alone, grips or labels as asked, each successful cast adding 1. The grips
// of an element further down are not put on its parent's account.
int figli(QGraphicsItem* item, bool grips)
{
    int n = 0;
    for (QGraphicsItem* c : item->childItems())
        n += grips ? qgraphicsitem_cast<RectHandle*>(c) != nullptr : qgraphicsitem_cast<LabelGraphics*>(c) != nullptr;
    return n;
}
} // namespace

void TestBlockReferenceDumper::importedElementsGetNoGripsNorLabels()
{
    // As a document read makes them: the grips come with the selection, and
    // a drawing of many entities does not hold them all meanwhile. The same
    // at top level and in a block, whose object drops them anyway.
    const QByteArray arc = "0\nARC\n8\n0\n10\n40\n20\n0\n30\n0\n40\n5\n50\n20\n51\n160\n";
    DxfBlocchi d;
    d.blocco("Parti").linea(0, 0, 10, 0).cerchio(20, 0, 5).gruppi(arc).fineBlocco();
    // The same three elements as in the block, inserted at unit scale, so one set of expected
    // values serves both places.
    d.insert("Parti", 100, 0).linea(0, 0, 10, 0).cerchio(20, 0, 5).gruppi(arc);
    OdDbDatabasePtr db = leggi(d);
    for (OdDbEntity* e : entita(db.get()))
        converti(e);
    const QList<CTipoLucRec*> sheets = tutti<CTipoLucRec>(m_floor);
    QCOMPARE(sheets.size(), 1);
    const auto seg = [](QGraphicsItem* i) { return qgraphicsitem_cast<CTipoSegRec*>(i) != nullptr; };
    const auto circle = [](QGraphicsItem* i) { return qgraphicsitem_cast<CTipoEllisseRec*>(i) != nullptr; };
    const auto arco = [](QGraphicsItem* i) { return qgraphicsitem_cast<CTipoArcoRec*>(i) != nullptr; };
    // The floor holds the top-level elements, the one nested sheet those of the block.
    for (QGraphicsItem* parent : {static_cast<QGraphicsItem*>(m_floor), static_cast<QGraphicsItem*>(sheets.first())}) {
        int kinds = 0;
        for (QGraphicsItem* c : parent->childItems()) {
            if (!seg(c) && !circle(c) && !arco(c))
                continue;
            ++kinds;
            QCOMPARE(figli(c, true), 0);
            QCOMPARE(figli(c, false), 0);
        }
        // Makes sure that a line, a circle and an arc were really looked at: over an empty parent
        // the loop above would pass without checking a thing.
        QCOMPARE(kinds, 3);
        // What the circle's first label computes is there all the same.
        QList<CTipoEllisseRec*> circles;
        for (QGraphicsItem* c : parent->childItems())
            if (auto* e = qgraphicsitem_cast<CTipoEllisseRec*>(c))
                circles.append(e);
        QCOMPARE(circles.size(), 1);
        // Radius 5 gives an area of 25 pi and a perimeter of 10 pi. The values must be filled in
        // without waiting for a label to be created.
        QVERIFY(std::fabs(circles.first()->area() - M_PI * 25) < 1e-3);
        QVERIFY(std::fabs(circles.first()->perimetro() - M_PI * 10) < 1e-3);
    }
}

void TestBlockReferenceDumper::objectsOfInsertsGetNoGripsNorLabels()
{
    // An insert's object, nested or not, is made as a document read makes
    // it: a plan of many inserts would hold two labels for each of them.
    DxfBlocchi d;
    d.blocco("Sedia").linea(0, 0, 5, 0).fineBlocco();
    d.blocco("Tavolo").linea(0, 0, 50, 0).insert("Sedia", 10, 10).fineBlocco();
    d.insert("Tavolo", 0, 0).insert("Sedia", 100, 0);
    OdDbDatabasePtr db = leggi(d);
    importa(db.get());
    const QList<CTipoObjRec*> objects = tutti<CTipoObjRec>(m_floor);
    // The table, the chair inside it and the chair inserted on its own.
    QCOMPARE(objects.size(), 3);
    for (CTipoObjRec* o : objects) {
        QCOMPARE(figli(o, true), 0);
        QCOMPARE(figli(o, false), 0);
    }
    // Moved, an object makes the labels that give its size.
    CTipoObjRec* chair = nullptr;
    // Picks the chair inserted on its own: the table is ruled out by the object it contains, the
    // other chair by having an object as its parent.
    for (CTipoObjRec* o : objects)
        if (!qgraphicsitem_cast<CTipoObjRec*>(o->parentItem()) && tutti<CTipoObjRec>(o).isEmpty())
            chair = o;
    QVERIFY(chair);
    // The labels are put off, not lost: the first move makes both, which is why this check comes
    // after the count of zero.
    chair->trasla(10, 0);
    QCOMPARE(figli(chair, false), 2);
}

VELTOCAD_TEST_MAIN(TestBlockReferenceDumper)
#include "tst_oddbblockreference_dumper.moc"
