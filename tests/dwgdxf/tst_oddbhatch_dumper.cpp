// The hatch converter on hatches read from DXF groups: the fills it takes
// from the document's library or adds to it, the polygons of its loops with
// islands as holes, curved boundaries traced along the curve, and its
// colours.
#include <QtTest>

#include <cmath>

#include "document/documento.h"
#include "dwgdxf/anellitratteggio.h"
#include "dwgdxf/contestoconversione.h"
#include "dwgdxf/exprotocolextension.h"
#include "dwgdxf/libreriatratteggi.h"
#include "dwgdxf/oddbentity_dumper.h"
#include "dxfcampioni.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/generatoretratteggio.h"
#include "testenvironment.h"
#include "testfloor.h"

// QTest columns travel through QVariant, so the type has to be declared to Qt here, at global
// scope and ahead of ellipticalEdges_data(), which has a column of it.
Q_DECLARE_METATYPE(DxfCampioni::Gruppi)

namespace {
using Gruppi = DxfCampioni::Gruppi;

// One services object for the whole run, built on the first call; every database of these tests is
// read through it.
ExHostAppServices& servizi()
{
    static ExHostAppServices services;
    return services;
}

// Seventeen significant digits bring any finite double back unchanged from its text, so rounding
// in the DXF text adds nothing to the tolerances of the checks.
QByteArray n(double v)
{
    return QByteArray::number(v, 'g', 17);
}

// A closed polyline loop without bulges. With x0 < x1 and y0 < y1 the corners run counterclockwise
// in the file's frame, y up, and the first one is not repeated at the end.
Gruppi rettangolo(double x0, double y0, double x1, double y1)
{
    return {{92, "2"}, {72, "0"}, {73, "1"}, {93, "4"}, {10, n(x0)}, {20, n(y0)}, {10, n(x1)},
            {20, n(y0)}, {10, n(x1)}, {20, n(y1)}, {10, n(x0)}, {20, n(y1)}};
}

// An edge loop of one full circle.
Gruppi loopCerchio(double cx, double cy, double r)
{
    return {{92, "1"}, {93, "1"}, {72, "2"}, {10, n(cx)}, {20, n(cy)}, {40, n(r)},
            {50, "0"}, {51, "360"}, {73, "1"}, {97, "0"}};
}

// One pattern line: angle, base, offset, dashes.
Gruppi linea(double angle, QPointF base, QPointF offset, const QVector<double>& dashes)
{
    // The offset goes in as the file holds it, in the drawing's x and y and not along the line.
    // The dash count comes from the list itself, so it agrees with the 49 groups that follow; an
    // empty list is a continuous line.
    Gruppi g = {{53, n(angle)}, {43, n(base.x())}, {44, n(base.y())}, {45, n(offset.x())},
                {46, n(offset.y())}, {79, QByteArray::number(dashes.size())}};
    for (double d : dashes)
        g.push_back({49, n(d)});
    return g;
}

// What varies between the patterns. The lines in linee are written as they stand: changing angolo
// or scala does not turn or scale them, so a case that wants a consistent file works out the
// turned and scaled line itself, as paintedAsInTheFile() does.
struct Modello
{
    QByteArray nome = "PROVA";
    double angolo = 0, scala = 1;
    QVector<Gruppi> linee;
    bool conOrigine = false;
    QPointF origine;
    bool gradiente = false;
};

// A hatch of those loops and that pattern; a "SOLID" one is solid.
Gruppi tratteggio(const Modello& m, const QVector<Gruppi>& loops, const Gruppi& extra = {})
{
    Gruppi g = {{100, "AcDbHatch"}, {10, "0"}, {20, "0"}, {30, "0"}, {2, m.nome},
                {70, m.nome == "SOLID" ? "1" : "0"}, {71, "0"}, {91, QByteArray::number(loops.size())}};
    // The extra groups, such as the colour 62, belong to the entity and not to the hatch, so they
    // go ahead of the AcDbHatch marker.
    g.insert(g.begin(), extra.begin(), extra.end());
    for (const Gruppi& l : loops)
        g.insert(g.end(), l.begin(), l.end());
    g.insert(g.end(), {{75, "0"}, {76, "1"}});
    // A solid hatch carries no angle, scale or lines, so angolo, scala and linee are ignored for
    // it.
    if (m.nome != "SOLID") {
        g.insert(g.end(), {{52, n(m.angolo)}, {41, n(m.scala)}, {77, "0"}, {78, QByteArray::number(m.linee.size())}});
        for (const Gruppi& l : m.linee)
            g.insert(g.end(), l.begin(), l.end());
    }
    g.push_back({98, "0"});
    if (m.gradiente)
        g.insert(g.end(), {{450, "1"}, {451, "0"}, {452, "0"}, {453, "2"}, {460, "0"}, {461, "0"}, {470, "LINEAR"}});
    // The origin travels as extended data under ACAD, which closes an entity; it has to stay the
    // last thing inserted. Without conOrigine the group is absent, which is not the same file as
    // one with an origin of 0, 0.
    if (m.conOrigine)
        g.insert(g.end(), {{1001, "ACAD"}, {1010, n(m.origine.x())}, {1020, n(m.origine.y())}, {1030, "0"}});
    return g;
}

// One continuous line at 45 degrees, base at the origin. Its offset (-0.5, 0.5) is square to it,
// so the lines lie about 0.707 apart.
Modello diagonale()
{
    Modello m;
    m.linee = {linea(45, QPointF(0, 0), QPointF(-0.5, 0.5), {})};
    return m;
}
} // namespace

// QtTest runs each private slot as a case, with init() before and cleanup() after it, and again
// for each row of a data function. A slot whose name ends in _data supplies the rows of the case
// of the same name.
class TestOdDbHatchDumper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onePatternOneFill();
    void libraryOrderAmongEqualFills();
    void patternLineAtTheUnitFactor_data();
    void patternLineAtTheUnitFactor();
    void angleAndOrigin();
    void paintedAsInTheFile_data();
    void paintedAsInTheFile();
    void solidTakesTheSolidFill();
    void gradientHasOnlyItsColour();
    void leftOutWhenFillsAreOff();

    void islandIsAHole();
    void islandInTheIslandIsFilledAgain();
    void circularEdgeKeepsItsArea();
    void bulgedSideKeepsItsArc();
    void clockwiseArcEdge();
    void ellipticalEdges_data();
    void ellipticalEdges();
    void splineEdgeIsTraced();
    void emptyLoopIsSkipped();
    void whiteArea_data();
    void whiteArea();

private:
    // Reads the hatch and converts it onto the test's floor; the new
    // top-level polygons.
    QList<CTipoSolSpezRec*> converti(const Gruppi& groups, double factor = 1);

    FloorFixture m_fixture;
    ContestoConversione m_contesto;
    CTipoLucRec* m_floor = nullptr;
    ExProtocolExtension m_registro;
    // Size of the document's hatch library before the case. It is also the index of the first fill
    // the case adds: with 3 fills at the start, the first new one is at 3.
    int m_fills = 0;
    // Holds the databases converti() has read until cleanup(), so they outlive the conversion they
    // were read for.
    QVector<OdDbDatabasePtr> m_letti;
};

// Puts back each context setting that a case changes, so a case can switch one off, as
// leftOutWhenFillsAreOff() does, without restoring it. The registry has to be initialised before
// converti() asks for a hatch's converter.
void TestOdDbHatchDumper::init()
{
    m_floor = m_fixture.begin();
    m_registro.initialize();
    m_contesto.scala = 1;
    m_contesto.azzeraContestoEreditato();
    m_contesto.zval = 1;
    m_contesto.importaRiempimenti = true;
    // Counted before anything is converted, since the checks and cleanup() both measure from this
    // size.
    m_fills = m_fixture.document()->hatchFill.size();
}

void TestOdDbHatchDumper::cleanup()
{
    m_registro.uninitialize();
    m_fixture.end();
    // The fills a case added go, so that the next one starts from the same library.
    QVector<CTipoHatchRecFill*>& library = m_fixture.document()->hatchFill;
    // The library holds plain pointers, so each added fill is deleted as it is taken off. Going
    // from the end leaves the first m_fills entries and their indices as they were.
    while (library.size() > m_fills)
        delete library.takeLast();
    m_letti.clear();
    m_contesto.scala = 1;
}

// Writes the groups as a one-hatch DXF text, reads it back and dumps the first entity of the model
// space. The result is every polygon lying directly on the floor, so those of earlier calls in the
// same case are counted too: the third call in onePatternOneFill() returns 3. Holes are not among
// them, as they are not direct children of the floor.
QList<CTipoSolSpezRec*> TestOdDbHatchDumper::converti(const Gruppi& groups, double factor)
{
    OdDbDatabasePtr db = servizi().readBuffer(DxfCampioni::ascii(DxfCampioni::conEntita("HATCH", groups)));
    OdDbObjectIdArray ids;
    OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject())->getSortentsTable(true)->getFullDrawOrder(ids);
    // With nothing read, or something other than a hatch, the pointer is null and the conversion
    // is skipped; the case then fails on its count of polygons instead of crashing here.
    auto* hatch = ids.empty() ? nullptr : OdDbHatch::cast(ids.front().openObject());
    // Set ahead of dump(), which works with the context it is handed through contesto.
    m_contesto.scala = factor;
    if (hatch) {
        convertitoreDi(hatch)->contesto = &m_contesto;
        convertitoreDi(hatch)->dump(hatch, 0, m_floor);
    }
    // The handle is moved away only after the last use of hatch, which points into this database.
    m_letti.append(std::move(db));
    QList<CTipoSolSpezRec*> out;
    for (QGraphicsItem* c : m_floor->childItems()) {
        if (auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(c))
            out.append(p);
    }
    return out;
}

// Equal patterns on different outlines share a library entry, while a different scale makes a new
// one under the same name. The scaled copy keeps the same line groups, so the scale alone tells
// the two fills apart.
void TestOdDbHatchDumper::onePatternOneFill()
{
    Documento* d = m_fixture.document();
    const Modello m = diagonale();
    converti(tratteggio(m, {rettangolo(0, 0, 10, 10)}));
    converti(tratteggio(m, {rettangolo(20, 0, 30, 10)}));
    QCOMPARE(d->hatchFill.size(), m_fills + 1);
    // Taken before the third conversion, after which last() is another fill.
    CTipoHatchRecFill* first = d->hatchFill.last();
    QCOMPARE(first->nomeFill(), QStringLiteral("PROVA"));
    Modello scaled = m;
    scaled.scala = 2;
    const QList<CTipoSolSpezRec*> polygons = converti(tratteggio(scaled, {rettangolo(40, 0, 50, 10)}));
    QCOMPARE(d->hatchFill.size(), m_fills + 2);
    QCOMPARE(d->hatchFill.last()->nomeFill(), QStringLiteral("PROVA"));
    QCOMPARE(d->hatchFill.last()->scale, 2.0);
    QCOMPARE(polygons.size(), 3);
    // The first two share the first new fill, the third has its own.
    QCOMPARE(polygons.at(0)->fill(), static_cast<CTipoFill*>(first));
    QCOMPARE(polygons.at(1)->fill(), static_cast<CTipoFill*>(first));
    QCOMPARE(polygons.at(2)->fill(), static_cast<CTipoFill*>(d->hatchFill.last()));
    QCOMPARE(polygons.at(0)->tipoFill(), int(autocad));
    // The polygon's index counts from the start of the library, so the first added fill has the
    // index m_fills.
    QCOMPARE(polygons.at(0)->indexFill(), m_fills);
}

void TestOdDbHatchDumper::libraryOrderAmongEqualFills()
{
    // Two equal fills of the pattern's name already in the library, a
    // third of another name: the first of the name is taken.
    Documento* d = m_fixture.document();
    // Read by hand and not through converti(), which would add a fill of its own. The database
    // stays in scope to the end because hatch points into it.
    OdDbDatabasePtr db = servizi().readBuffer(
        DxfCampioni::ascii(DxfCampioni::conEntita("HATCH", tratteggio(diagonale(), {rettangolo(0, 0, 1, 1)}))));
    OdDbObjectIdArray ids;
    OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject())->getSortentsTable(true)->getFullDrawOrder(ids);
    auto* hatch = OdDbHatch::cast(ids.front().openObject());
    QVERIFY(hatch);
    // All three are filled from the same hatch and differ only in name. They land at m_fills,
    // m_fills + 1 and m_fills + 2, so the expected match is the second, not the first nor the
    // last.
    for (const char* name : {"ALTRO", "PROVA", "PROVA"}) {
        auto* fill = new CTipoHatchRecFill(d->oggetto());
        fill->setNomeFill(QLatin1String(name));
        convertOdDbHatchintoTipoHatchRec(*fill, hatch, m_contesto);
        d->hatchFill.append(fill);
    }
    // The same library object serves both searches, so the second one shows that it notices an
    // entry appended to the document after its first search.
    LibreriaTratteggi library;
    int index = -1;
    QCOMPARE(library.addHatch(hatch, d, m_contesto, &index), d->hatchFill.at(m_fills + 1));
    QCOMPARE(index, m_fills + 1);
    QCOMPARE(d->hatchFill.size(), m_fills + 3);
    // A fill added to the library since is seen by the same index.
    auto* later = new CTipoHatchRecFill(d->oggetto());
    later->setNomeFill(QStringLiteral("PROVA"));
    later->scale = 5;
    d->hatchFill.append(later);
    Modello scaled = diagonale();
    scaled.scala = 5;
    OdDbDatabasePtr db5 = servizi().readBuffer(
        DxfCampioni::ascii(DxfCampioni::conEntita("HATCH", tratteggio(scaled, {rettangolo(0, 0, 1, 1)}))));
    // The array is used a second time; emptied first, its front can only be the hatch of db5.
    ids.clear();
    OdDbBlockTableRecord::cast(db5->getModelSpaceId().openObject())->getSortentsTable(true)->getFullDrawOrder(ids);
    auto* hatch5 = OdDbHatch::cast(ids.front().openObject());
    // The entry is already in the library and is completed in place. This has to come before the
    // search, which compares its contents with hatch5.
    convertOdDbHatchintoTipoHatchRec(*later, hatch5, m_contesto);
    QCOMPARE(library.addHatch(hatch5, d, m_contesto, &index), later);
    QCOMPARE(index, m_fills + 3);
    QCOMPARE(d->hatchFill.size(), m_fills + 4);
}

// Dashes are given in the file's units and expected ten times as long, since the case converts
// with a factor of 10: 5 becomes 50. Slots without a dash are expected to be zero.
void TestOdDbHatchDumper::patternLineAtTheUnitFactor_data()
{
    QTest::addColumn<QVector<double>>("dashes");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QVector<double>>("kept");
    QTest::newRow("one pair") << QVector<double>{5, -2} << 1 << QVector<double>{50, -20, 0, 0, 0, 0};
    QTest::newRow("continuous") << QVector<double>{} << 0 << QVector<double>{0, 0, 0, 0, 0, 0};
    // Three dashes make one whole pair, 3 / 2 = 1, yet the third one is still stored, as 10 in the
    // third slot.
    QTest::newRow("odd count") << QVector<double>{5, -2, 1} << 1 << QVector<double>{50, -20, 10, 0, 0, 0};
    // The record holds three pairs: the first six dashes, three pairs.
    QTest::newRow("five pairs") << QVector<double>{1, -1, 2, -2, 3, -3, 4, -4, 5, -5} << 3
                                << QVector<double>{10, -10, 20, -20, 30, -30};
}

void TestOdDbHatchDumper::patternLineAtTheUnitFactor()
{
    QFETCH(QVector<double>, dashes);
    QFETCH(int, pairs);
    QFETCH(QVector<double>, kept);
    Modello m;
    m.linee = {linea(30, QPointF(1, 2), QPointF(0.5, 3), dashes)};
    // The factor 10 applies to lengths and not to angles: the base (1, 2) is expected at (10,
    // -20), the line still at 30 degrees.
    converti(tratteggio(m, {rettangolo(0, 0, 10, 10)}), 10);
    const CTipoHatchRecFill* fill = m_fixture.document()->hatchFill.last();
    QCOMPARE(m_fixture.document()->hatchFill.size(), m_fills + 1);
    QCOMPARE(fill->numTotLine, 1);
    QCOMPARE(fill->arrDash.size(), 1);
    const CTipoHatchRecFill::tipoDiagScalFill& line = fill->arrDash.first();
    QCOMPARE(int(line.nDash), pairs);
    // All six slots are compared, past the count of pairs too, so that leftovers in unused slots
    // would show.
    for (int k = 0; k < 6; ++k)
        QCOMPARE(line.dash[k], kept.at(k));
    QVERIFY(std::fabs(line.angle - 30) < 1e-9);
    // In the scene, y down; the offset along and across the line.
    QCOMPARE(line.baseX, 10.0);
    QCOMPARE(line.baseY, -20.0);
    QVERIFY(std::fabs(line.offsetX - (0.5 * std::cos(M_PI / 6) + 3 * std::sin(M_PI / 6)) * 10) < 1e-9);
    // With the offset (0.5, 3) and a line at 30 degrees this is about 19.33 along the line and
    // -23.48 across it; the sign across is turned because y points down.
    QVERIFY(std::fabs(line.offsetY - (0.5 * std::sin(M_PI / 6) - 3 * std::cos(M_PI / 6)) * 10) < 1e-9);
    QCOMPARE(line.lineColor, QColor(Qt::black));
}

// The hatch's origin is part of what makes a fill distinct. The y of the origin changes sign on
// its way to the scene, so (2, 3) is expected as (2, -3).
void TestOdDbHatchDumper::angleAndOrigin()
{
    Modello m = diagonale();
    m.angolo = 45;
    m.conOrigine = true;
    m.origine = QPointF(2, 3);
    converti(tratteggio(m, {rettangolo(0, 0, 10, 10)}));
    const CTipoHatchRecFill* fill = m_fixture.document()->hatchFill.last();
    QVERIFY(std::fabs(fill->angle - 45) < 1e-9);
    QCOMPARE(fill->originPointX, 2.0);
    QCOMPARE(fill->originPointY, -3.0);
    QCOMPARE(fill->scale, 1.0);
    // Without the origin in the file: (0, 0), and so another fill.
    m.conOrigine = false;
    converti(tratteggio(m, {rettangolo(0, 0, 10, 10)}));
    QCOMPARE(m_fixture.document()->hatchFill.size(), m_fills + 2);
    QCOMPARE(m_fixture.document()->hatchFill.last()->originPointX, 0.0);
}

void TestOdDbHatchDumper::paintedAsInTheFile_data()
{
    QTest::addColumn<double>("hatchAngle");
    QTest::addColumn<double>("scale");
    // The pattern's own line: angle and spacing, which the file holds
    // turned by the hatch's angle and times its scale.
    QTest::addColumn<double>("lineAngle");
    QTest::addColumn<double>("spacing");
    QTest::newRow("diagonal turned 45") << 45.0 << 1.0 << 0.0 << 1.0;
    QTest::newRow("scaled twice") << 0.0 << 2.0 << 0.0 << 1.0;
    // The file's line stands at 30 + 15 = 45 degrees with a spacing of 0.5 x 3 = 1.5, so 15 in the
    // scene. Counting angle and scale twice would give 75 degrees and 45.
    QTest::newRow("turned and scaled") << 30.0 << 3.0 << 15.0 << 0.5;
    QTest::newRow("against the clock") << -60.0 << 0.5 << 90.0 << 2.0;
}

// The lines painted run where the file puts them: at the file's angle and
// the file's spacing, the hatch's angle and scale counted once.
void TestOdDbHatchDumper::paintedAsInTheFile()
{
    QFETCH(double, hatchAngle);
    QFETCH(double, scale);
    QFETCH(double, lineAngle);
    QFETCH(double, spacing);
    // The angle and spacing as the file writes them, with the hatch's own angle and scale already
    // worked in.
    const double A = qDegreesToRadians(hatchAngle + lineAngle);
    const double step = spacing * scale;
    Modello m;
    m.angolo = hatchAngle;
    m.scala = scale;
    // The offset is the line's normal times the step, so its length is the spacing. For the first
    // row, A = 45 and step 1 give about (-0.707, 0.707).
    m.linee = {linea(qRadiansToDegrees(A), QPointF(0, 0), QPointF(-std::sin(A) * step, std::cos(A) * step), {})};
    const QList<CTipoSolSpezRec*> polygons = converti(tratteggio(m, {rettangolo(0, 0, 10, 10)}), 10);
    QCOMPARE(polygons.size(), 1);
    const CTipoHatchRecFill* fill = m_fixture.document()->hatchFill.last();
    // The polygon's points are in the item's own coordinates, while the lines are measured in the
    // plan, so the outline is mapped first.
    const QPolygonF outline = polygons.first()->mapToScene(polygons.first()->polygon());
    const QVector<QLineF> lines = GeneratoreTratteggio::segmenti(GeneratoreTratteggio::motivoDi(*fill), outline);
    // Without several lines the loops below would pass with nothing checked. The widest spacing
    // here is 20, on an outline 100 high.
    QVERIFY(lines.size() > 3);
    // Directions and distances in the file's frame, y up, in centimetres.
    const QPointF d(std::cos(A), std::sin(A));
    const QPointF normal(-d.y(), d.x());
    QVector<double> across;
    for (const QLineF& l : lines) {
        const QPointF v(l.dx(), -l.dy());
        // The cross product is the length times the sine of the angle between the two, so the
        // tolerance grows with the length. Either direction of travel along the line passes.
        QVERIFY2(std::fabs(v.x() * d.y() - v.y() * d.x()) < 1e-6 * l.length(), "a line off the file's angle");
        // Any point of a line has the same distance along the normal; the midpoint is projected
        // after turning y up again.
        const QPointF mid(l.center().x(), -l.center().y());
        across.append(QPointF::dotProduct(mid, normal));
    }
    // The segments may come in any order, but neighbours can be compared only once sorted. The
    // outline is convex, so one pattern line gives one segment and no distance should occur twice.
    std::sort(across.begin(), across.end());
    for (int i = 1; i < across.size(); ++i)
        QVERIFY2(std::fabs(across.at(i) - across.at(i - 1) - step * 10) < 1e-6, "lines off the file's spacing");
}

// A solid hatch takes the document's first bitmap fill and leaves the hatch library as it was.
void TestOdDbHatchDumper::solidTakesTheSolidFill()
{
    Modello m;
    m.nome = "SOLID";
    const QList<CTipoSolSpezRec*> polygons = converti(tratteggio(m, {rettangolo(0, 0, 10, 10)}));
    QCOMPARE(polygons.size(), 1);
    QCOMPARE(polygons.first()->fill(), static_cast<CTipoFill*>(m_fixture.document()->bitmapFill.first()));
    QCOMPARE(polygons.first()->tipoFill(), int(bitmap));
    QCOMPARE(polygons.first()->polygon().size(), 4);
    QCOMPARE(m_fixture.document()->hatchFill.size(), m_fills);
}

// The hatch also carries a full pattern line, yet as a gradient it gets a null fill and adds
// nothing to the library. Pen and area both take the entity's colour, index 3, green.
void TestOdDbHatchDumper::gradientHasOnlyItsColour()
{
    Modello m = diagonale();
    m.gradiente = true;
    const QList<CTipoSolSpezRec*> polygons = converti(tratteggio(m, {rettangolo(0, 0, 10, 10)}, {{62, "3"}}));
    QCOMPARE(polygons.size(), 1);
    QCOMPARE(polygons.first()->fill(), static_cast<CTipoFill*>(nullptr));
    QCOMPARE(m_fixture.document()->hatchFill.size(), m_fills);
    QCOMPARE(polygons.first()->coloreArea(), polygons.first()->pen().color());
    QCOMPARE(polygons.first()->coloreArea(), QColor(Qt::green));
}

// Switching fills off drops the whole hatch: neither a polygon nor a library entry appears.
void TestOdDbHatchDumper::leftOutWhenFillsAreOff()
{
    m_contesto.importaRiempimenti = false;
    QVERIFY(converti(tratteggio(diagonale(), {rettangolo(0, 0, 10, 10)})).isEmpty());
    QCOMPARE(m_fixture.document()->hatchFill.size(), m_fills);
}

void TestOdDbHatchDumper::islandIsAHole()
{
    const QList<CTipoSolSpezRec*> polygons =
        converti(tratteggio(diagonale(), {rettangolo(0, 0, 100, 50), rettangolo(10, 10, 30, 30)}));
    QCOMPARE(polygons.size(), 1);
    CTipoSolSpezRec* outer = polygons.first();
    const QList<CTipoSolSpezRec*> holes = outer->holes();
    QCOMPARE(holes.size(), 1);
    QVERIFY(holes.first()->isHole());
    QVERIFY(!outer->isSimple());
    // The hole keeps its place in the plan and takes no fill of its own.
    QCOMPARE(holes.first()->mapToScene(holes.first()->polygon()).boundingRect(), QRectF(10, -30, 20, 20));
    QCOMPARE(holes.first()->fill(), static_cast<CTipoFill*>(nullptr));
    // areaPerimetro() is called before area() is read, here and in the other area checks. The hole
    // is taken off: 5000 - 400 = 4600.
    outer->areaPerimetro();
    QVERIFY(std::fabs(outer->area() - (100 * 50 - 20 * 20)) < 1e-6);
}

// Nested squares by depth: 0 to 100 is filled, 10 to 50 is its hole, and 20 to 40 becomes a filled
// polygon of its own on the floor, not a child of the hole.
void TestOdDbHatchDumper::islandInTheIslandIsFilledAgain()
{
    // The order of the loops in the file does not matter.
    const QList<CTipoSolSpezRec*> polygons = converti(tratteggio(
        diagonale(), {rettangolo(20, 20, 40, 40), rettangolo(0, 0, 100, 100), rettangolo(10, 10, 50, 50)}));
    QCOMPARE(polygons.size(), 2);
    // The order of the two polygons is not relied on; the one with a hole is the outer one.
    CTipoSolSpezRec* outer = polygons.at(0)->holes().isEmpty() ? polygons.at(1) : polygons.at(0);
    CTipoSolSpezRec* inner = outer == polygons.at(0) ? polygons.at(1) : polygons.at(0);
    QCOMPARE(outer->holes().size(), 1);
    QVERIFY(inner->holes().isEmpty());
    QCOMPARE(inner->mapToScene(inner->polygon()).boundingRect(), QRectF(20, -40, 20, 20));
    QVERIFY(inner->fill());
    QCOMPARE(inner->fill(), outer->fill());
}

void TestOdDbHatchDumper::circularEdgeKeepsItsArea()
{
    const QList<CTipoSolSpezRec*> polygons = converti(tratteggio(diagonale(), {loopCerchio(50, 50, 10)}));
    QCOMPARE(polygons.size(), 1);
    CTipoSolSpezRec* p = polygons.first();
    // One point every 5 degrees, the closing one not repeated. This polygon has an area of about
    // 313.8 against the circle's 314.2, well inside the half per cent allowed.
    QCOMPARE(p->polygon().size(), 72);
    p->areaPerimetro();
    QVERIFY2(std::fabs(p->area() - 100 * M_PI) <= 0.005 * 100 * M_PI, qPrintable(QString::number(p->area())));
    // Every point on the circle, in the plan.
    for (const QPointF& q : p->mapToScene(p->polygon()))
        QVERIFY(std::fabs(QLineF(q, QPointF(50, -50)).length() - 10) < 1e-9);
}

// A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle. It sits on the
// vertex where the side starts, (20, 10), and being positive on a counterclockwise loop it swells
// outwards.
void TestOdDbHatchDumper::bulgedSideKeepsItsArc()
{
    // A 20 x 10 rectangle whose top side bulges into a half circle of radius 10.
    const Gruppi loop = {{92, "2"}, {72, "1"}, {73, "1"}, {93, "4"}, {10, "0"},  {20, "0"},  {42, "0"},
                         {10, "20"}, {20, "0"}, {42, "0"}, {10, "20"}, {20, "10"}, {42, "1"}, {10, "0"},
                         {20, "10"}, {42, "0"}};
    const QList<CTipoSolSpezRec*> polygons = converti(tratteggio(diagonale(), {loop}));
    QCOMPARE(polygons.size(), 1);
    CTipoSolSpezRec* p = polygons.first();
    // Four corners and the 35 points between the half circle's ends.
    QCOMPARE(p->polygon().size(), 4 + 35);
    p->areaPerimetro();
    const double expected = 200 + M_PI * 100 / 2;
    QVERIFY2(std::fabs(p->area() - expected) <= 0.005 * expected, qPrintable(QString::number(p->area())));
    // The arc's top is at y = 20 in the file, -20 in the scene. An arc bent inwards would leave
    // the top at -10.
    QVERIFY(p->mapToScene(p->polygon()).boundingRect().top() < -19.9);
}

// For a clockwise edge the stored angles are mirrored: 270 to 360 stands for -270 to -360, that is
// from 90 down to 0.
void TestOdDbHatchDumper::clockwiseArcEdge()
{
    // The quarter disc of radius 10: up the y axis, clockwise along the arc
    // from (0, 10) to (10, 0) (kept as 270 to 360), back along the x axis.
    const Gruppi loop = {{92, "1"}, {93, "3"}, {72, "1"}, {10, "0"}, {20, "0"},  {11, "0"},  {21, "10"},
                         {72, "2"}, {10, "0"}, {20, "0"},  {40, "10"}, {50, "270"}, {51, "360"}, {73, "0"},
                         {72, "1"}, {10, "10"}, {20, "0"}, {11, "0"},  {21, "0"},  {97, "0"}};
    const QList<CTipoSolSpezRec*> polygons = converti(tratteggio(diagonale(), {loop}));
    QCOMPARE(polygons.size(), 1);
    CTipoSolSpezRec* p = polygons.first();
    p->areaPerimetro();
    const double expected = M_PI * 100 / 4;
    QVERIFY2(std::fabs(p->area() - expected) <= 0.01 * expected, qPrintable(QString::number(p->area())));
    // The box settles the quadrant, which the area cannot: with the angles taken unmirrored the
    // arc would lie below the x axis.
    QCOMPARE(p->mapToScene(p->polygon()).boundingRect(), QRectF(0, -10, 10, 10));
}

void TestOdDbHatchDumper::ellipticalEdges_data()
{
    QTest::addColumn<Gruppi>("loop");
    QTest::addColumn<double>("area");
    QTest::addColumn<QRectF>("box");
    // A whole ellipse of half axes 20 and 10, turned a quarter: its major
    // axis along y.
    QTest::newRow("whole") << Gruppi{{92, "1"}, {93, "1"}, {72, "3"}, {10, "0"}, {20, "0"}, {11, "0"}, {21, "20"},
                                     {40, "0.5"}, {50, "0"}, {51, "360"}, {73, "1"}, {97, "0"}}
                           << M_PI * 200 << QRectF(-10, -20, 20, 40);
    // Its upper half along x, closed by the diameter.
    QTest::newRow("half") << Gruppi{{92, "1"}, {93, "2"}, {72, "3"}, {10, "0"}, {20, "0"}, {11, "20"}, {21, "0"},
                                    {40, "0.5"}, {50, "0"}, {51, "180"}, {73, "1"}, {72, "1"}, {10, "-20"}, {20, "0"},
                                    {11, "20"}, {21, "0"}, {97, "0"}}
                          << M_PI * 100 << QRectF(-20, -10, 40, 10);
}

void TestOdDbHatchDumper::ellipticalEdges()
{
    QFETCH(Gruppi, loop);
    QFETCH(double, area);
    QFETCH(QRectF, box);
    const QList<CTipoSolSpezRec*> polygons = converti(tratteggio(diagonale(), {loop}));
    QCOMPARE(polygons.size(), 1);
    CTipoSolSpezRec* p = polygons.first();
    p->areaPerimetro();
    QVERIFY2(std::fabs(p->area() - area) <= 0.005 * area, qPrintable(QString::number(p->area())));
    const QRectF shown = p->mapToScene(p->polygon()).boundingRect();
    // The four deviations are summed against one small tolerance. This is far stricter than the
    // area check and holds only if the traced points include the ends of the axes.
    QVERIFY2(std::fabs(shown.left() - box.left()) + std::fabs(shown.top() - box.top())
                     + std::fabs(shown.width() - box.width()) + std::fabs(shown.height() - box.height())
                 < 1e-6,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(shown.left()).arg(shown.top()).arg(shown.width()).arg(shown.height())));
}

// Eight knots, four zeros and four ones, for four control points of degree 3 make a single Bezier
// arch. It starts at (30, 0), where the line ends, and finishes at (0, 0), where the line began.
void TestOdDbHatchDumper::splineEdgeIsTraced()
{
    // A line along the x axis and a clamped cubic back over it through four
    // control points: ten steps a control point, not its control polygon.
    const Gruppi loop = {{92, "1"}, {93, "2"}, {72, "1"}, {10, "0"}, {20, "0"}, {11, "30"}, {21, "0"}, {72, "4"},
                         {94, "3"}, {73, "0"}, {74, "0"}, {95, "8"}, {96, "4"}, {40, "0"}, {40, "0"}, {40, "0"},
                         {40, "0"}, {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"}, {10, "30"}, {20, "0"}, {10, "30"},
                         {20, "40"}, {10, "0"}, {20, "40"}, {10, "0"}, {20, "0"}, {97, "0"}};
    const QList<CTipoSolSpezRec*> polygons = converti(tratteggio(diagonale(), {loop}));
    QCOMPARE(polygons.size(), 1);
    CTipoSolSpezRec* p = polygons.first();
    // The line's start, the spline's 40 steps, its end on the start dropped.
    QCOMPARE(p->polygon().size(), 1 + 40);
    const QPolygonF shown = p->mapToScene(p->polygon());
    // The curve's top at t = 1/2: 3/4 of the control points' height.
    QVERIFY(std::fabs(shown.boundingRect().top() + 30) < 1e-6);
    p->areaPerimetro();
    // The area under a Bezier arch: 3/5 of the control rectangle's.
    QVERIFY2(std::fabs(p->area() - 0.6 * 1200) < 0.01 * 720, qPrintable(QString::number(p->area())));
}

// Both kinds of loop are tried empty, an edge loop without edges and a polyline without vertices,
// placed before and after a good one to show that skipping them does not disturb it.
void TestOdDbHatchDumper::emptyLoopIsSkipped()
{
    const Gruppi empty = {{92, "1"}, {93, "0"}, {97, "0"}};
    const Gruppi emptyPolyline = {{92, "2"}, {72, "0"}, {73, "1"}, {93, "0"}};
    const QList<CTipoSolSpezRec*> polygons =
        converti(tratteggio(diagonale(), {empty, rettangolo(0, 0, 10, 10), emptyPolyline}));
    QCOMPARE(polygons.size(), 1);
    QCOMPARE(polygons.first()->polygon().size(), 4);
    // A hatch of empty loops alone makes nothing and adds no fill.
    QCOMPARE(converti(tratteggio(diagonale(), {empty})).size(), 1);
    // The polygon and the one added fill counted here are those of the first conversion; the
    // second leaves both counts as they were.
    QCOMPARE(m_fixture.document()->hatchFill.size(), m_fills + 1);
}

void TestOdDbHatchDumper::whiteArea_data()
{
    QTest::addColumn<QByteArray>("colour");
    QTest::addColumn<QColor>("area");
    QTest::newRow("index 7") << QByteArray("7") << QColor(Qt::white);
    QTest::newRow("index 1") << QByteArray("1") << QColor(Qt::red);
}

// The area keeps the true white of index 7 while the pen turns black; with index 1 both are red.
// The solid fill is used so that no pattern is involved.
void TestOdDbHatchDumper::whiteArea()
{
    QFETCH(QByteArray, colour);
    QFETCH(QColor, area);
    Modello m;
    m.nome = "SOLID";
    const QList<CTipoSolSpezRec*> polygons =
        converti(tratteggio(m, {rettangolo(0, 0, 100, 50), rettangolo(10, 10, 30, 30)}, {{62, colour}}));
    QCOMPARE(polygons.size(), 1);
    QCOMPARE(polygons.first()->coloreArea(), area);
    // The pen as the colour conversion gives it: white is drawn black.
    QCOMPARE(polygons.first()->pen().color(), colour == "7" ? QColor(Qt::black) : area);
    // The hole takes no fill, but its outline is drawn with the same colour as the outer one,
    // black for index 7 too.
    QCOMPARE(polygons.first()->holes().first()->pen().color(), polygons.first()->pen().color());
}

// The Q_OBJECT class is defined in this .cpp, so its .moc has to be included here, after the
// class.
VELTOCAD_TEST_MAIN(TestOdDbHatchDumper)
#include "tst_oddbhatch_dumper.moc"
