// The converters of lines, arcs, circles, ellipses, polylines, splines and
// texts, run on entities of a drawing as the walk hands them over: the pens
// they take from colour, line type and weight, the elements they make and
// the kinds they leave out, counted.
#include <QtTest>

#include <algorithm>

#include <cmath>

#include "document/documento.h"
#include "dwgdxf/contestoconversione.h"
#include "dwgdxf/dumpers.h"
#include "dwgdxf/exprotocolextension.h"
#include "dwgdxf/oddbentity_dumper.h"
#include "dwgdxf/testoimportato.h"
#include "dxfcampioni.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "styles/cspessorelinee.h"
#include "testenvironment.h"
#include "testfloor.h"

// Lets QVariant hold a Gruppi, which addColumn<Gruppi>() and QFETCH(Gruppi, ...) need in the
// spline tests. It stands at global scope because the macro specialises a template of Qt's own,
// and it must come before the first use of the type in a data table.
Q_DECLARE_METATYPE(DxfCampioni::Gruppi)

namespace {
using Gruppi = DxfCampioni::Gruppi;

// One services object for the whole run, built on the first call. Databases from different tests
// all come out of it, so a setting changed on it here would carry over into the tests that follow.
ExHostAppServices& servizi()
{
    static ExHostAppServices services;
    return services;
}

// The returned pointer is for use while the caller still holds the database: callers keep their
// OdDbDatabasePtr in a local for as long as they work on the model space.
OdDbBlockTableRecord* modello(OdDbDatabase* db)
{
    return OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
}

// Takes the first entity in draw order, not in order of creation. The tests that call it put a
// single entity in the drawing, so the two agree. An empty model space gives null, which
// converti() turns into a test failure.
OdDbEntity* primaEntita(OdDbDatabase* db)
{
    OdDbObjectIdArray ids;
    modello(db)->getSortentsTable(true)->getFullDrawOrder(ids);
    return ids.empty() ? nullptr : OdDbEntity::cast(ids.front().openObject());
}

// Makes a line type that has a name and no dash pattern. That is enough here, because the pen's
// type is chosen from the name alone, as setPenLine() shows. The returned id is what a layer takes
// in setLinetypeObjectId().
OdDbObjectId tipoLinea(OdDbDatabase* db, const char* name)
{
    auto* table = OdDbSymbolTable::cast(db->getLinetypeTableId().openObject());
    auto record = OdDbLinetypeTableRecord::createObject();
    record->setName(OdString(name));
    return table->add(std::move(record));
}

// The record is moved into the table, so the local pointer is empty afterwards; the layer is
// opened again through the id that add() returns. Callers then set colour, line type or weight on
// the record that is in the drawing.
OdDbLayerTableRecord* nuovoLayer(OdDbDatabase* db, const char* name)
{
    auto* layers = OdDbSymbolTable::cast(db->getLayerTableId().openObject());
    auto layer = OdDbLayerTableRecord::createObject();
    layer->setName(OdString(name));
    return OdDbLayerTableRecord::cast(layers->add(std::move(layer)).openObject());
}

// The layer is given by name while the line is still outside the drawing, so a layer other than
// "0" is made with nuovoLayer() first. The line is moved into the model space and reached again
// through its id; changes made to the returned pointer are changes to the entity in the drawing.
OdDbLine* nuovaLinea(OdDbDatabase* db, const char* layer, OdGePoint3d a = {}, OdGePoint3d b = {1, 0, 0})
{
    auto line = OdDbLine::createObject();
    line->setStartPoint(a);
    line->setEndPoint(b);
    line->setLayer(OdString(layer));
    const OdDbObjectId id = modello(db)->appendOdDbEntity(std::move(line));
    return OdDbLine::cast(id.openObject());
}

// Compares colours at Qt's full 16 bits a channel, so that a small loss of precision is not
// rounded away. An 8-bit channel is widened by 257: 0x10 is 16 and reads 4112, 0xFF reads 65535.
QString rgb16(const QColor& c)
{
    const QRgba64 v = c.rgba64();
    return QStringLiteral("%1,%2,%3").arg(v.red()).arg(v.green()).arg(v.blue());
}

// Looks at the direct children only, not at grandchildren. The dynamic_cast also accepts classes
// derived from T. The order is that of childItems(), which need not be the order of conversion, so
// a test that expects several elements sorts them or deletes the earlier ones.
template <class T>
QList<T*> figli(QGraphicsItem* parent)
{
    QList<T*> out;
    for (QGraphicsItem* c : parent->childItems()) {
        if (auto* t = dynamic_cast<T*>(c))
            out.append(t);
    }
    return out;
}

// Measures the straight distance between the points, not each coordinate by itself, and takes in
// the limit. The default suits coordinates in centimetres that went through a few transforms.
bool vicino(QPointF a, QPointF b, double eps = 1e-6)
{
    return QLineF(a, b).length() <= eps;
}
} // namespace

// Each test builds a small drawing, either through the database classes or as DXF groups read from
// a buffer, hands one entity to the converter registered for its kind, and looks at the children
// that appear on a fresh floor. The registry, the floor and the conversion context are members, so
// init() has to bring all three to a known state before every test and every data row.
class TestExProtocolExtension : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, with init() and cleanup() around every row. Renaming one of a pair without the other
    // leaves QFETCH with no data to read.
    void colours_data();
    void colours();
    void byBlockAtTopLevel();
    void lineTypeNames();
    void lineTypeByLayer_data();
    void lineTypeByLayer();
    void weights_data();
    void weights();

    void lineAtBothScales_data();
    void lineAtBothScales();
    void arcSweeps_data();
    void arcSweeps();
    void arcOutOfRangeIsLeftOut();
    void circleOutOfRangeIsLeftOut_data();
    void circleOutOfRangeIsLeftOut();
    void circleOnItsCentre();
    void ellipsesKeepTheirShape_data();
    void ellipsesKeepTheirShape();
    void polylines_data();
    void polylines();
    void polylineOfOneVertexMakesNothing_data();
    void polylineOfOneVertexMakesNothing();
    void quarterBulgeFollowsItsArc();
    void lightweightHeightsInCentimetres();
    void polyline3d_data();
    void polyline3d();
    void heightsOutOfRangeAreLeftOut_data();
    void heightsOutOfRangeAreLeftOut();
    void splines_data();
    void splines();
    void closedSplineThroughFitPoints_data();
    void closedSplineThroughFitPoints();

    void codeTable_data();
    void codeTable();
    void textCodes_data();
    void textCodes();
    void textSizeAtTheNaturalScale_data();
    void textSizeAtTheNaturalScale();
    void textSizeAFloorKeeps_data();
    void textSizeAFloorKeeps();
    void textTurnsAndPlacesItself();
    void textTurnsWithinOneTurn_data();
    void textTurnsWithinOneTurn();
    void textWithoutAFaceIsArial();
    void mtextRunsBecomeTexts();

    void kindsLeftOutAreCounted();

private:
    // Converts the entity as the walk does, onto the test's floor.
    void converti(OdDbEntity* e);
    // Reads one entity of that kind and converts it.
    OdDbDatabasePtr convertiGruppi(const QByteArray& kind, const Gruppi& groups, double factor = 1);

    FloorFixture m_fixture;
    // Converters get a pointer to this object in converti(), not a copy, so a test may change
    // scale or flags up to the moment it converts. It outlives the single test, which is why
    // init() and cleanup() both write to it.
    ContestoConversione m_contesto;
    // Belongs to the fixture, which hands out a floor in init(); it is not to be used after
    // cleanup().
    CTipoLucRec* m_floor = nullptr;
    ExProtocolExtension m_registro;
};

// The converters are registered here, and converti() finds none without it. The scale, the
// properties inherited from a surrounding block and the stacking value are set again, since an
// earlier test may have changed them: an entity then converts as one at the top level of a drawing
// in centimetres.
void TestExProtocolExtension::init()
{
    m_floor = m_fixture.begin();
    m_registro.initialize();
    m_contesto.scala = 1;
    m_contesto.azzeraContestoEreditato();
    // The stacking value the elements are to take; lineAtBothScales() expects to find this same 1
    // in the segment's zValue().
    m_contesto.zval = 1;
}

// Undoes init() in reverse order. A test that unregisters the converters itself has to register
// them again before it ends, as kindsLeftOutAreCounted() does, so that this call finds them in
// place.
void TestExProtocolExtension::cleanup()
{
    m_registro.uninitialize();
    m_fixture.end();
    m_contesto.scala = 1;
}

// QVERIFY leaves only the function it stands in. When the entity is null or has no converter, the
// test is marked as failed, but the caller carries on after this call, so what follows in a test
// must bear a floor with nothing on it.
void TestExProtocolExtension::converti(OdDbEntity* e)
{
    QVERIFY(e);
    OdDbEntity_Dumper* c = convertitoreDi(e);
    QVERIFY(c);
    // The converter comes from the registry and is not made for this call, so the context is set
    // before each dump() and is not assumed from an earlier one.
    c->contesto = &m_contesto;
    c->dump(e, 0, m_floor);
}

// Writes the groups as an entity of that kind into a sample DXF, reads it back from memory and
// converts the first entity, so the reader is tested along with the converter. The factor stays in
// the context after the call. The database is returned for a caller that still needs its objects;
// tests that only look at the floor's elements let it go at once.
OdDbDatabasePtr TestExProtocolExtension::convertiGruppi(const QByteArray& kind, const Gruppi& groups, double factor)
{
    OdDbDatabasePtr db = servizi().readBuffer(DxfCampioni::ascii(DxfCampioni::conEntita(kind, groups)));
    m_contesto.scala = factor;
    converti(primaEntita(db.get()));
    return db;
}

void TestExProtocolExtension::colours_data()
{
    QTest::addColumn<int>("method"); // 0 index, 1 true colour, 2 by layer
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("layerIndex");
    QTest::addColumn<QString>("expected");
    // In each row the layer's colour differs from the one expected of the entity, or is the only
    // source of it, so a converter that asks the wrong one fails. Here index 7 on a red layer must
    // give black: white, whether by index, true colour or layer, is turned to black.
    QTest::newRow("ACI 7") << 0 << 7 << 1 << "0,0,0";
    QTest::newRow("true white") << 1 << 0xFFFFFF << 1 << "0,0,0";
    QTest::newRow("white layer") << 2 << 0 << 7 << "0,0,0";
    QTest::newRow("ACI 1") << 0 << 1 << 7 << "65535,0,0";
    QTest::newRow("true grey") << 1 << 0x102030 << 7 << "4112,8224,12336";
    QTest::newRow("green layer") << 2 << 0 << 3 << "0,65535,0";
    // Index 256 is not a colour but a reference to the layer. With the layer at 5 the pen must
    // come out blue, the same as for a colour set by layer.
    QTest::newRow("ACI 256 is by layer") << 0 << 256 << 5 << "0,0,65535";
}

// Checks the colour twice: once from setPenFromColor() alone, once on the segment the converter
// makes, so that a converter which drops or replaces the pen is noticed even when the function is
// right.
void TestExProtocolExtension::colours()
{
    QFETCH(int, method);
    QFETCH(int, value);
    QFETCH(int, layerIndex);
    QFETCH(QString, expected);
    OdDbDatabasePtr db = servizi().createDatabase(true);
    nuovoLayer(db.get(), "Muri")->setColor(OdCmColor(OdCmEntityColor::fromIndex(layerIndex)));
    OdDbLine* line = nuovaLinea(db.get(), "Muri");
    // For a true colour the value is split by shifts, and quint8 keeps the low byte of each:
    // 0x102030 gives 0x10, 0x20 and 0x30, that is red 16, green 32 and blue 48.
    if (method == 0)
        line->setColorIndex(value);
    else if (method == 1)
        line->setColor(OdCmEntityColor::fromRgb(quint8(value >> 16), quint8(value >> 8), quint8(value)));
    else
        line->setColor(OdCmEntityColor::byLayer());
    // The pen starts out white, a colour no row expects, so a call that left it untouched could
    // not pass as a correct black.
    QPen pen(Qt::white);
    setPenFromColor(line, &pen, m_contesto.coloreCorrente);
    QCOMPARE(rgb16(pen.color()), expected);
    QVERIFY(pen.isCosmetic());
    QCOMPARE(pen.capStyle(), Qt::RoundCap);
    // The converted segment carries the same pen.
    converti(line);
    const QList<CTipoSegRec*> segs = figli<CTipoSegRec>(m_floor);
    QCOMPARE(segs.size(), 1);
    QCOMPARE(rgb16(segs.first()->pen().color()), expected);
}

// An entity whose properties come from its block has no block to ask at the top level. The layer
// is red and dashed on purpose: the answer must be black and continuous, not the layer's. The same
// line is then asked again with "by layer" as the inherited value, and there the layer does
// answer.
void TestExProtocolExtension::byBlockAtTopLevel()
{
    OdDbDatabasePtr db = servizi().createDatabase(true);
    OdDbLayerTableRecord* layer = nuovoLayer(db.get(), "Rosso");
    layer->setColor(OdCmColor(OdCmEntityColor::fromIndex(1)));
    layer->setLinetypeObjectId(tipoLinea(db.get(), "DASHED"));
    OdDbLine* line = nuovaLinea(db.get(), "Rosso");
    line->setColor(OdCmEntityColor::byBlock());
    line->setLinetype(OdString("ByBlock"));
    line->setLineWeight(OdDb::kLnWtByBlock);
    // Thicknesses of 0.3, 0.05 and 0.6 mm: weight 0 takes the nearest to nothing.
    Documento* doc = m_fixture.document();
    // The document's table of thicknesses is swapped for the test's own and put back before the
    // first QCOMPARE. A failing QCOMPARE returns at once, and would otherwise leave the test's
    // table in the document.
    const QVector<CSpessoreLinee*> before = doc->m_listSpessorePenne;
    QVector<CSpessoreLinee*> table;
    for (double mm : {0.3, 0.05, 0.6}) {
        // The test object is the parent, so the thicknesses live until the whole run ends, and
        // nothing has to be freed when the table is swapped back.
        auto* t = new CSpessoreLinee(this);
        t->setHPGL2Spess(mm);
        table.append(t);
    }
    doc->m_listSpessorePenne = table;
    QPen pen;
    setPenFromColor(line, &pen, m_contesto.coloreCorrente);
    const int weight = setPenFromLineWeight(line, OdDb::LineWeight(m_contesto.spessoreCorrente), doc);
    const int type = setPenFromLinetype(line, m_contesto.tipoLineaCorrente);
    doc->m_listSpessorePenne = before;
    QCOMPARE(rgb16(pen.color()), QStringLiteral("0,0,0"));
    QCOMPARE(type, 0);
    // The result is a position in the table, not a width: of 0.3, 0.05 and 0.6 the nearest to 0 is
    // 0.05, at index 1.
    QCOMPARE(weight, 1);
    // Inside a block whose colour is by layer, the layer's colour.
    setPenFromColor(line, &pen, OdCmColor(OdCmEntityColor::byLayer()));
    QCOMPARE(rgb16(pen.color()), QStringLiteral("65535,0,0"));
    // The name inherited from the block is itself "by layer", so the search goes on to the layer,
    // whose DASHED is type 2.
    QCOMPARE(setPenFromLinetype(line, OdString("BYLAYER")), 2);
}

// setPenLine() compares whole names and minds their case: DASHED is 2, while Dashed falls through
// to 0, the continuous line. DASHDOT is 1, not 2, so a match on the first letters would not do.
// BORDER stands for the names that are in no group.
void TestExProtocolExtension::lineTypeNames()
{
    const QList<QPair<int, QStringList>> table = {
        {4, {"HIDDEN", "NASCOSTA"}},
        {2, {"DASHED", "DASH1", "DASH2", "DASH3", "TRATTEGGIATA", "TRATTEGGIATA2", "TRATTEGGIATAX2"}},
        {1, {"DASHDOT", "DOTTED", "PUNTOLINEA", "TRATTOPUNTO", "TRATTOPUNTO2", "TRATTOPUNTOX2", "PUNTO", "PUNTO2",
             "PUNTOX2"}},
        {3, {"PHANTOM", "FANTASMA", "FANTASMA2", "FANTASMAX2"}},
        {5, {"DIVIDI", "DIVIDI2", "DIVIDIX2", "DIVIDE", "DIVIDE2", "DIVIDEX2"}},
        {0, {"CONTINUOUS", "", "Dashed", "hidden", "BORDER"}},
    };
    for (const auto& row : table) {
        for (const QString& name : row.second)
            QVERIFY2(setPenLine(OdString(name)) == row.first, qPrintable(name));
    }
}

void TestExProtocolExtension::lineTypeByLayer_data()
{
    QTest::addColumn<QString>("entityType");
    QTest::addColumn<QString>("layerType");
    QTest::addColumn<int>("expected");
    QTest::newRow("by layer DASHED") << "ByLayer" << "DASHED" << 2;
    // Together with the next row this fixes where case matters. The layer's name is taken as
    // written, so Dashed is not recognised and gives 0; the entity's own name is matched whatever
    // its case, so hidden gives 4. "ByLayer" is also known in either spelling.
    QTest::newRow("by layer Dashed") << "BYLAYER" << "Dashed" << 0;
    QTest::newRow("own, lower case") << "hidden" << "DASHED" << 4;
    QTest::newRow("by block at top level") << "ByBlock" << "DASHED" << 0;
}

void TestExProtocolExtension::lineTypeByLayer()
{
    QFETCH(QString, entityType);
    QFETCH(QString, layerType);
    QFETCH(int, expected);
    OdDbDatabasePtr db = servizi().createDatabase(true);
    nuovoLayer(db.get(), "Muri")->setLinetypeObjectId(tipoLinea(db.get(), layerType.toLatin1().constData()));
    OdDbLine* line = nuovaLinea(db.get(), "Muri");
    // Sets the type by name only. For the row with hidden this test adds no record of that name,
    // so the result rests on the name and not on a record in the line type table.
    line->setLinetype(OdString(entityType));
    converti(line);
    const QList<CTipoSegRec*> segs = figli<CTipoSegRec>(m_floor);
    QCOMPARE(segs.size(), 1);
    QCOMPARE(segs.first()->tipoLineaIndex(), expected);
}

void TestExProtocolExtension::weights_data()
{
    QTest::addColumn<QVector<double>>("table");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("layerWeight");
    QTest::addColumn<int>("expected");
    // Entity weights are hundredths of a millimetre, so 50 looks for 0.5. The first thickness
    // within 0.01 wins, even if a later one fits better: 0.505 at index 1 is taken before the
    // exact 0.5 at index 3.
    QTest::newRow("first within 0.01") << QVector<double>{0.2, 0.505, 0.495, 0.5} << 50 << 0 << 1;
    // With nothing within 0.01 the smallest difference decides: 0.45 is 0.05 away, 0.7 is 0.2 and
    // 0.2 is 0.3, hence index 2.
    QTest::newRow("else the nearest") << QVector<double>{0.2, 0.7, 0.45} << 50 << 0 << 2;
    // The weight is asked of the layer, and its 70 finds 0.7 at index 1. If the "by layer" marker
    // were read as a width of its own, a negative one, it would find 0.2 at index 0.
    QTest::newRow("by layer") << QVector<double>{0.2, 0.7, 0.45} << int(OdDb::kLnWtByLayer) << 70 << 1;
    QTest::newRow("default 0.25") << QVector<double>{0.2, 0.26, 0.45} << int(OdDb::kLnWtByLwDefault) << 0 << 1;
    // There is no thickness to choose, and the answer is -1; a caller must not use the result as
    // an index before checking it.
    QTest::newRow("empty table") << QVector<double>{} << 50 << 0 << -1;
}

void TestExProtocolExtension::weights()
{
    QFETCH(QVector<double>, table);
    QFETCH(int, weight);
    QFETCH(int, layerWeight);
    QFETCH(int, expected);
    OdDbDatabasePtr db = servizi().createDatabase(true);
    nuovoLayer(db.get(), "Muri")->setLineWeight(OdDb::LineWeight(layerWeight));
    OdDbLine* line = nuovaLinea(db.get(), "Muri");
    line->setLineWeight(OdDb::LineWeight(weight));
    Documento* doc = m_fixture.document();
    const QVector<CSpessoreLinee*> before = doc->m_listSpessorePenne;
    QVector<CSpessoreLinee*> thick;
    for (double mm : table) {
        auto* t = new CSpessoreLinee(this);
        t->setHPGL2Spess(mm);
        thick.append(t);
    }
    doc->m_listSpessorePenne = thick;
    const int got = setPenFromLineWeight(line, OdDb::LineWeight(m_contesto.spessoreCorrente), doc);
    // Put back before the comparison for the same reason as in byBlockAtTopLevel(): a failed check
    // returns straight away.
    doc->m_listSpessorePenne = before;
    QCOMPARE(got, expected);
}

void TestExProtocolExtension::lineAtBothScales_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("centimetres") << 1.0;
    QTest::newRow("metres") << 100.0;
}

// The factor multiplies plan and height alike, and y changes sign because the scene's y runs
// downwards. At 100 the line from (0, 0, 0) to (10, 5, 2) must span (1000, -500) and rise from 0
// to 200.
void TestExProtocolExtension::lineAtBothScales()
{
    QFETCH(double, factor);
    OdDbDatabasePtr db = servizi().createDatabase(true);
    OdDbLine* line = nuovaLinea(db.get(), "0", OdGePoint3d(0, 0, 0), OdGePoint3d(10, 5, 2));
    m_contesto.scala = factor;
    converti(line);
    const QList<CTipoSegRec*> segs = figli<CTipoSegRec>(m_floor);
    QCOMPARE(segs.size(), 1);
    CTipoSegRec* s = segs.first();
    QVERIFY(vicino(s->pos(), QPointF(0, 0)));
    // The end points are compared through mapToParent(), so the test does not depend on how the
    // segment divides its place between its position and its own line.
    QVERIFY(vicino(s->mapToParent(s->line().p2()) - s->mapToParent(s->line().p1()), QPointF(10, -5) * factor));
    QCOMPARE(s->z1(), 0.0);
    QCOMPARE(s->z2(), 2 * factor);
    QCOMPARE(s->zValue(), 1.0);
}

void TestExProtocolExtension::arcSweeps_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<double>("sweep");
    QTest::newRow("350 to 10") << QByteArray("350") << QByteArray("10") << 20.0;
    QTest::newRow("10 to 350") << QByteArray("10") << QByteArray("350") << 340.0;
    // Turns beyond the first are the same directions.
    QTest::newRow("-10 to 3610") << QByteArray("-10") << QByteArray("3610") << 20.0;
}

void TestExProtocolExtension::arcSweeps()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(double, sweep);
    convertiGruppi("ARC", {{100, "AcDbCircle"}, {10, "5"}, {20, "5"}, {40, "10"}, {100, "AcDbArc"}, {50, from},
                           {51, to}});
    const QList<CTipoArcoRec*> arcs = figli<CTipoArcoRec>(m_floor);
    QCOMPARE(arcs.size(), 1);
    CTipoArcoRec* a = arcs.first();
    // In C++ the remainder keeps the sign of the dividend, hence the second turn added: -10 % 360
    // is -10, which becomes 350, and 3610 % 360 is 10, which becomes 370 and then 10 again.
    const auto inUnGiro = [](int degrees) { return ((degrees % 360) + 360) % 360; };
    QCOMPARE(qRound(a->angoloIniziale()), inUnGiro(from.toInt()));
    QCOMPARE(qRound(a->angoloFinale()), inUnGiro(to.toInt()));
    QCOMPARE(a->radius(), 10.0);
    // The painted path runs the sweep along the circle.
    const QPainterPath path = a->mapToParent(a->path());
    // The length of an arc is radius times angle in radians: 20 degrees on radius 10 give about
    // 3.49, 340 degrees about 59.3. An arc drawn the long way round is thus far outside the half
    // per cent left for the curve's approximation.
    const double length = 10 * sweep * M_PI / 180;
    QVERIFY2(std::fabs(path.length() - length) < 0.005 * length, qPrintable(QString::number(path.length())));
    // Its middle lies on the drawing's side of the sweep: east for 350..10.
    const QPointF mid = path.pointAtPercent(0.5);
    // The length alone would not tell an arc from its mirror image, so the direction of its middle
    // is checked too. The centre (5, 5) lies at (5, -5) on screen; negating the y difference turns
    // the angle back to the drawing's counter-clockwise sense.
    const double angle = std::atan2(-(mid.y() + 5), mid.x() - 5) * 180 / M_PI;
    const double expected = std::fmod(inUnGiro(from.toInt()) + sweep / 2, 360);
    // The two angles may name the same direction a whole turn apart, since atan2 answers within
    // -180 to 180: for 10 to 350 it may say -180 where 180 is expected. The remainder brings such
    // a difference to 0.
    QVERIFY2(std::fabs(std::remainder(angle - expected, 360)) < 0.5, qPrintable(QString::number(angle)));
}

// A centre no drawing keeps, behind an arc of no radius whose path is
// empty: the floor saved with it could not be read back.
void TestExProtocolExtension::arcOutOfRangeIsLeftOut()
{
    convertiGruppi("ARC", {{100, "AcDbCircle"}, {10, "2.3e165"}, {20, "5"}, {40, "0"}, {100, "AcDbArc"},
                           {50, "0"}, {51, "0"}});
    QVERIFY(figli<CTipoArcoRec>(m_floor).isEmpty());
}

// The same for a circle: a centre or radius no drawing keeps.
void TestExProtocolExtension::circleOutOfRangeIsLeftOut_data()
{
    QTest::addColumn<QByteArray>("y");
    QTest::addColumn<QByteArray>("radius");
    // Each row puts only one value out of range and keeps the other ordinary, so the checks on
    // centre and radius are tested separately.
    QTest::newRow("centre") << QByteArray("1.75e199") << QByteArray("2");
    QTest::newRow("radius") << QByteArray("5") << QByteArray("3e160");
}

void TestExProtocolExtension::circleOutOfRangeIsLeftOut()
{
    QFETCH(QByteArray, y);
    QFETCH(QByteArray, radius);
    convertiGruppi("CIRCLE", {{100, "AcDbCircle"}, {10, "5"}, {20, y}, {40, radius}});
    QVERIFY(figli<CTipoEllisseRec>(m_floor).isEmpty());
}

// The element's position is the circle's centre, y turned, and its rectangle lies around the local
// origin: centre (5, 5) and radius 2 give position (5, -5) and a rectangle from (-2, -2) to (2,
// 2).
void TestExProtocolExtension::circleOnItsCentre()
{
    convertiGruppi("CIRCLE", {{100, "AcDbCircle"}, {10, "5"}, {20, "5"}, {40, "2"}});
    const QList<CTipoEllisseRec*> circles = figli<CTipoEllisseRec>(m_floor);
    QCOMPARE(circles.size(), 1);
    CTipoEllisseRec* c = circles.first();
    QVERIFY(vicino(c->pos(), QPointF(5, -5)));
    QCOMPARE(c->rect(), QRectF(-2, -2, 4, 4));
    QCOMPARE(c->center(), QPointF(0, 0));
    QCOMPARE(c->radius(), 2.0);
    QCOMPARE(c->radius2(), 2.0);
}

void TestExProtocolExtension::ellipsesKeepTheirShape_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("points");
    // The points follow from steps of 5 degrees. The whole ellipse has 360 / 5 = 72 and does not
    // repeat the first; an open half has 36 steps and so 37 points. The last row runs from 315 to
    // 45 degrees through 0, 18 steps and 19 points, where a plain end minus start would be
    // negative.
    QTest::newRow("whole") << QByteArray("0") << QByteArray("6.283185307179586") << true << 72;
    QTest::newRow("half, open") << QByteArray("0") << QByteArray("3.141592653589793") << false << 37;
    QTest::newRow("quarter over the axis") << QByteArray("5.497787143782138") << QByteArray("0.7853981633974483")
                                           << false << 19;
}

void TestExProtocolExtension::ellipsesKeepTheirShape()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    QFETCH(bool, closed);
    QFETCH(int, points);
    // Centre (10, 20), semi-axes 8 along x and 4 along y.
    convertiGruppi("ELLIPSE", {{100, "AcDbEllipse"}, {10, "10"}, {20, "20"}, {11, "8"}, {21, "0"}, {40, "0.5"},
                               {41, start}, {42, end}}, 2);
    const QList<CTipoSolSpezRec*> polys = figli<CTipoSolSpezRec>(m_floor);
    QCOMPARE(polys.size(), 1);
    CTipoSolSpezRec* p = polys.first();
    QCOMPARE(p->chiuso(), closed);
    const QPolygonF pts = p->mapToParent(p->polygon());
    QCOMPARE(pts.size(), points);
    for (int i = 0; i < pts.size(); ++i) {
        // On the ellipse, at twice the drawing's size, y turned.
        const double u = (pts.at(i).x() / 2 - 10) / 8, v = (-pts.at(i).y() / 2 - 20) / 4;
        QVERIFY2(std::fabs(u * u + v * v - 1) < 1e-9, qPrintable(QString::number(i)));
        if (i > 0) {
            // Points that all lie on the ellipse could still be out of order or leave a gap. The
            // angle of each is therefore compared with the one before it, and std::remainder keeps
            // the jump of atan2 from 180 to -180 from counting as a whole turn.
            const auto parametro = [](QPointF q) { return std::atan2((-q.y() / 2 - 20) / 4, (q.x() / 2 - 10) / 8); };
            const double step = std::remainder(parametro(pts.at(i)) - parametro(pts.at(i - 1)), 2 * M_PI);
            QVERIFY2(std::fabs(step) <= 5 * M_PI / 180 + 1e-9, qPrintable(QString::number(i)));
        }
    }
}

void TestExProtocolExtension::polylines_data()
{
    QTest::addColumn<bool>("lightweight");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QPolygonF>("expected");
    const QPolygonF open(QVector<QPointF>{{0, 0}, {10, 0}, {10, -10}});
    QTest::newRow("2D open") << false << false << open;
    // The two kinds close differently. A closed 2D polyline repeats its first point, four points
    // here, while a closed lightweight one keeps its three. Both say closed through chiuso(), so
    // code that counts corners cannot rely on the flag alone.
    QPolygonF closed = open;
    closed.append(QPointF(0, 0));
    QTest::newRow("2D closed") << false << true << closed;
    QTest::newRow("lightweight open") << true << false << open;
    QTest::newRow("lightweight closed") << true << true << open;
}

// Draws the same corner with either kind of polyline. The third vertex (10, 10) is expected at
// (10, -10), as y is turned.
void TestExProtocolExtension::polylines()
{
    QFETCH(bool, lightweight);
    QFETCH(bool, closed);
    QFETCH(QPolygonF, expected);
    OdDbDatabasePtr db = servizi().createDatabase(true);
    const QPolygonF vertices(QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}});
    if (lightweight) {
        auto p = OdDbPolyline::createObject();
        for (const QPointF& v : vertices)
            p->addVertexAt(p->numVerts(), OdGePoint2d(v.x(), v.y()));
        p->setClosed(closed);
        modello(db.get())->appendOdDbEntity(std::move(p));
    } else {
        // Unlike the lightweight polyline, which is filled first and then added, this one goes
        // into the model space empty and is opened again by its id; its vertices are objects of
        // their own and are appended to it there.
        const OdDbObjectId id = modello(db.get())->appendOdDbEntity(OdDb2dPolyline::createObject());
        auto* p = OdDb2dPolyline::cast(id.openObject());
        for (const QPointF& v : vertices) {
            auto vertex = OdDb2dVertex::createObject();
            vertex->setPosition(OdGePoint3d(v.x(), v.y(), 0));
            p->appendVertex(std::move(vertex));
        }
        p->setClosed(closed);
    }
    converti(primaEntita(db.get()));
    const QList<CTipoSolSpezRec*> polys = figli<CTipoSolSpezRec>(m_floor);
    QCOMPARE(polys.size(), 1);
    CTipoSolSpezRec* p = polys.first();
    QCOMPARE(p->mapToParent(p->polygon()), expected);
    QCOMPARE(p->chiuso(), closed);
    // There is one height for each point of the polygon, the repeated closing point included: four
    // zeros for the closed 2D polyline, three for the others. The two lists have to stay equally
    // long.
    QCOMPARE(p->altezzeConFori().value(0), QVector<qreal>(expected.size(), 0.0));
}

// Closed polylines have rows of their own because the closed 2D kind repeats its first point: a
// single vertex could then count as two points, though it still draws nothing.
void TestExProtocolExtension::polylineOfOneVertexMakesNothing_data()
{
    QTest::addColumn<bool>("lightweight");
    QTest::addColumn<bool>("closed");
    QTest::newRow("2D open") << false << false;
    QTest::newRow("2D closed") << false << true;
    QTest::newRow("lightweight open") << true << false;
    QTest::newRow("lightweight closed") << true << true;
}

void TestExProtocolExtension::polylineOfOneVertexMakesNothing()
{
    // A polygon of one point would make a document that opens no more.
    QFETCH(bool, lightweight);
    QFETCH(bool, closed);
    OdDbDatabasePtr db = servizi().createDatabase(true);
    if (lightweight) {
        auto p = OdDbPolyline::createObject();
        p->addVertexAt(0, OdGePoint2d(5, 5));
        p->setClosed(closed);
        modello(db.get())->appendOdDbEntity(std::move(p));
    } else {
        const OdDbObjectId id = modello(db.get())->appendOdDbEntity(OdDb2dPolyline::createObject());
        auto* p = OdDb2dPolyline::cast(id.openObject());
        auto vertex = OdDb2dVertex::createObject();
        vertex->setPosition(OdGePoint3d(5, 5, 0));
        p->appendVertex(std::move(vertex));
        p->setClosed(closed);
    }
    converti(primaEntita(db.get()));
    QCOMPARE(figli<CTipoSolSpezRec>(m_floor).size(), 0);
}

void TestExProtocolExtension::quarterBulgeFollowsItsArc()
{
    // A quarter turn counter-clockwise from (0, 0) to (10, 0): centre (5, 5).
    const double bulge = std::tan(M_PI / 8);
    for (bool lightweight : {true, false}) {
        OdDbDatabasePtr db = servizi().createDatabase(true);
        if (lightweight) {
            auto p = OdDbPolyline::createObject();
            p->addVertexAt(0, OdGePoint2d(0, 0), bulge);
            p->addVertexAt(1, OdGePoint2d(10, 0));
            modello(db.get())->appendOdDbEntity(std::move(p));
        } else {
            const OdDbObjectId id = modello(db.get())->appendOdDbEntity(OdDb2dPolyline::createObject());
            auto* p = OdDb2dPolyline::cast(id.openObject());
            auto a = OdDb2dVertex::createObject();
            a->setBulge(bulge);
            p->appendVertex(std::move(a));
            auto b = OdDb2dVertex::createObject();
            b->setPosition(OdGePoint3d(10, 0, 0));
            p->appendVertex(std::move(b));
        }
        converti(primaEntita(db.get()));
        const QList<CTipoSolSpezRec*> polys = figli<CTipoSolSpezRec>(m_floor);
        QCOMPARE(polys.size(), 1);
        const QPolygonF pts = polys.first()->mapToParent(polys.first()->polygon());
        // Both ends, and a point every 5 degrees between them.
        QCOMPARE(pts.size(), 19);
        QVERIFY(vicino(pts.first(), QPointF(0, 0)));
        QVERIFY(vicino(pts.last(), QPointF(10, 0)));
        for (const QPointF& q : pts) {
            // With ends (0, 0) and (10, 0) and centre (5, 5) the radius is 5√2, about 7.07. On
            // screen the centre is (5, -5), and every point, not just the ends, must be at that
            // distance from it. The arc's lowest point in the drawing, y = -2.07, therefore
            // appears at +2.07.
            QVERIFY2(std::fabs(QLineF(q, QPointF(5, -5)).length() - 5 * M_SQRT2) < 1e-9,
                     qPrintable(QStringLiteral("%1,%2").arg(q.x()).arg(q.y())));
            // Below the chord in the drawing: above it on screen, y turned.
            QVERIFY(q.y() >= -1e-9);
        }
        // Both passes use the same floor. Deleting the element takes it off its parent, so the
        // second pass again finds exactly one.
        delete polys.first();
    }
}

// The elevation in group 38 holds for the whole lightweight polyline and is scaled like the plan:
// 1.5 at a factor of 100 becomes 150 at each of the two vertices.
void TestExProtocolExtension::lightweightHeightsInCentimetres()
{
    convertiGruppi("LWPOLYLINE", {{100, "AcDbPolyline"}, {90, "2"}, {70, "0"}, {38, "1.5"}, {10, "0"}, {20, "0"},
                                  {10, "1"}, {20, "0"}},
                   100);
    const QList<CTipoSolSpezRec*> polys = figli<CTipoSolSpezRec>(m_floor);
    QCOMPARE(polys.size(), 1);
    QCOMPARE(polys.first()->altezzeConFori().value(0), QVector<qreal>({150, 150}));
}

// Three vertices are the fewest from which a 3D polyline makes an element; two make none, even
// though a flat polyline of two vertices is converted.
void TestExProtocolExtension::polyline3d_data()
{
    QTest::addColumn<int>("vertices");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

void TestExProtocolExtension::polyline3d()
{
    QFETCH(int, vertices);
    OdDbDatabasePtr db = servizi().createDatabase(true);
    const OdDbObjectId id = modello(db.get())->appendOdDbEntity(OdDb3dPolyline::createObject());
    auto* p = OdDb3dPolyline::cast(id.openObject());
    for (int i = 0; i < vertices; ++i) {
        auto v = OdDb3dPolylineVertex::createObject();
        // The square in y keeps the points off one straight line, so they enclose an area, and
        // gives each coordinate its own pattern. The third vertex (2, 4, 2) at a factor of 10 must
        // arrive at (20, -40) with a height of 20.
        v->setPosition(OdGePoint3d(i, i * i, i));
        p->appendVertex(std::move(v));
    }
    m_contesto.scala = 10;
    converti(p);
    const QList<CTipoSolSpezRec*> polys = figli<CTipoSolSpezRec>(m_floor);
    if (vertices < 3) {
        QVERIFY(polys.isEmpty());
        return;
    }
    QCOMPARE(polys.size(), 1);
    CTipoSolSpezRec* s = polys.first();
    QCOMPARE(s->altezzeConFori().value(0), QVector<qreal>({0, 10, 20}));
    QCOMPARE(s->mapToParent(s->polygon()), QPolygonF(QVector<QPointF>{{0, 0}, {10, -10}, {20, -40}}));
    QCOMPARE(s->tipo3D(), treDim);
    QVERIFY(s->parteVisibile(0));
    QVERIFY(!s->parteVisibile(1));
    QVERIFY(!s->parteVisibile(2));
    QVERIFY(s->solaioMat(0));
}

void TestExProtocolExtension::heightsOutOfRangeAreLeftOut_data()
{
    QTest::addColumn<bool>("lightweight");
    QTest::newRow("lightweight elevation") << true;
    QTest::newRow("3D polyline vertex") << false;
}

// A polygon's box shows no heights: a floor saved with one no drawing keeps
// could not be read back.
void TestExProtocolExtension::heightsOutOfRangeAreLeftOut()
{
    QFETCH(bool, lightweight);
    OdDbDatabasePtr db;
    if (lightweight) {
        convertiGruppi("LWPOLYLINE", {{100, "AcDbPolyline"}, {90, "2"}, {70, "0"}, {38, "2.3e165"}, {10, "0"},
                                      {20, "0"}, {10, "1"}, {20, "0"}});
    } else {
        db = servizi().createDatabase(true);
        const OdDbObjectId id = modello(db.get())->appendOdDbEntity(OdDb3dPolyline::createObject());
        auto* p = OdDb3dPolyline::cast(id.openObject());
        for (int i = 0; i < 3; ++i) {
            auto v = OdDb3dPolylineVertex::createObject();
            // Only the middle vertex has the extreme height. One such vertex is enough to leave
            // out the whole polyline; it is not dropped by itself, nor is its height cut down to
            // the limit.
            v->setPosition(OdGePoint3d(i, i * i, i == 1 ? 2.3e165 : 0));
            p->appendVertex(std::move(v));
        }
        converti(p);
    }
    QVERIFY(figli<CTipoSolSpezRec>(m_floor).isEmpty());
}

void TestExProtocolExtension::splines_data()
{
    QTest::addColumn<Gruppi>("groups");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("quarterCircle");
    // Cubic, clamped, four control points: 40 steps of 0.025.
    const Gruppi cubic = {{100, "AcDbSpline"}, {70, "8"}, {71, "3"}, {72, "8"}, {73, "4"}, {40, "0"}, {40, "0"},
                          {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"}, {10, "0"}, {20, "0"},
                          {10, "0"}, {20, "10"}, {10, "10"}, {20, "10"}, {10, "10"}, {20, "0"}};
    QTest::newRow("open cubic") << cubic << 41 << false << false;
    Gruppi closed = cubic;
    // Index 1 is the pair with group 70, the spline's flags, so the order of the groups above
    // matters. 8 means planar, and 9 adds the bit for closed. The knots and control points stay
    // the same, and so do the 41 points; only chiuso() changes.
    closed[1].second = "9";
    QTest::newRow("closed flag") << closed << 41 << true << false;
    // A quarter circle as a rational quadratic: three control points give
    // 30 steps of a third of a tenth, and the rounding of their sum one more.
    const double w = std::sqrt(0.5);
    // The middle weight √½ is the cosine of half the quarter turn, which makes a rational
    // quadratic an exact circle. It is written with 17 digits so that the same double is read
    // back; with fewer, the points would stray from radius 10 by more than the test's 1e-9.
    QTest::newRow("rational quarter")
        << Gruppi{{100, "AcDbSpline"}, {70, "12"}, {71, "2"}, {72, "6"}, {73, "3"}, {40, "0"}, {40, "0"},
                  {40, "0"}, {40, "1"}, {40, "1"}, {40, "1"}, {10, "10"}, {20, "0"}, {41, "1"}, {10, "10"},
                  {20, "10"}, {41, QByteArray::number(w, 'g', 17)}, {10, "0"}, {20, "10"}, {41, "1"}}
        << 32 << false << true;
}

void TestExProtocolExtension::splines()
{
    QFETCH(Gruppi, groups);
    QFETCH(int, points);
    QFETCH(bool, closed);
    QFETCH(bool, quarterCircle);
    convertiGruppi("SPLINE", groups);
    const QList<CTipoSolSpezRec*> polys = figli<CTipoSolSpezRec>(m_floor);
    QCOMPARE(polys.size(), 1);
    CTipoSolSpezRec* p = polys.first();
    const QPolygonF pts = p->mapToParent(p->polygon());
    QCOMPARE(pts.size(), points);
    QCOMPARE(p->chiuso(), closed);
    // The quarter circle is checked at each point against radius 10, which fails if the weights
    // are ignored. The cubic is checked at point 20 of 40 steps, parameter 0.5: x is (0 + 3·0 +
    // 3·10 + 10) / 8 = 5 and y is (0 + 3·10 + 3·10 + 0) / 8 = 7.5, turned to -7.5.
    if (quarterCircle) {
        for (const QPointF& q : pts)
            QVERIFY2(std::fabs(std::hypot(q.x(), q.y()) - 10) < 1e-9, qPrintable(QString::number(std::hypot(q.x(), q.y()))));
        QVERIFY(vicino(pts.first(), QPointF(10, 0)));
        QVERIFY(vicino(pts.last(), QPointF(0, -10)));
    } else {
        // The Bezier curve's middle, at parameter 0.5.
        QVERIFY2(vicino(pts.at(20), QPointF(5, -7.5), 1e-9),
                 qPrintable(QStringLiteral("%1,%2").arg(pts.at(20).x()).arg(pts.at(20).y())));
    }
}

void TestExProtocolExtension::closedSplineThroughFitPoints_data()
{
    QTest::addColumn<Gruppi>("groups");
    // The corners of a square, gone round and closed: some writers give the
    // first point again at the end.
    Gruppi square = {{100, "AcDbSpline"}, {70, "9"}, {71, "3"}, {72, "0"}, {73, "0"}, {74, "4"}};
    for (const QPointF& p : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)}) {
        square.push_back({11, QByteArray::number(p.x())});
        square.push_back({21, QByteArray::number(p.y())});
    }
    QTest::newRow("four fit points") << square;
    Gruppi again = square;
    // Index 5 is the pair with group 74, the number of fit points. It has to grow along with the
    // point added below, or the count and the list would disagree.
    again[5].second = "5";
    again.push_back({11, "0"});
    again.push_back({21, "0"});
    QTest::newRow("the first again at the end") << again;
}

// A closed spline through its fit points closes with the curve: from the
// last point back to the first it bends as it does between the others, and
// it leaves the first point the way it comes back to it.
void TestExProtocolExtension::closedSplineThroughFitPoints()
{
    QFETCH(Gruppi, groups);
    convertiGruppi("SPLINE", groups);
    const QList<CTipoSolSpezRec*> polys = figli<CTipoSolSpezRec>(m_floor);
    QCOMPARE(polys.size(), 1);
    CTipoSolSpezRec* p = polys.first();
    QVERIFY(p->chiuso());
    const QPolygonF pts = p->mapToParent(p->polygon());
    QVERIFY(pts.size() > 8);
    // Through every fit point, y turned, within what its steps cut off.
    for (const QPointF& fit : {QPointF(0, 0), QPointF(100, 0), QPointF(100, -100), QPointF(0, -100)}) {
        double d = 1e9;
        for (int i = 0; i < pts.size(); ++i) {
            // The index wraps round at the end, so the side from the last point back to the first
            // is measured too.
            const QPointF a = pts.at(i), b = pts.at((i + 1) % pts.size());
            const QPointF ab = b - a;
            const double l2 = QPointF::dotProduct(ab, ab);
            // The nearest place on the side, as a fraction from a to b, held within its ends. A
            // side of no length would divide by zero; there t is 0 and the distance is taken to a
            // itself.
            const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(fit - a, ab) / l2, 0.0, 1.0) : 0;
            d = std::min(d, QLineF(a + t * ab, fit).length());
        }
        QVERIFY2(d < 0.5, qPrintable(QStringLiteral("%1,%2 at %3").arg(fit.x()).arg(fit.y()).arg(d)));
    }
    // The closing side bulges out past the chord x = 0 as the square's other
    // sides bulge past theirs.
    double left = 0, right = 100;
    for (const QPointF& q : pts) {
        left = std::min(left, q.x());
        right = std::max(right, q.x());
    }
    QVERIFY2(left < -5, qPrintable(QString::number(left)));
    // By the square's symmetry the closing side on the left must reach as far beyond x = 0 as the
    // right side does beyond x = 100. A straight closing side would leave left at 0, and one bent
    // with other end conditions would reach a different distance.
    QVERIFY2(std::fabs(-left - (right - 100)) < 1, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    // The polygon closes itself: its last point is not its first again.
    QVERIFY(!vicino(pts.first(), pts.last(), 1e-6));
}

void TestExProtocolExtension::codeTable_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("shown");
    QTest::newRow("%%c before a number") << "%%c12" << "\u00d812";
    QTest::newRow("%%C") << "%%C12" << "\u00d812";
    QTest::newRow("%%d after an angle") << "90%%d" << "90\u00b0";
    QTest::newRow("%%D") << "90%%D" << "90\u00b0";
    QTest::newRow("U+00B0") << "90\\U+00B0" << "90\u00b0";
    QTest::newRow("U+00B1") << "\\U+00B15" << "\u00b15";
    // Exactly four hexadecimal digits belong to a code, and the digit after them is text: \U+2205
    // is replaced and the 1 stays. The empty-set sign becomes Ø, the same character %%c gives.
    QTest::newRow("U+2205") << "\\U+22051" << "\u00d81";
    QTest::newRow("%%p and %%P") << "%%p1 %%P2" << "\u00b11 \u00b12";
    // The %% codes are taken in either case, but \U+ only with a capital U.
    QTest::newRow("lower-case u stays") << "90\\u+00b0" << "90\\u+00b0";
    QTest::newRow("other codes stay") << "%%u%%o\\P" << "%%u%%o\\P";
    QTest::newRow("every occurrence") << "%%c%%c" << "\u00d8\u00d8";
}

void TestExProtocolExtension::codeTable()
{
    QFETCH(QString, raw);
    QFETCH(QString, shown);
    QCOMPARE(TestoImportato::codiciSostituiti(raw), shown);
}

void TestExProtocolExtension::textCodes_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("shown");
    QTest::newRow("%%c") << QByteArray("%%c10") << QStringLiteral("\u00d810");
    QTest::newRow("%%C") << QByteArray("%%C10") << QStringLiteral("\u00d810");
    QTest::newRow("%%d") << QByteArray("45%%d") << QStringLiteral("45\u00b0");
    QTest::newRow("%%P") << QByteArray("%%P1") << QStringLiteral("\u00b11");
    QTest::newRow("other percent codes stay") << QByteArray("%%u50%%%") << QStringLiteral("%%u50%%%");
}

// Runs the replacement through a TEXT entity read from DXF, where codeTable() calls the function
// alone, so a reader or converter that changed the codes on the way would be seen here.
void TestExProtocolExtension::textCodes()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, shown);
    convertiGruppi("TEXT", {{100, "AcDbText"}, {10, "0"}, {20, "0"}, {40, "2.5"}, {1, raw}});
    const QList<CTipoTxtRec*> texts = figli<CTipoTxtRec>(m_floor);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first()->toPlainText(), shown);
}

void TestExProtocolExtension::textSizeAtTheNaturalScale_data()
{
    QTest::addColumn<double>("natural");
    QTest::newRow("1:100") << 100.0;
    QTest::newRow("1:50") << 50.0;
}

void TestExProtocolExtension::textSizeAtTheNaturalScale()
{
    QFETCH(double, natural);
    Documento* doc = m_fixture.document();
    const double before = doc->gPOF.scalaNaturale;
    doc->gPOF.scalaNaturale = natural;
    convertiGruppi("TEXT", {{100, "AcDbText"}, {10, "0"}, {20, "0"}, {40, "2.5"}, {1, "A"}});
    // Put back as soon as the text is made, before any check can return early: the natural scale
    // belongs to the document, and other tests read sizes from it.
    doc->gPOF.scalaNaturale = before;
    const QList<CTipoTxtRec*> texts = figli<CTipoTxtRec>(m_floor);
    QCOMPARE(texts.size(), 1);
    // For a height of 2.5 this is 0.998 points at 1:100 and 1.996 at 1:50. The next check compares
    // the formula with that rounded figure, so a slip in the formula itself is also found.
    const double expected = 2.5 * 0.28346456692913385 / 0.71 * 100 / natural;
    QVERIFY2(std::fabs(texts.first()->font().pointSizeF() - expected) < 1e-3,
             qPrintable(QString::number(texts.first()->font().pointSizeF())));
    QVERIFY(std::fabs(expected - 0.998 * 100 / natural) < 0.001 * 100 / natural);
    // At 1:50 the font is twice as large and the transform halves it, so the text covers the same
    // length in the drawing at either natural scale. The fixed scale of 3.5277… is the inverse of
    // the 0.28346… in the size above.
    QCOMPARE(texts.first()->transform().m11(), natural / 100);
    QCOMPARE(texts.first()->scale(), 3.5277777777777777);
}

void TestExProtocolExtension::textSizeAFloorKeeps_data()
{
    // Cap heights in centimetres at 1:100; a floor keeps sizes up to 100,000
    // points, reached at a height of about 250,470.
    QTest::addColumn<QByteArray>("height");
    QTest::addColumn<bool>("kept");
    // At this scale 250000 gives about 99,811 points and 252000 about 100,610, so the two rows
    // close in on the limit of 100,000 from either side.
    QTest::newRow("just under") << QByteArray("250000") << true;
    QTest::newRow("just over") << QByteArray("252000") << false;
    QTest::newRow("four times over") << QByteArray("1000000") << false;
}

// A text larger than a floor keeps was imported, and the floor saved with
// it could not be read back.
void TestExProtocolExtension::textSizeAFloorKeeps()
{
    // Besides the text itself, the floor is saved and read again in every row, the rows with no
    // text included: leaving the text out must still give a floor that opens.
    QFETCH(QByteArray, height);
    QFETCH(bool, kept);
    Documento* doc = m_fixture.document();
    const double before = doc->gPOF.scalaNaturale;
    doc->gPOF.scalaNaturale = 100;
    convertiGruppi("TEXT", {{100, "AcDbText"}, {10, "0"}, {20, "0"}, {40, height}, {1, "A"}});
    doc->gPOF.scalaNaturale = before;
    const QList<CTipoTxtRec*> texts = figli<CTipoTxtRec>(m_floor);
    QCOMPARE(texts.size(), kept ? 1 : 0);
    QString error;
    CTipoLucRec* reopened = savedAndReopened(doc, m_floor, &error);
    QVERIFY2(reopened, qPrintable(error));
    const QList<CTipoTxtRec*> read = figli<CTipoTxtRec>(reopened);
    // The count and size are copied out before the reopened floor is removed, since its texts are
    // not to be touched after that. The removal comes before the comparisons, so a failed one does
    // not leave a second floor in the document.
    const int count = read.size();
    const double size = count ? read.first()->font().pointSizeF() : 0;
    removeTestFloor(doc, reopened);
    QCOMPARE(count, texts.size());
    if (kept)
        QCOMPARE(size, texts.first()->font().pointSizeF());
}

void TestExProtocolExtension::textTurnsAndPlacesItself()
{
    convertiGruppi("TEXT", {{100, "AcDbText"}, {10, "3"}, {20, "4"}, {40, "2.5"}, {1, "A"}, {50, "90"}});
    const QList<CTipoTxtRec*> texts = figli<CTipoTxtRec>(m_floor);
    QCOMPARE(texts.size(), 1);
    CTipoTxtRec* t = texts.first();
    // DXF measures angles counter-clockwise, while Qt turns items clockwise for positive values,
    // so 90 becomes -90.
    QCOMPARE(t->rotation(), -90.0);
    // The corner above the baseline, turned a quarter about the insertion
    // point: it lies to the insertion point's left on screen, at its height.
    const double offset = 0.71 * QFontMetrics(t->font()).lineSpacing() / (28.346456692913385 / 100);
    QVERIFY2(vicino(t->pos(), QPointF(3 - offset, -4), 1e-9),
             qPrintable(QStringLiteral("%1,%2").arg(t->pos().x()).arg(t->pos().y())));
}

void TestExProtocolExtension::textTurnsWithinOneTurn_data()
{
    QTest::addColumn<QByteArray>("degrees");
    QTest::addColumn<double>("rotation"); // NaN: any within one turn
    // Whole turns are taken off before the sign is changed: 450 leaves 90 and gives -90, while -90
    // is the same direction as 270 and gives -270. The result lies above -360 and at most at 0.
    QTest::newRow("a turn and a quarter") << QByteArray("450") << -90.0;
    QTest::newRow("a quarter back") << QByteArray("-90") << -270.0;
    // A floor saved with a rotation no drawing keeps could not be read back.
    QTest::newRow("past any measure") << QByteArray("2.3e165") << qQNaN();
}

void TestExProtocolExtension::textTurnsWithinOneTurn()
{
    QFETCH(QByteArray, degrees);
    QFETCH(double, rotation);
    convertiGruppi("TEXT", {{100, "AcDbText"}, {10, "3"}, {20, "4"}, {40, "2.5"}, {1, "A"}, {50, degrees}});
    const QList<CTipoTxtRec*> texts = figli<CTipoTxtRec>(m_floor);
    QCOMPARE(texts.size(), 1);
    const double r = texts.first()->rotation();
    // A rotation that came out as NaN fails this as well, as every comparison with NaN is false.
    // It is the only check for the row without an expected value.
    QVERIFY2(r > -360 && r <= 0, qPrintable(QString::number(r)));
    if (!qIsNaN(rotation))
        QVERIFY2(qAbs(r - rotation) < 1e-9, qPrintable(QString::number(r)));
}

// The TEXT names its style in group 7, and this has to match the name in group 2 of the STYLE
// record. That the style is found and has no file name is checked before converting, so that Arial
// can only come from the converter's fallback.
void TestExProtocolExtension::textWithoutAFaceIsArial()
{
    // A style with neither a face nor a font file.
    const Gruppi g = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                      {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "STYLE"}, {70, "1"}, {0, "STYLE"},
                      {5, "30"}, {2, "Vuoto"}, {70, "0"}, {40, "0"}, {41, "1"}, {42, "2.5"}, {3, ""}, {4, ""},
                      {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "TEXT"}, {5, "1A"},
                      {8, "Prova"}, {10, "0"}, {20, "0"}, {40, "2.5"}, {1, "A"}, {7, "Vuoto"}, {0, "ENDSEC"},
                      {0, "EOF"}};
    OdDbDatabasePtr db = servizi().readBuffer(DxfCampioni::ascii(g));
    auto* text = OdDbText::cast(primaEntita(db.get()));
    QVERIFY(text);
    auto* style = OdDbTextStyleTableRecord::cast(text->textStyle().openObject());
    QVERIFY(style);
    QVERIFY(style->fileName().isEmpty());
    converti(text);
    const QList<CTipoTxtRec*> texts = figli<CTipoTxtRec>(m_floor);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first()->font().family(), QStringLiteral("Arial"));
}

// Each run with its own format becomes a text of its own. In the second, \H2x doubles the height,
// \C1 makes it red and the font switches to italic Courier New, while the entity's turn of 30
// degrees applies to both.
void TestExProtocolExtension::mtextRunsBecomeTexts()
{
    convertiGruppi("MTEXT", {{100, "AcDbMText"}, {10, "0"}, {20, "0"}, {40, "2"}, {71, "1"}, {50, "30"},
                             {1, "{\\fArial|b1|i0;Uno}\\P{\\fCourier New|b0|i1;\\H2x;\\C1;Due}"}});
    QList<CTipoTxtRec*> texts = figli<CTipoTxtRec>(m_floor);
    QCOMPARE(texts.size(), 2);
    // Sorted by content in descending order, which puts "Uno" before "Due", because the order of
    // the floor's children is not relied on.
    std::sort(texts.begin(), texts.end(), [](CTipoTxtRec* a, CTipoTxtRec* b) { return a->toPlainText() > b->toPlainText(); });
    QCOMPARE(texts.at(0)->toPlainText(), QStringLiteral("Uno"));
    QCOMPARE(texts.at(1)->toPlainText(), QStringLiteral("Due"));
    QCOMPARE(texts.at(0)->font().family(), QStringLiteral("Arial"));
    // 75 is QFont::Bold on Qt 5's scale of weights.
    QCOMPARE(texts.at(0)->font().weight(), 75);
    QCOMPARE(texts.at(1)->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(texts.at(1)->font().style(), QFont::StyleItalic);
    QVERIFY(std::fabs(texts.at(1)->font().pointSizeF() - 2 * texts.at(0)->font().pointSizeF()) < 1e-6);
    QCOMPARE(rgb16(texts.at(1)->defaultTextColor()), QStringLiteral("65535,0,0"));
    QCOMPARE(texts.at(0)->rotation(), -30.0);
    QCOMPARE(texts.at(1)->rotation(), -30.0);
    // The second line starts below the first along the turned text.
    const QPointF down = texts.at(1)->pos() - texts.at(0)->pos();
    QVERIFY(down.y() > 0);
}

// Follows the list of kinds left out through its whole life: filled during conversion, still
// readable after uninitialize(), emptied by initialize(). The twelve block references are there to
// show that a kind with a converter is not counted, even where it draws nothing.
void TestExProtocolExtension::kindsLeftOutAreCounted()
{
    OdDbDatabasePtr db = servizi().createDatabase(true);
    std::vector<std::unique_ptr<OdDbEntity>> made;
    for (int i = 0; i < 12; ++i)
        made.push_back(OdDbBlockReference::createObject());
    for (int i = 0; i < 3; ++i)
        made.push_back(OdDb3dSolid::createObject());
    // Hatches and linear dimensions are converted; the kinds dropped for
    // want of a converter, a top-level table and a trace among them, are
    // named.
    made.push_back(OdDbHatch::createObject());
    made.push_back(OdDbAlignedDimension::createObject());
    made.push_back(OdDbRotatedDimension::createObject());
    made.push_back(OdDbOrdinateDimension::createObject());
    made.push_back(OdDbTable::createObject());
    made.push_back(OdDbMInsertBlock::createObject());
    made.push_back(OdDbXline::createObject());
    made.push_back(OdDbTrace::createObject());
    m_contesto.importaRiempimenti = true;
    for (auto& e : made) {
        // The entity is moved into the model space before it is converted, so the converter sees
        // it inside a drawing. The pointer left in the vector is empty from then on, and the one
        // opened by id is used.
        OdDbEntity* entity = OdDbEntity::cast(modello(db.get())->appendOdDbEntity(std::move(e)).openObject());
        converti(entity);
    }
    // Block references are converted: the solids the kit cannot facet and
    // the kinds no converter takes are named.
    const QString left = QStringLiteral("Non importati: 3 solidi 3D, 1 inserimento multiplo, 1 quota coordinata, "
                                        "1 linea di costruzione, 1 traccia, 1 tabella");
    // The message has its own order, not that of conversion: the table was converted before the
    // multiple insert and is named last. Equal kinds are gathered under one count, in the plural
    // for the three solids.
    QCOMPARE(m_registro.nonImportati(), left);
    // Kept once the converters are gone, and forgotten by the next import.
    m_registro.uninitialize();
    QCOMPARE(m_registro.nonImportati(), left);
    // Needed for two reasons: it starts the count afresh, and it registers the converters that the
    // entities below and the uninitialize() in cleanup() rely on.
    m_registro.initialize();
    QCOMPARE(m_registro.nonImportati(), QString());
    // An image without a definition is not missed; a region is.
    converti(OdDbEntity::cast(modello(db.get())->appendOdDbEntity(OdDbRasterImage::createObject()).openObject()));
    converti(OdDbEntity::cast(modello(db.get())->appendOdDbEntity(OdDbRegion::createObject()).openObject()));
    QCOMPARE(m_registro.nonImportati(), QStringLiteral("Non importati: 1 regione"));
    // The two dimensions, at the origin, are the floor's only elements.
    QCOMPARE(m_floor->childItems().size(), 2);
}

VELTOCAD_TEST_MAIN(TestExProtocolExtension)
#include "tst_exprotocolextension.moc"
