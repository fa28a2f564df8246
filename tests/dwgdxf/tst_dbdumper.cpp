// The drawing walk on drawings built in code: one imported-drawing item with
// a sheet per layer, the entities handed in draw order to the converters
// the test registers, the by-block context and z-values they see, the
// progress texts, the placement and the work area, the empty layout, a kit
// error half way, and the block sheets rebuilt into objects.
#include <QtTest>

#include <cmath>
#include <functional>

#include "document/documento.h"
#include "dwgdxf/avanzamentoimport.h"
#include "dwgdxf/contestoconversione.h"
#include "dwgdxf/dbdumper.h"
#include "dwgdxf/dumpers.h"
#include "dwgdxf/exprotocolextension.h"
#include "dwgdxf/oddbentity_dumper.h"
#include "dxfblocchi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/dxfgraphicsitem.h"
#include "lineaprova.h"
#include "messagerecord.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "scene/scene.h"
#include "testdrawing.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// Keeps the values and texts a walk reports, in order, for the tests to compare.
class Registro : public AvanzamentoImport
{
public:
    void setValore(int p) override { valori.append(p); }
    void setTesto(const QString& t) override { testi.append(t); }
    QList<int> valori;
    QStringList testi;
};

// What the scene held at each turn the walk gave the box.
class Turni : public Registro
{
public:
    explicit Turni(const QGraphicsScene* scene)
        : m_scene(scene)
    {
    }
    // Counts everything in the scene and not just the drawing, so it is to be compared with a
    // count taken before the import.
    void tieniVivo() override { tenuti.append(m_scene->items().size()); }
    QList<int> tenuti;

private:
    const QGraphicsScene* m_scene;
};

// The progress of one import that runs another the first time its bar
// moves past 0, half way through its own entities, as a second import
// started from the events the first lets through would.
class Intermezzo : public AvanzamentoImport
{
public:
    void setValore(int p) override
    {
        // Zero is let pass because no entity has been converted by then; the second import has to
        // start with the first one under way.
        if (p > 0 && altro) {
            // The function is taken out and the member cleared before the call, so a later move of
            // the bar cannot start it again. The empty member also tells the test that the second
            // import ran.
            const std::function<void()> f = std::move(altro);
            altro = nullptr;
            f();
        }
    }
    std::function<void()> altro;
};

// Adds a layer to the drawing's table, which takes the object over; the caller gets its id.
OdDbObjectId aggiungiLayer(OdDbDatabase* db, const char* name, bool off)
{
    auto* layers = OdDbSymbolTable::cast(db->getLayerTableId().openObject());
    auto layer = OdDbLayerTableRecord::createObject();
    layer->setName(OdString(name));
    layer->setIsOff(off);
    return layers->add(std::move(layer));
}

void aggiungiLinea(OdDbObjectId space, const char* layer, QLineF l)
{
    auto* block = OdDbBlockTableRecord::cast(space.openObject());
    auto line = OdDbLine::createObject();
    line->setStartPoint(OdGePoint3d(l.x1(), l.y1(), 0));
    line->setEndPoint(OdGePoint3d(l.x2(), l.y2(), 0));
    // Colour by block, so that what the converter sees depends on the context the walk sets up and
    // not on the line.
    line->setColor(OdCmEntityColor::byBlock());
    line->setLayer(OdString(layer));
    // The block takes the line over, so everything is set before this; the pointer is empty
    // afterwards.
    block->appendOdDbEntity(std::move(line));
}

// The walk is told its layout by the name of the layout's block, and this gives that name from the
// id.
QString nomeBlocco(OdDbObjectId space)
{
    return toQString(OdDbBlockTableRecord::cast(space.openObject())->getName());
}

QStringList nomiFogli(const DXFGraphicsItem* drawing)
{
    // Just the direct children, in stacking order: sheets nested deeper, such as those of blocks,
    // are not listed.
    QStringList names;
    for (QGraphicsItem* child : drawing->childItems()) {
        if (auto* sheet = qgraphicsitem_cast<CTipoLucRec*>(child))
            names.append(sheet->getNomeLuc());
    }
    return names;
}

// The lengths of the segments below item, in scene order.
QList<double> lunghezze(QGraphicsItem* item)
{
    QList<double> out;
    for (QGraphicsItem* child : item->childItems()) {
        // The length is in the segment's own coordinates, so a scale applied by a transform
        // further up would not show here: the tests see what the converter wrote.
        if (auto* seg = dynamic_cast<CTipoSegRec*>(child))
            out.append(seg->line().length());
        out += lunghezze(child);
    }
    return out;
}

QRectF rettangoloScena(const QList<QGraphicsItem*>& items)
{
    // Uniting with a null rectangle gives the other one, so starting from an empty one does not
    // pull the scene's origin into the result.
    QRectF r;
    for (QGraphicsItem* item : items)
        r |= item->mapRectToScene(item->boundingRect());
    return r;
}

} // namespace

class TestDbDumper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oneSheetPerLayerAndTheOffLayerCounts();
    void topLevelEntitiesStackWithTheByBlockContext();
    void entityTextEveryThousand();
    void emptyLayoutLeavesNothing();
    void dictionariesHoldingEachOther();
    void elementsOutOfRangeAreLeftOut_data();
    void elementsOutOfRangeAreLeftOut();
    void placement_data();
    void placement();
    void onlyTheChosenLayoutIsWalked();
    void kitErrorHalfWayLeavesNoDrawing();
    void attributeValuesOfAnEarlierImportAreGone();
    void nestedBlockSheetsBecomeNestedObjects();
    void registryFallsBackAndLeavesNothingBehind();
    void textKeepsEveryCodePoint();
    void importInsideAnotherKeepsItsOwnContext();
    void oneStraightLineIsADrawing_data();
    void oneStraightLineIsADrawing();
    void theDrawingJoinsTheSceneWholeOnce();

private:
    // Walks the layout of that block name at factor 1 (unless told) into the
    // floor; prima, when given, is handed the walk before it starts.
    void importa(const QString& block, bool inside = false, double factor = 1, Registro* progress = nullptr,
                 const std::function<void(DbDumper&)>& prima = nullptr);

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    // Declared before the database, and so destroyed after it.
    ExHostAppServices m_services;
    OdDbDatabasePtr m_db;
    // Registered by address in init(), so it has to outlive its place in the table, which
    // cleanup() takes away.
    LineaProva m_linea;
    ExProtocolExtension m_registro;
};

void TestDbDumper::init()
{
    m_floor = m_fixture.begin();
    m_db = m_services.createDatabase(true);
    // The converter lives as long as the test object, so what one test saw or asked for would
    // carry over into the next.
    m_linea.visti.clear();
    m_linea.lanciaAl = -1;
    // The converter enters the table before initialize(), which attaches the table's converters to
    // the kit's classes; registryFallsBackAndLeavesNothingBehind() adds its own in the same order.
    Dumpers::registra(OdDbLine::desc(), &m_linea);
    m_registro.initialize();
}

void TestDbDumper::cleanup()
{
    // The reverse of init(): the converters are detached from the classes first, then the line's
    // leaves the table.
    m_registro.uninitialize();
    Dumpers::togli(OdDbLine::desc());
    m_fixture.end();
    m_db.reset();
}

void TestDbDumper::importa(const QString& block, bool inside, double factor, Registro* progress,
                           const std::function<void(DbDumper&)>& prima)
{
    Documento* doc = m_fixture.document();
    DbDumper dumper(doc->scene(), m_floor, progress, QStringLiteral("pianta.dxf"), factor, OdString(block),
                    inside, false, false);
    // Runs between making the walk and starting it, the one moment when a test can change the
    // context the walk will find.
    if (prima)
        prima(dumper);
    dumper.dump(m_db.get(), 0);
}

void TestDbDumper::oneSheetPerLayerAndTheOffLayerCounts()
{
    aggiungiLayer(m_db.get(), "Muri", false);
    aggiungiLayer(m_db.get(), "Spento", true);
    aggiungiLayer(m_db.get(), "Vuoto", false);
    const OdDbObjectId model = m_db->getModelSpaceId();
    aggiungiLinea(model, "Muri", QLineF(0, 0, 100, 0));
    // Only the off layer reaches this far: the drawing's box must hold it.
    aggiungiLinea(model, "Spento", QLineF(0, 0, 0, 300));
    importa(nomeBlocco(model));

    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    DXFGraphicsItem* drawing = drawings.first();
    QCOMPARE(drawing->getNomeLuc(), QStringLiteral("pianta.dxf"));
    // Vuoto has a sheet though nothing lies on it, and so has layer 0, which the test did not add.
    QCOMPARE(nomiFogli(drawing), QStringList({"0", "Muri", "Spento", "Vuoto"}));
    CTipoLucRec* off = layerOf(drawing, "Spento");
    // Two things to hold: the sheet's own setting and the item's state in the scene. The line on
    // it is imported all the same, so that switching the layer on would show it.
    QVERIFY(!off->visibile());
    QVERIFY(!off->isVisible());
    QCOMPARE(off->childItems().size(), 1);
    QVERIFY(layerOf(drawing, "Muri")->visibile());
    QVERIFY(layerOf(drawing, "Vuoto")->childItems().isEmpty());
    // The line on Muri is flat, so a height of 300 can come from the hidden layer alone.
    const QRectF box = drawing->mapRectToScene(drawing->rect());
    QVERIFY2(box.height() >= 300, qPrintable(QStringLiteral("height %1").arg(box.height())));
}

void TestDbDumper::topLevelEntitiesStackWithTheByBlockContext()
{
    aggiungiLayer(m_db.get(), "Muri", false);
    const OdDbObjectId model = m_db->getModelSpaceId();
    aggiungiLinea(model, "Muri", QLineF(0, 0, 100, 0));
    aggiungiLinea(model, "0", QLineF(0, 0, 0, 100));
    // Left over from a block of some earlier walk.
    importa(nomeBlocco(model), false, 1, nullptr, [](DbDumper& dumper) {
        // Values unlike those expected below, so the checks fail if the walk keeps what it finds
        // instead of setting its own context for the layout.
        dumper.contesto().coloreCorrente = OdCmColor(OdCmEntityColor::fromIndex(1));
        dumper.contesto().tipoLineaCorrente = OdString("DASHED");
        dumper.contesto().spessoreCorrente = 50;
    });

    QCOMPARE(int(m_linea.visti.size()), 2);
    QCOMPARE(m_linea.visti[0].foglio, QStringLiteral("Muri"));
    QCOMPARE(m_linea.visti[1].foglio, QStringLiteral("0"));
    // The second entity lies a tenth above the first, so the file's order is the painting order
    // even across layers. QCOMPARE allows for rounding in floating point, which a difference of
    // 0.1 needs.
    QCOMPARE(m_linea.visti[1].z - m_linea.visti[0].z, 0.1);
    for (const VistoDalConvertitore& v : m_linea.visti) {
        QVERIFY(v.colore.isByColor());
        QCOMPARE(int(v.colore.colorMethod()), 0xC2);
        // The components cannot be negative, so a sum of 0 means that all three are 0: black.
        QCOMPARE(int(v.colore.red()) + v.colore.green() + v.colore.blue(), 0);
        QCOMPARE(v.tipoLinea, QStringLiteral("CONTINUOUS"));
        QCOMPARE(v.peso, 0);
    }
}

void TestDbDumper::entityTextEveryThousand()
{
    const OdDbObjectId model = m_db->getModelSpaceId();
    for (int i = 0; i < 2500; ++i)
        aggiungiLinea(model, "0", QLineF(i, 0, i, 10));
    Registro progress;
    importa(nomeBlocco(model), false, 1, &progress);
    QStringList entity;
    // The walk reports other texts too; those of the entities are picked out by how they start.
    for (const QString& t : qAsConst(progress.testi)) {
        if (t.startsWith(QLatin1String("Entity:")))
            entity.append(t);
    }
    // The text comes at 0, 1000 and 2000, and none marks the end at 2500. The check after it shows
    // that the lines in between are converted without a text.
    QCOMPARE(entity, QStringList({"Entity:0/2500", "Entity:1000/2500", "Entity:2000/2500"}));
    QCOMPARE(int(m_linea.visti.size()), 2500);
}

void TestDbDumper::emptyLayoutLeavesNothing()
{
    // The line is in the model space while the paper space is imported, so a walk that took the
    // wrong layout would not find it empty.
    aggiungiLinea(m_db->getModelSpaceId(), "0", QLineF(0, 0, 100, 0));
    Documento* doc = m_fixture.document();
    // Kept to check that an import that leaves nothing does not move the work area either.
    const QRectF area = doc->gPOG.areaLavoro;
    MessageRecord record;
    // The paper space holds nothing.
    importa(nomeBlocco(m_db->getPaperSpaceId()));
    QCOMPARE(record.texts(), QStringList({"Layout importato privo di elementi"}));
    QVERIFY(drawingsOn(m_floor).isEmpty());
    QCOMPARE(doc->gPOG.areaLavoro, area);
}

// A file's dictionary that holds itself, and the entity it extends: the walk
// went round them until the stack ran out.
void TestDbDumper::dictionariesHoldingEachOther()
{
    const OdDbObjectId model = m_db->getModelSpaceId();
    aggiungiLinea(model, "0", QLineF(0, 0, 100, 0));
    const OdDbObjectId named = m_db->getNamedObjectsDictionaryId();
    auto* dictionary = OdDbDictionary::cast(named.openObject());
    QVERIFY(dictionary);
    // The first loop: the dictionary is an entry of itself. The second is made below, where the
    // line has as its extension dictionary the one that leads back to itself.
    dictionary->setAt(OdString("SE STESSO"), named);
    auto* line = OdDbEntity::cast(OdDbBlockTableRecord::cast(model.openObject())->entities().front().openObject());
    QVERIFY(line);
    line->setExtensionDictionary(named);
    importa(nomeBlocco(model));
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    // One segment: going through the dictionaries ends, and does not convert the line again.
    QCOMPARE(layerOf(drawings.first(), "0")->childItems().size(), 1);
}

void TestDbDumper::elementsOutOfRangeAreLeftOut_data()
{
    // The second line is left out.
    QTest::addColumn<QLineF>("first");
    QTest::addColumn<QLineF>("line");
    QTest::newRow("far past what a document keeps") << QLineF(0, 0, 100, 0) << QLineF(0, 0, 1e200, 3e199);
    // Each within it, the drawing's box wider than a document keeps.
    QTest::newRow("within it, too far from the rest")
        << QLineF(9.5e8, 0, 9.5e8 + 100, 0) << QLineF(-9.5e8, 0, -9.5e8 + 100, 0);
}

// A line a document cannot keep is left out, and said so: the drawing
// saved with the rest reads back.
void TestDbDumper::elementsOutOfRangeAreLeftOut()
{
    // The first line is walked first and so is the one kept. In the second row the two lie at
    // 9.5e8 and -9.5e8, each within the limit but some 1.9e9 apart, so it is their common box that
    // rules out the second.
    QFETCH(QLineF, first);
    QFETCH(QLineF, line);
    const OdDbObjectId model = m_db->getModelSpaceId();
    aggiungiLinea(model, "0", first);
    aggiungiLinea(model, "0", line);
    // In place before the import, so that it hears the message the walk gives.
    MessageRecord record;
    importa(nomeBlocco(model));
    QCOMPARE(record.texts(), QStringList({"Elementi non importati perché fuori misura: 1"}));
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    CTipoLucRec* sheet = layerOf(drawings.first(), "0");
    QCOMPARE(sheet->childItems().size(), 1);
    Documento* doc = m_fixture.document();
    QString error;
    // Reading the saved floor back is the real proof: a value out of range left in the drawing
    // would make the reopening fail.
    CTipoLucRec* reopened = savedAndReopened(doc, m_floor, &error);
    QVERIFY2(reopened, qPrintable(error));
    // The reopened floor stands in the document beside the first, so the test that asked for it
    // takes it out.
    removeTestFloor(doc, reopened);
}

void TestDbDumper::placement_data()
{
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("factor");
    // "Kept" leaves the drawing where its coordinates put it, "inside" brings it to the middle of
    // the work area. In the third and last rows the line reaches past the area, which has to grow
    // in either mode.
    QTest::newRow("kept, small") << false << QLineF(100, 100, 300, 200) << 1.0;
    QTest::newRow("kept, metres") << false << QLineF(1, 1, 3, 2) << 100.0;
    QTest::newRow("kept, beyond the area") << false << QLineF(-9000, 0, 8000, 7000) << 1.0;
    QTest::newRow("inside, small") << true << QLineF(100, 100, 300, 200) << 1.0;
    QTest::newRow("inside, far away") << true << QLineF(40000, 40000, 40200, 40100) << 1.0;
    QTest::newRow("inside, larger than the area") << true << QLineF(0, 0, 30000, 100) << 1.0;
}

void TestDbDumper::placement()
{
    QFETCH(bool, inside);
    QFETCH(QLineF, line);
    QFETCH(double, factor);
    Documento* doc = m_fixture.document();
    // A square centred on the origin, so a drawing brought inside is expected at 0, 0. It is set
    // before the import, which reads it.
    const QRectF before(-5000, -5000, 10000, 10000);
    doc->gPOG.areaLavoro = before;
    aggiungiLinea(m_db->getModelSpaceId(), "0", line);
    importa(nomeBlocco(m_db->getModelSpaceId()), inside, factor);

    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    const QList<QGraphicsItem*> segments = layerOf(drawings.first(), "0")->childItems();
    QCOMPARE(segments.size(), 1);
    auto* seg = dynamic_cast<CTipoSegRec*>(segments.first());
    QVERIFY(seg);
    const QRectF where = rettangoloScena(segments);
    // The file's y axis points up and the scene's down. The line from 1, 1 to 3, 2 at factor 100
    // has its middle at 200, -150.
    const QPointF centre(factor * (line.x1() + line.x2()) / 2, -factor * (line.y1() + line.y2()) / 2);
    const QPointF expected = inside ? before.center() : centre;
    QVERIFY2(std::abs(where.center().x() - expected.x()) < 1e-6 && std::abs(where.center().y() - expected.y()) < 1e-6,
             qPrintable(QStringLiteral("centre (%1, %2)").arg(where.center().x()).arg(where.center().y())));
    // The drawing's origin sits at its centre, behind the floor's other items.
    QCOMPARE(drawings.first()->mapRectToScene(drawings.first()->rect()).center(), where.center());
    const QRectF area = doc->gPOG.areaLavoro;
    // The area grows to take the drawing in but does not give up any of what it held.
    QVERIFY(area.contains(before));
    // Widened by a hair, since an area grown just to the drawing's edge may differ from it by
    // rounding.
    QVERIFY(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(where));
    // A drawing that already fits leaves the area exactly as it was.
    if (before.contains(where))
        QCOMPARE(area, before);
    QCOMPARE(doc->scene()->sceneRect(), area);
}

void TestDbDumper::onlyTheChosenLayoutIsWalked()
{
    aggiungiLinea(m_db->getModelSpaceId(), "0", QLineF(0, 0, 100, 0));
    aggiungiLinea(m_db->getPaperSpaceId(), "0", QLineF(0, 0, 10, 10));
    aggiungiLinea(m_db->getPaperSpaceId(), "0", QLineF(0, 0, 20, 10));
    // The paper space holds two lines and the model space one, so the counts below tell the right
    // layout from the wrong one and from both together.
    importa(nomeBlocco(m_db->getPaperSpaceId()));
    QCOMPARE(int(m_linea.visti.size()), 2);
    QCOMPARE(drawingsOn(m_floor).size(), 1);
    QCOMPARE(layerOf(drawingsOn(m_floor).first(), "0")->childItems().size(), 2);
}

void TestDbDumper::kitErrorHalfWayLeavesNoDrawing()
{
    const OdDbObjectId model = m_db->getModelSpaceId();
    for (int i = 0; i < 3; ++i)
        aggiungiLinea(model, "0", QLineF(0, i, 100, i));
    // Makes the converter fail part of the way through the three lines, when the walk already has
    // something made that must not stay.
    m_linea.lanciaAl = 1;
    bool thrown = false;
    try {
        importa(nomeBlocco(model));
    } catch (const OdError& error) {
        thrown = true;
        QCOMPARE(error.description(), QStringLiteral("entità rotta"));
    }
    // The error has to come out of the walk to its caller; one swallowed on the way would leave
    // the user without a reason for the missing drawing.
    QVERIFY(thrown);
    QVERIFY(drawingsOn(m_floor).isEmpty());
    // Looks at all the floor's children, so a stray sheet or segment outside a drawing would be
    // found as well.
    QVERIFY(m_floor->childItems().isEmpty());
}

void TestDbDumper::attributeValuesOfAnEarlierImportAreGone()
{
    aggiungiLinea(m_db->getModelSpaceId(), "0", QLineF(0, 0, 100, 0));
    // Made here and not through importa(), whose walk is gone when it returns: the context is read
    // again after the dump.
    DbDumper dumper(m_fixture.document()->scene(), m_floor, nullptr, QStringLiteral("pianta.dxf"), 1,
                    OdString(nomeBlocco(m_db->getModelSpaceId())), false, false, false);
    dumper.contesto().testiAttributi = {OdString("di un altro disegno")};
    dumper.dump(m_db.get(), 0);
    QVERIFY(dumper.contesto().testiAttributi.isEmpty());
}

void TestDbDumper::importInsideAnotherKeepsItsOwnContext()
{
    const OdDbObjectId model = m_db->getModelSpaceId();
    for (int i = 0; i < 4; ++i)
        aggiungiLinea(model, "0", QLineF(0, i, 100, i));
    Documento* doc = m_fixture.document();
    CTipoLucRec* altroPiano = m_fixture.addFloor();
    Intermezzo progress;
    // The second import, ten centimetres a unit, runs after the first's
    // first line and before its other three.
    progress.altro = [&] {
        // Same database and same converter as the import around it, but another floor, another
        // factor and other flags: whatever the two shared through something global would show up
        // in the lengths.
        DbDumper dentro(doc->scene(), altroPiano, nullptr, QStringLiteral("secondo.dxf"), 10,
                        OdString(nomeBlocco(model)), false, true, true);
        dentro.dump(m_db.get(), 0);
    };
    DbDumper fuori(doc->scene(), m_floor, &progress, QStringLiteral("primo.dxf"), 1,
                   OdString(nomeBlocco(model)), false, false, false);
    fuori.dump(m_db.get(), 0);
    // Empty once the second import has started; without this the lengths of the first could be
    // right for want of any interruption.
    QVERIFY(!progress.altro);

    // With a factor shared between the two, the lines converted after the interruption would be
    // 1000 long in the first drawing. The second has them all at 1000, ten times 100.
    QCOMPARE(lunghezze(m_floor), QList<double>({100, 100, 100, 100}));
    QCOMPARE(lunghezze(altroPiano), QList<double>({1000, 1000, 1000, 1000}));
}

void TestDbDumper::nestedBlockSheetsBecomeNestedObjects()
{
    Documento* doc = m_fixture.document();
    // The tree is built by hand, as a walk leaves it before the blocks' sheets are rebuilt, so
    // that this step is tested without a file.
    auto* drawing = new DXFGraphicsItem(m_floor);
    drawing->setMyDocument(doc);
    auto* layer = new CTipoLucRec(drawing);
    layer->setMyDocument(doc);
    layer->setNomeLuc(QStringLiteral("Arredi"));
    // Lies directly on the layer, and so has to stay there while the sheet beside it is replaced.
    auto* loose = new CTipoSegRec(QLineF(-40, 0, -10, 0), layer, doc);
    // A block inserted in the layout, holding a line and another block.
    auto* outer = new CTipoLucRec(layer);
    outer->setMyDocument(doc);
    outer->setNomeLuc(QStringLiteral("Tavolo"));
    auto* top = new CTipoSegRec(QLineF(0, 0, 60, 0), outer, doc);
    auto* inner = new CTipoLucRec(outer);
    inner->setMyDocument(doc);
    inner->setNomeLuc(QStringLiteral("Sedia"));
    auto* seat = new CTipoSegRec(QLineF(10, 20, 30, 20), inner, doc);
    // Where the two segments are in the scene before the change; they get new parents, and must
    // not move for it.
    const QRectF topAt = top->mapRectToScene(top->boundingRect());
    const QRectF seatAt = seat->mapRectToScene(seat->boundingRect());

    DbDumper dumper(doc->scene(), m_floor, nullptr, QStringLiteral("a.dxf"), 1, OdString("*Model_Space"),
                    false, false, false);
    // Called on its own, without a dump: the walk is made just to have the method.
    dumper.recalculateDXFObj(drawing);

    const QList<QGraphicsItem*> children = layer->childItems();
    QCOMPARE(children.size(), 2);
    QVERIFY(children.contains(loose));
    CTipoObjRec* object = nullptr;
    for (QGraphicsItem* c : children) {
        // A sheet still on the layer would be a block that was not rebuilt.
        QVERIFY(!qgraphicsitem_cast<CTipoLucRec*>(c));
        if (auto* o = qgraphicsitem_cast<CTipoObjRec*>(c))
            object = o;
    }
    QVERIFY(object);
    QCOMPARE(top->parentItem(), static_cast<QGraphicsItem*>(object));
    auto* innerObject = qgraphicsitem_cast<CTipoObjRec*>(seat->parentItem());
    QVERIFY(innerObject);
    // The nesting is kept: the inner block's object hangs from the outer's and is not raised to
    // the layer.
    QCOMPARE(innerObject->parentItem(), static_cast<QGraphicsItem*>(object));
    QCOMPARE(top->mapRectToScene(top->boundingRect()), topAt);
    QCOMPARE(seat->mapRectToScene(seat->boundingRect()), seatAt);
    // Takes its whole tree with it, the rebuilt objects and the segments included.
    delete drawing;
}

void TestDbDumper::registryFallsBackAndLeavesNothingBehind()
{
    // A converter for block references, as the block issue brings one.
    LineaProva blocchi;
    // init() has already attached the converters, so they are detached, the new one is added to
    // the table, and all are attached again.
    m_registro.uninitialize();
    Dumpers::registra(OdDbBlockReference::desc(), &blocchi);
    m_registro.initialize();
    auto line = OdDbLine::createObject();
    auto table = OdDbTable::createObject();
    auto insert = OdDbMInsertBlock::createObject();
    auto seqend = OdDbSequenceEnd::createObject();
    auto plain = OdDbEntity::createObject();
    // A class with a converter of its own gets that one, and not the general one of every entity.
    QCOMPARE(convertitoreDi(line.get()), static_cast<OdDbEntity_Dumper*>(&m_linea));
    // A table and a multiple insert are block references, yet make nothing.
    QVERIFY(convertitoreDi(table.get()) != &blocchi);
    // Both classes descend from the block reference and would inherit its converter if they had
    // none of their own. They do have one, as the next checks show, so the walk need not deal with
    // a missing converter.
    QVERIFY(convertitoreDi(insert.get()) != &blocchi);
    QVERIFY(convertitoreDi(table.get()));
    // A kind without a converter of its own falls to the one of every
    // entity, which counts what it is handed.
    QCOMPARE(convertitoreDi(seqend.get()), convertitoreDi(plain.get()));
    QVERIFY(convertitoreDi(plain.get()));

    Dumpers set;
    // The two classes registered by the test are listed by hand; the loop adds those of the
    // program's own table. Together they are what must be left without a converter.
    QVector<OdRxClass*> classes = {OdDbLine::desc(), OdDbBlockReference::desc()};
    for (const Dumpers::Riga& r : set.tabella())
        classes.append(r.classe);
    m_registro.uninitialize();
    // The converter is local to this test, so its row goes before the function ends; cleanup()
    // removes just the line's.
    Dumpers::togli(OdDbBlockReference::desc());
    for (OdRxClass* c : qAsConst(classes))
        QVERIFY2(!c->getX(OdDbEntity_Dumper::desc()), qPrintable(c->name()));
    QVERIFY(!convertitoreDi(line.get()));
    // Twice does nothing more.
    m_registro.uninitialize();
    QVERIFY(!m_registro.registrato());
    // Attached again, so that cleanup() finds things as init() left them.
    m_registro.initialize();
}

void TestDbDumper::oneStraightLineIsADrawing_data()
{
    QTest::addColumn<bool>("inBlocco");
    QTest::addColumn<QLineF>("linea");
    QTest::newRow("horizontal") << false << QLineF(0, 0, 100, 0);
    QTest::newRow("vertical") << false << QLineF(20, 0, 20, 80);
    QTest::newRow("horizontal in an insert") << true << QLineF(0, 0, 100, 0);
    QTest::newRow("vertical in an insert") << true << QLineF(20, 0, 20, 80);
}

// A drawing of one straight line has a box of no height or no width: it is
// a drawing all the same, placed where its line is.
void TestDbDumper::oneStraightLineIsADrawing()
{
    QFETCH(bool, inBlocco);
    QFETCH(QLineF, linea);
    DxfBlocchi d;
    if (inBlocco)
        d.blocco("Soglia").linea(linea.x1(), linea.y1(), linea.x2(), linea.y2()).fineBlocco().insert("Soglia", 50, 30);
    else
        d.linea(linea.x1() + 50, linea.y1() + 30, linea.x2() + 50, linea.y2() + 30);
    // Takes the place of the empty drawing made in init(); cleanup() releases it like the other.
    m_db = m_services.readBuffer(d.dxf());
    QVERIFY(m_db);
    MessageRecord record;
    importa(nomeBlocco(m_db->getModelSpaceId()));
    // No message at all: a box without height or width must not be taken for an empty layout, nor
    // its line for one out of range.
    QCOMPARE(record.texts(), QStringList());
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    QCOMPARE(lunghezze(drawings.first()), QList<double>({linea.length()}));
    QList<QGraphicsItem*> segments;
    // Goes down through all levels, since in an insert the line lies below the block's object and
    // not directly on the sheet. The function calls itself, hence the capture by reference and the
    // std::function.
    std::function<void(QGraphicsItem*)> trova = [&](QGraphicsItem* item) {
        for (QGraphicsItem* c : item->childItems()) {
            if (dynamic_cast<CTipoSegRec*>(c))
                segments << c;
            trova(c);
        }
    };
    trova(drawings.first());
    QCOMPARE(segments.size(), 1);
    auto* seg = static_cast<CTipoSegRec*>(segments.first());
    // The ends themselves and not the bounding rectangle, which may be wider than the line and
    // does not tell which end is which.
    const QLineF inScena(seg->mapToScene(seg->line().p1()), seg->mapToScene(seg->line().p2()));
    // Where the file puts it, the y axis turned.
    const QLineF atteso(linea.x1() + 50, -(linea.y1() + 30), linea.x2() + 50, -(linea.y2() + 30));
    // Compared end by end, so a line turned round fails too. The vertical one is expected from 70,
    // -30 to 70, -110.
    QVERIFY2(QLineF(inScena.p1(), atteso.p1()).length() < 1e-6 && QLineF(inScena.p2(), atteso.p2()).length() < 1e-6,
             qPrintable(QStringLiteral("%1,%2 %3,%4").arg(inScena.x1()).arg(inScena.y1()).arg(inScena.x2()).arg(inScena.y2())));
    // And the floor that holds it reopens with it.
    QString why;
    // A box with no height or no width has to survive saving as well: the line must come back with
    // the same length.
    CTipoLucRec* again = savedAndReopened(m_fixture.document(), m_floor, &why);
    QVERIFY2(again, qPrintable(why));
    QCOMPARE(lunghezze(again), QList<double>({linea.length()}));
    removeTestFloor(m_fixture.document(), again);
}

void TestDbDumper::textKeepsEveryCodePoint()
{
    // The last character lies past U+FFFF and takes two units in a QString: the text has 10 units
    // but 9 characters.
    const QString text = QStringLiteral("Citt\u00e0 \u00d8 ") + QString::fromUcs4(U"\U0001D11E", 1);
    QCOMPARE(toQString(OdString(text)), text);
    // One less than the QString's size, as the pair counts as one character here; cutting it in
    // two would give the same length as the QString.
    QCOMPARE(OdString(text).getLength(), text.size() - 1);
}

void TestDbDumper::theDrawingJoinsTheSceneWholeOnce()
{
    // Made and placed out of the scene: the box's turns find nothing of it
    // there, and once it hangs from its floor the scene repaints whole
    // rather than area by area, element by element.
    aggiungiLayer(m_db.get(), "Muri", false);
    const OdDbObjectId model = m_db->getModelSpaceId();
    for (int i = 0; i < 2000; ++i)
        aggiungiLinea(model, "Muri", QLineF(i, 0, i, 10 + i % 7));
    Scene* scene = m_fixture.document()->scene();
    // The scene gathers its changes and signals them from the event loop. What was pending from
    // the setup is let out before anyone listens, so that it is not taken for the import's.
    QCoreApplication::processEvents();
    const int before = scene->items().size();
    QList<int> areas;
    const QMetaObject::Connection heard =
        connect(scene, &QGraphicsScene::changed, this, [&areas](const QList<QRectF>& r) { areas.append(r.size()); });
    Turni turni(scene);
    importa(nomeBlocco(model), false, 1, &turni);
    // Lets out the signals for the changes made by the import, which would otherwise arrive after
    // the list is examined.
    QCoreApplication::processEvents();
    // The connection writes into a local list, so it ends before the first check that could leave
    // the function.
    disconnect(heard);

    // Without a turn the loop below would check nothing and pass; the same goes for the list of
    // areas further down.
    QVERIFY(!turni.tenuti.isEmpty());
    for (int held : qAsConst(turni.tenuti))
        QCOMPARE(held, before);
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    QCOMPARE(drawings.first()->scene(), scene);
    QCOMPARE(lunghezze(drawings.first()).size(), 2000);
    QVERIFY(!areas.isEmpty());
    // Each signal carries its list of changed rectangles. A scene repainted whole gives one, while
    // 2000 lines joining one by one would give many.
    for (int n : qAsConst(areas))
        QVERIFY2(n <= 1, qPrintable(QString::number(n)));
}

VELTOCAD_TEST_MAIN(TestDbDumper)
#include "tst_dbdumper.moc"
