// Heights of slabs and roof pitches, their holes and contours, their levels,
// and copying a polygon's properties into another.
#include "elements/ctiposolspezrec.h"

#include <cmath>

#include <QtMath>
#include <QComboBox>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "scene/tabellaproprieta.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "ui_mainwindow.h"

namespace {

// Lets a test write an outline as a nested brace list. The points are kept as given, with no
// repeated closing point, so their count equals the number of vertices and of expected heights.
QPolygonF poly(const QVector<QPointF>& points)
{
    return QPolygonF(points);
}

// Vertex order matters. Edge 0-1 runs along the given y and serves as the eaves line in the height
// tests; vertices 2 and 3 lie at y + side, so a pitch rises towards larger y. square(0, 0, 400)
// therefore has its eaves at y = 0 and its high corners at y = 400.
QPolygonF square(qreal x, qreal y, qreal side)
{
    return poly({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

// Uses an absolute tolerance, since heights are often expected to be exactly zero, where a
// relative comparison leaves no room for rounding. QCOMPARE and QFAIL return from this helper
// only: the test is marked as failed, but the caller goes on with its next statement.
void compareHeights(const QVector<qreal>& got, const QVector<qreal>& expected)
{
    // Must come before the loop, which indexes both lists by the size of the first.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        if (std::abs(got.at(i) - expected.at(i)) > 1e-9)
            QFAIL(qPrintable(
                QStringLiteral("height %1: %2, expected %3").arg(i).arg(got.at(i)).arg(expected.at(i))));
    }
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs a test with its table by the
// suffix _data, so both must be renamed together. init and cleanup run around every data row, not
// just once per test, so each row starts with a freshly begun fixture.
class TestPolygonHeights : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pitchPlane_data();
    void pitchPlane();
    void holeTakesTheRoofPlane();
    void planeOfAReference();
    void holesOfASlopedSlab_data();
    void holesOfASlopedSlab();
    void levels_data();
    void levels();
    void absoluteLevel_data();
    void absoluteLevel();
    void raise_data();
    void raise();
    void scaleHeights();
    void contoursOneAfterAnother();
    void holeKeepsItsPlace();
    void pastingKeepsTheGeometry();
    void copyLeavesNoGeometryInTheClipboard();
    void materialOnEveryFace();
    void faceMaterialOfTheDefault();

private:
    CTipoSolSpezRec* make(const QPolygonF& vertices, tipoSolido kind = tetto, qreal slope = 30);

    // Lives as long as the test object, while begin and end are called on it once for each test or
    // data row.
    FloorFixture m_fixture{true};
    // Valid only between init and cleanup; make hands it to each polygon it builds.
    CTipoLucRec* m_floor = nullptr;
};

void TestPolygonHeights::init()
{
    m_floor = m_fixture.begin();
}

void TestPolygonHeights::cleanup()
{
    m_fixture.end();
}

// Builds a polygon on the current floor. The slope is written straight into the field, so the
// heights in mz do not follow it by themselves: a test that needs them calls calcolaAltezzeVertici
// or fills mz by hand.
CTipoSolSpezRec* TestPolygonHeights::make(const QPolygonF& vertices, tipoSolido kind, qreal slope)
{
    auto* p = new CTipoSolSpezRec(vertices, m_floor);
    p->setMyDocument(m_fixture.window());
    p->setTipo3D(kind);
    p->pendenzaSol = slope;
    return p;
}

// Each expected height is the distance of the vertex from the line through vertices 0 and 1, times
// the tangent of the slope. At 30 degrees, 400 from the eaves gives about 230.94.
void TestPolygonHeights::pitchPlane_data()
{
    QTest::addColumn<QPolygonF>("vertices");
    QTest::addColumn<qreal>("slope");
    QTest::addColumn<QVector<qreal>>("heights");
    const qreal h30 = 400 * std::tan(qDegreesToRadians(30.0));
    QTest::newRow("square at 30 degrees") << square(0, 0, 400) << 30.0 << QVector<qreal>{0, 0, h30, h30};
    QTest::newRow("flat slab") << square(0, 0, 400) << 0.0 << QVector<qreal>{0, 0, 0, 0};
    // Vertex 3 lies beyond the eaves line, away from vertex 2.
    QTest::newRow("beyond the first edge")
        << poly({{0, 0}, {400, 0}, {400, 400}, {0, -100}}) << 45.0 << QVector<qreal>{0, 0, 400, -100};
    // The eaves lie on y = x, so the distance must be taken at right angles to the edge and not
    // along an axis: (0, 300) is 300 / sqrt(2), about 212.13, away.
    QTest::newRow("slanted eaves") << poly({{0, 0}, {300, 300}, {0, 300}}) << 45.0
                                   << QVector<qreal>{0, 0, 300 / std::sqrt(2.0)};
    // Fewer than three vertices: the heights stay as they were.
    QTest::newRow("two vertices") << poly({{0, 0}, {400, 0}}) << 30.0 << QVector<qreal>{0, 0};
}

void TestPolygonHeights::pitchPlane()
{
    QFETCH(QPolygonF, vertices);
    QFETCH(qreal, slope);
    QFETCH(QVector<qreal>, heights);
    CTipoSolSpezRec* roof = make(vertices, tetto, slope);
    // Moves the item without changing its outline. The expected heights ignore the shift, because
    // the plane depends only on where the vertices lie relative to their own first edge.
    roof->setPos(150, -70);
    roof->calcolaAltezzeVertici();
    compareHeights(roof->mz, heights);
}

void TestPolygonHeights::holeTakesTheRoofPlane()
{
    CTipoSolSpezRec* roof = make(square(0, 0, 400), tetto, 45);
    roof->setPos(1000, 500);
    CTipoSolSpezRec* hole = make(square(0, 0, 100), dueDim);
    hole->setPos(1100, 650);
    // The hole has to be attached before the calculation, since the call on the roof also fills
    // the heights of its holes. Roof and hole have different positions, so the hole's corners must
    // be brought into the roof's coordinates first: its origin lands at (100, 150).
    roof->addHole(hole);
    roof->calcolaAltezzeVertici();
    // The hole's corners are 150 and 250 in from the eaves at y = 500.
    compareHeights(hole->mz, {150, 150, 250, 250});
    compareHeights(roof->mz, {0, 0, 400, 400});
}

// The heights of one outline are taken from the plane of another. The reference has its eaves at y
// = 100 and vertex 2 at y = 0, so the first two corners of the square, at y = 0, are 100 high and
// the last two lie on the eaves.
void TestPolygonHeights::planeOfAReference()
{
    CTipoSolSpezRec* reference = make(poly({{0, 100}, {100, 100}, {100, 0}}), tetto, 45);
    CTipoSolSpezRec* flat = make(square(0, 0, 100), tetto, 45);
    flat->setPos(5000, 5000); // not mapped: both outlines as they are
    flat->calcolaAltezzeVerticiReferenza(reference);
    // The pitch rises from y = 100 towards y = 0.
    compareHeights(flat->mz, {100, 100, 0, 0});
}

void TestPolygonHeights::holesOfASlopedSlab_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<QVector<qreal>>("outlineHeights");
    QTest::addColumn<int>("holeKind");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QVector<qreal>>("holeHeights");
    // Vertex 2 at 400 from the eaves and 200 high: half a unit per unit.
    QTest::newRow("flat hole follows the slope") << square(0, 0, 400) << QVector<qreal>{0, 0, 200, 200}
                                                 << int(dueDim) << true << QVector<qreal>{50, 50, 100, 100};
    QTest::newRow("a roof hole keeps its heights") << square(0, 0, 400) << QVector<qreal>{0, 0, 200, 200}
                                                   << int(tetto) << true << QVector<qreal>{7, 7, 7, 7};
    // Every further vertex on the eaves line: no slope to measure, and no
    // division by zero either.
    QTest::newRow("all on the first edge")
        << poly({{0, 0}, {400, 0}, {200, 0}, {100, 0}}) << QVector<qreal>{0, 0, 0, 0} << int(dueDim) << true
        << QVector<qreal>{0, 0, 0, 0};
}

// The slab is made with slope 0, so the incline can come only from the heights in mz. This is the
// reverse of calcolaAltezzeVertici, which derives the heights from the slope.
void TestPolygonHeights::holesOfASlopedSlab()
{
    QFETCH(QPolygonF, outline);
    QFETCH(QVector<qreal>, outlineHeights);
    QFETCH(int, holeKind);
    QFETCH(bool, answer);
    QFETCH(QVector<qreal>, holeHeights);
    CTipoSolSpezRec* slab = make(outline, solaio, 0);
    slab->setPos(300, 300);
    slab->mz = outlineHeights;
    CTipoSolSpezRec* hole = make(square(0, 0, 100), tipoSolido(holeKind));
    hole->setPos(400, 400);
    // A start value that no computed result in the table equals, so a hole left untouched can be
    // told from one that was given new heights.
    hole->mz = {7, 7, 7, 7};
    slab->addHole(hole);
    QCOMPARE(slab->updateQuoteHole(), answer);
    compareHeights(hole->mz, holeHeights);
    // Needed besides compareHeights: a NaN compares false against its tolerance and would pass
    // there, while a division by zero could produce exactly that.
    for (qreal h : qAsConst(hole->mz))
        QVERIFY(std::isfinite(h));
}

void TestPolygonHeights::levels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<qreal>>("heights");
    QTest::addColumn<qreal>("level");
    QTest::addColumn<qreal>("thickness");
    QTest::addColumn<qreal>("low");
    QTest::addColumn<qreal>("high");
    // A plain outline has no vertical extent, so level, heights and thickness are all ignored.
    QTest::newRow("plain outline") << int(dueDim) << QVector<qreal>{0, 50, 90} << 300.0 << 20.0 << 0.0 << 0.0;
    QTest::newRow("flat slab") << int(solaio) << QVector<qreal>{0, 0, 0} << 300.0 << 20.0 << 280.0 << 300.0;
    // The lower limit is level plus lowest vertex minus thickness, 300 - 10 - 20 = 270. The upper
    // limit is level plus highest vertex, 300 + 90 = 390; the thickness hangs below and does not
    // add to it.
    QTest::newRow("roof") << int(tetto) << QVector<qreal>{-10, 0, 90} << 300.0 << 20.0 << 270.0 << 390.0;
    // With nothing to measure, the range comes back inverted, low above high. A caller that
    // gathers the extent of several elements can fold it in without changing the result.
    QTest::newRow("no heights") << int(solaio) << QVector<qreal>{} << 300.0 << 20.0 << 1e99 << -1e99;
}

void TestPolygonHeights::levels()
{
    QFETCH(int, kind);
    QFETCH(QVector<qreal>, heights);
    QFETCH(qreal, level);
    QFETCH(qreal, thickness);
    QFETCH(qreal, low);
    QFETCH(qreal, high);
    CTipoSolSpezRec* p = make(square(0, 0, 100), tipoSolido(kind));
    p->mz = heights;
    p->quota = level;
    p->spessoreSolaio = thickness;
    QCOMPARE(p->minZ(), low);
    QCOMPARE(p->maxZ(), high);
}

void TestPolygonHeights::absoluteLevel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("asHole");
    QTest::addColumn<qreal>("expected");
    // The level of the floor, 300, plus the slab's own 20.
    QTest::newRow("slab on its floor") << int(solaio) << false << 320.0;
    QTest::newRow("plain outline") << int(dueDim) << false << 0.0;
    // A hole's parent is a polygon: its own level only.
    QTest::newRow("slab hole") << int(solaio) << true << 20.0;
}

// The floor's level is raised to 300 in every row, so a result without it shows that the parent's
// level was left out on purpose.
void TestPolygonHeights::absoluteLevel()
{
    QFETCH(int, kind);
    QFETCH(bool, asHole);
    QFETCH(qreal, expected);
    m_floor->setQuotaLuc(300);
    CTipoSolSpezRec* p = make(square(0, 0, 100), tipoSolido(kind));
    p->quota = 20;
    if (asHole) {
        CTipoSolSpezRec* outer = make(square(-50, -50, 300), solaio);
        outer->addHole(p);
    }
    QCOMPARE(p->getAbsoluteQuote(), expected);
}

// A raise goes either to the level or to the vertices, never to both, otherwise a roof would rise
// twice. For a plain outline the vertices stay put in both modes and only the level can move.
void TestPolygonHeights::raise_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("vertices");
    QTest::addColumn<qreal>("level");
    QTest::addColumn<QVector<qreal>>("heights");
    QTest::newRow("plain outline, level") << int(dueDim) << false << 10.0 << QVector<qreal>{0, 5, 0, 0};
    QTest::newRow("plain outline, vertices") << int(dueDim) << true << 0.0 << QVector<qreal>{0, 5, 0, 0};
    QTest::newRow("roof, level") << int(tetto) << false << 10.0 << QVector<qreal>{0, 5, 0, 0};
    QTest::newRow("roof, vertices") << int(tetto) << true << 0.0 << QVector<qreal>{10, 15, 10, 10};
}

void TestPolygonHeights::raise()
{
    QFETCH(int, kind);
    QFETCH(bool, vertices);
    QFETCH(qreal, level);
    QFETCH(QVector<qreal>, heights);
    CTipoSolSpezRec* p = make(square(0, 0, 100), tipoSolido(kind));
    p->mz = {0, 5, 0, 0};
    p->traslaZ(10, vertices);
    QCOMPARE(p->quota, level);
    compareHeights(p->mz, heights);
}

// Stretching a solid by 2 multiplies vertex heights, level and thickness alike, so its proportions
// hold. A plain outline has no height to stretch and keeps even its level.
void TestPolygonHeights::scaleHeights()
{
    CTipoSolSpezRec* roof = make(square(0, 0, 100), tetto);
    roof->mz = {0, 10, 20, 30};
    roof->quota = 100;
    roof->spessoreSolaio = 20;
    roof->deformaZeta(2);
    compareHeights(roof->mz, {0, 20, 40, 60});
    QCOMPARE(roof->quota, 200.0);
    QCOMPARE(roof->spessoreSolaio, 40.0);

    CTipoSolSpezRec* outline = make(square(0, 0, 100), dueDim);
    outline->mz = {0, 10, 20, 30};
    outline->quota = 100;
    outline->deformaZeta(2);
    compareHeights(outline->mz, {0, 10, 20, 30});
    QCOMPARE(outline->quota, 100.0);
}

void TestPolygonHeights::contoursOneAfterAnother()
{
    auto* p = new CTipoSolSpezRec(m_floor, m_fixture.window());
    p->addContour(square(0, 0, 100));
    p->addContour(poly({{200, 0}, {300, 0}, {250, 80}}));
    QVERIFY(!p->isSimple());
    // The list holds the end index of each contour within the joined polygon, not its size: the
    // square ends at 4 and the triangle at 4 + 3 = 7.
    QCOMPARE(p->getListCountour(), QVector<int>({4, 7}));
    QCOMPARE(p->polygon().size(), 7);
    QCOMPARE(p->selectionPolygon(), p->polygon());
    const QVector<QPolygonF> outlines = p->getListPolygon(false);
    QCOMPARE(outlines.size(), 2);
    QCOMPARE(outlines.at(1), poly({{200, 0}, {300, 0}, {250, 80}}));
    // One flat list in vertex order; getListQuotePolygon cuts it at the same end indexes as the
    // outlines, into entries 0 to 3 and 4 to 6.
    p->setArrayQuote({1, 2, 3, 4, 5, 6, 7});
    const QVector<QVector<qreal>> heights = p->getListQuotePolygon();
    QCOMPARE(heights.size(), 2);
    QCOMPARE(heights.at(0), QVector<qreal>({1, 2, 3, 4}));
    QCOMPARE(heights.at(1), QVector<qreal>({5, 6, 7}));

    // A polygon built from plain vertices has no contour list to cut by, yet its heights must
    // still come back as one group.
    CTipoSolSpezRec* simple = make(square(0, 0, 100));
    simple->mz = {1, 2, 3, 4};
    QCOMPARE(simple->getListQuotePolygon(), QVector<QVector<qreal>>({{1, 2, 3, 4}}));
}

void TestPolygonHeights::holeKeepsItsPlace()
{
    CTipoSolSpezRec* outer = make(square(0, 0, 400), solaio);
    outer->setPos(100, 100);
    // With the parent turned, subtracting its position is not enough to keep the hole in place;
    // the point has to be mapped through the parent's whole transform.
    outer->setRotation(30);
    CTipoSolSpezRec* hole = make(square(0, 0, 50), dueDim);
    hole->setPos(220, 180);
    // Taken before addHole, which changes the parent and with it the meaning of pos().
    const QPointF before = hole->scenePos();
    outer->addHole(hole);
    QCOMPARE(hole->parentItem(), outer);
    QVERIFY(std::abs(hole->scenePos().x() - before.x()) < 1e-9);
    QVERIFY(std::abs(hole->scenePos().y() - before.y()) < 1e-9);
    QVERIFY(hole->isHole());
    QVERIFY(!outer->isHole());
    QVERIFY(!outer->isSimple());
    QCOMPARE(outer->holes(), QList<CTipoSolSpezRec*>({hole}));
}

void TestPolygonHeights::pastingKeepsTheGeometry()
{
    MainWindow* w = m_fixture.window();
    // At least three materials are needed, because the roof takes the one at index 2.
    ensureMaterials(w, 3);
    CTipoSolSpezRec* roof = make(square(0, 0, 400), tetto, 40);
    roof->setColorItem(Qt::red);
    roof->setColoreArea(Qt::green);
    roof->setBordiVisibili(false);
    roof->setSfondoOpaco(true);
    roof->setCodice(QStringLiteral("R1"));
    roof->setOpacity(0.5);
    roof->setSolaioMat(0, w->materiale.at(2));
    // Gives the source a contour list, so that the empty list checked on the target proves that
    // contours are not pasted along with the look.
    roof->addContour(square(500, 0, 100));
    roof->copiaProprieta();
    QCOMPARE(w->tipoCopiaProprieta(), int(CTipoSolSpezRec::Type));

    const QPolygonF own = poly({{0, 0}, {100, 0}, {50, 80}});
    CTipoSolSpezRec* plain = make(own, dueDim, 0);
    plain->mz = {1, 2, 3};
    plain->incollaProprieta();
    QCOMPARE(plain->pen().color(), QColor(Qt::red));
    QCOMPARE(plain->coloreArea(), QColor(Qt::green));
    QVERIFY(!plain->bordiVisibili());
    QVERIFY(plain->sfondoOpaco());
    QCOMPARE(plain->codice(), QStringLiteral("R1"));
    QCOMPARE(plain->opacity(), 0.5);
    // Geometry, heights and solid properties stay its own.
    QCOMPARE(plain->polygon(), own);
    QVERIFY(plain->getListCountour().isEmpty());
    QCOMPARE(plain->getListPolygon(false).size(), 1);
    QCOMPARE(plain->mz, QVector<qreal>({1, 2, 3}));
    QCOMPARE(plain->tipo3D(), dueDim);
    QCOMPARE(plain->pendenzaSol, 0.0);
    QVERIFY(!plain->solaioMat(0));
}

// The window's default polygon serves as the clipboard. Rotation, heights and a hole are set on
// the source so that each of them would show up there if it were copied; only the kind is expected
// to carry over.
void TestPolygonHeights::copyLeavesNoGeometryInTheClipboard()
{
    MainWindow* w = m_fixture.window();
    CTipoSolSpezRec* slab = make(square(0, 0, 400), solaio);
    slab->setRotation(20);
    slab->mz = {1, 2, 3, 4};
    CTipoSolSpezRec* hole = make(square(100, 100, 50), dueDim);
    slab->addHole(hole);
    slab->copiaProprieta();
    CTipoSolSpezRec* def = w->defaultPolygon();
    QVERIFY(def->polygon().isEmpty());
    QVERIFY(def->selectionPolygon().isEmpty());
    QVERIFY(def->mz.isEmpty());
    QVERIFY(def->getListCountour().isEmpty());
    QVERIFY(def->holes().isEmpty());
    QVERIFY(def->isSimple());
    QCOMPARE(def->transform(), QTransform());
    QCOMPARE(def->rotation(), 0.0);
    QCOMPARE(def->tipo3D(), solaio);
    // The copied element keeps its hole.
    QCOMPARE(slab->holes(), QList<CTipoSolSpezRec*>({hole}));
    slab->setTipo3D(dueDim);
    // The copy left the window's default polygon as solaio, so its kind is set explicitly here.
    def->setTipo3D(dueDim);
}

void TestPolygonHeights::materialOnEveryFace()
{
    MainWindow* w = m_fixture.window();
    ensureMaterials(w, 4);
    w->aggiornaMenuMateriali();
    CTipoSolSpezRec* slab = make(square(0, 0, 100), solaio);
    // Only face 1 starts with a material, so undoing must bring back a different value for it than
    // for its neighbours, which return to null.
    slab->setSolaioMat(1, w->materiale.at(1));
    // Empties the stack and resets the modified flag, so that the count of 3 and the flag reflect
    // modificaMateriali alone.
    w->undoStack->clear();
    w->setWindowModified(false);
    // The signal is overloaded in Qt 5, so the int version is picked explicitly. The spy must stay
    // at zero: changing a listed slab may not move the selection on the page.
    QSignalSpy page(w->ui->comboBox_materialesolaiosopra,
                    QOverload<int>::of(&QComboBox::currentIndexChanged));
    // Pushes one command per face, in the order 0, 1, 2, rather than one for all three. Each undo
    // therefore takes back a single face, starting with face 2.
    slab->modificaMateriali(3);
    QCOMPARE(w->undoStack->count(), 3);
    QCOMPARE(w->undoStack->text(0), QStringLiteral("Materiale Solaio"));
    for (int face = 0; face < 3; ++face)
        QCOMPARE(slab->solaioMat(face), w->materiale.at(3));
    QVERIFY(w->isWindowModified());
    w->undoStack->undo();
    QCOMPARE(slab->solaioMat(2), nullptr);
    QCOMPARE(slab->solaioMat(1), w->materiale.at(3));
    w->undoStack->undo();
    QCOMPARE(slab->solaioMat(1), w->materiale.at(1));
    w->undoStack->undo();
    QCOMPARE(slab->solaioMat(0), nullptr);
    // The flag drops only after the last undo, when the stack is back at its clean state.
    QVERIFY(!w->isWindowModified());
    QCOMPARE(page.count(), 0);
    w->undoStack->clear();
}

void TestPolygonHeights::faceMaterialOfTheDefault()
{
    MainWindow* w = m_fixture.window();
    ensureMaterials(w, 4);
    w->aggiornaMenuMateriali();
    CTipoSolSpezRec* def = w->defaultPolygon();
    // Kept because the default polygon belongs to the window and may already have a material; undo
    // has to restore that value, not null.
    CTipoMateriale* before = def->solaioMat(2);
    // No polygon listed: the default takes it, and its page shows it.
    w->undoStack->push(
        new PropertyCommand<CTipoMateriale*>(Proprieta::MaterialeSolaioSotto, {}, w->materiale.at(2), w));
    QCOMPARE(def->solaioMat(2), w->materiale.at(2));
    QCOMPARE(w->ui->comboBox_solaiosotto->currentIndex(), 2);
    w->undoStack->undo();
    QCOMPARE(def->solaioMat(2), before);
    w->undoStack->clear();
}

// Supplies main with the application object that the window and its widgets need before they can
// be created.
QTEST_MAIN(TestPolygonHeights)
#include "tst_ctiposolspezrec_heights.moc"
