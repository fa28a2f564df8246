// Editing an ellipse: grips, labels, snapping, transforms, conversions.
#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "core/myformatter.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "scene/geometrysnapshot.h"
#include "scene/graphicsview.h"
#include "documentosenzascena.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// Each axis is compared on its own with a strict bound, so a difference of exactly eps already
// fails, and a NaN coordinate fails too. Several callers pass a wider eps where the result is
// rounded or approximated.
bool near(QPointF a, QPointF b, qreal eps = 1e-6)
{
    return std::fabs(a.x() - b.x()) < eps && std::fabs(a.y() - b.y()) < eps;
}

// Counts direct children only, not grandchildren. qgraphicsitem_cast decides by the item's type
// number, so other kinds of children (grips next to labels, for instance) are left out. The item
// must not be null.
template <class T>
int childrenOf(const QGraphicsItem* item)
{
    int n = 0;
    for (QGraphicsItem* child : item->childItems()) {
        if (qgraphicsitem_cast<T*>(child))
            ++n;
    }
    return n;
}

} // namespace

// Qt Test calls init() and cleanup() around each test and, for tests with data, around each row,
// so no row inherits the ellipse of the one before. The class sits in a .cpp with Q_OBJECT, which
// is why the .moc file is included at the very end.
class TestCTipoEllisseRecEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void grips();
    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row. The pairing is by name alone, so renaming one without the other breaks it.
    void gripDrag_data();
    void gripDrag();
    void labelsFollowGrips();
    void aggiornaPosCentres();

    void snap_data();
    void snap();
    void fromSnapOnlyForCircles();
    void attachPoint();

    void mirror_data();
    void mirror();
    void rotoTranslationStaysOnItsFloor();
    void stretch_data();
    void stretch();
    void expandShrink_data();
    void expandShrink();
    void snapshotUndoesScaling();
    void centreInScene();

    void linesAndSegments();
    void quantityText_data();
    void quantityText();
    void flatKindLeavesThe3DView();
    void selectionState();

private:
    CTipoEllisseRec* make(qreal rx, qreal ry, QPointF pos = QPointF());

    // One fixture serves the whole test object; begin() and end() bracket each run.
    FloorFixture m_fixture;
    // Both pointers are null until init() sets them, and are set again before each run, so they
    // must not be used from a constructor or kept across runs.
    Documento* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoEllisseRecEditing::init()
{
    m_w = m_fixture.document();
    m_floor = m_fixture.begin();
    // Snapping and tracking start switched off, so a test that wants one turns on just that one
    // and a hit cannot come from another option.
    m_w->gPOG.aggancioVertici = false;
    m_w->gPOG.aggancioBaricentro = false;
    m_w->gPOG.aggancioAsse = false;
    m_w->gPOG.aggancioTangente = false;
    m_w->gPOG.aggancioOrtogonale = false;
    m_w->gPOG.tracciamentoOrtogonale = false;
    m_w->gPOG.tracciamentoParallelo = false;
}

void TestCTipoEllisseRecEditing::cleanup()
{
    m_fixture.end();
}

// Builds an ellipse centred on its own origin, so pos is also its centre. make(10, 5, (100, 50))
// has the rectangle (-10, -5, 20, 10) and covers x from 90 to 110 on the floor. The floor is the
// parent item and therefore deletes it; tests must not.
CTipoEllisseRec* TestCTipoEllisseRecEditing::make(qreal rx, qreal ry, QPointF pos)
{
    auto* e = new CTipoEllisseRec(-rx, -ry, 2 * rx, 2 * ry, m_floor);
    e->setMyDocument(m_w);
    // The radii are given as half the sides of the rectangle above. Tests later compare the two,
    // so they have to start out in agreement.
    e->setRadius(rx);
    e->setRadius2(ry);
    e->setPos(pos);
    return e;
}

// --- grips and labels ---

void TestCTipoEllisseRecEditing::grips()
{
    CTipoEllisseRec* e = make(10, 5);
    e->addHandles();
    // The repeated call is deliberate: it must not add a second set, so the count below stays at
    // 9.
    e->addHandles();
    QCOMPARE(childrenOf<RectHandle>(e), 9);
    QCOMPARE(e->totalHandles(), 9);
    // Position by grip index: 0 is the centre, 1 to 4 are left, right, top and bottom, 5 to 8 the
    // corners from top left round to bottom left. Y grows downwards, so the top is at -5.
    const QPointF expected[9] = {{0, 0},    {-10, 0}, {10, 0}, {0, -5}, {0, 5},
                                 {-10, -5}, {10, -5}, {10, 5}, {-10, 5}};
    for (QGraphicsItem* child : e->childItems()) {
        auto* grip = qgraphicsitem_cast<RectHandle*>(child);
        if (!grip)
            continue;
        // The expected place is looked up by the grip's own index, because the order of
        // childItems() need not follow it.
        QCOMPARE(grip->pos(), expected[grip->index()]);
        QCOMPARE(grip->zValue(), 10000.0);
    }
}

void TestCTipoEllisseRecEditing::gripDrag_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("centre");
    // The opposite side stays put: the left edge remains at -10 and the right one goes to 30,
    // giving width 40 and centre (30 - 10) / 2 = 10.
    QTest::newRow("right side out") << 2 << QPointF(30, 0) << QRectF(-10, -5, 40, 10) << QPointF(10, 0);
    // Dragged across the fixed left edge at -10, the right side becomes the new left one. The
    // rectangle spans -20 to -10 with a positive width of 10, so the radius stays positive as
    // well.
    QTest::newRow("right side past the left")
        << 2 << QPointF(-20, 0) << QRectF(-20, -5, 10, 10) << QPointF(-15, 0);
    // A side grip follows one axis only: the 3 in y is ignored and the height stays 10. The top
    // side below ignores its x of 4 in the same way.
    QTest::newRow("left side") << 1 << QPointF(-20, 3) << QRectF(-20, -5, 30, 10) << QPointF(-5, 0);
    QTest::newRow("top side") << 3 << QPointF(4, -15) << QRectF(-10, -15, 20, 20) << QPointF(0, -5);
    // A corner moves both axes while the opposite corner, here (-10, -5), holds still: 20 + 10 =
    // 30 wide and 15 + 5 = 20 high.
    QTest::newRow("bottom-right corner") << 7 << QPointF(20, 15) << QRectF(-10, -5, 30, 20) << QPointF(5, 5);
    QTest::newRow("top-right corner") << 6 << QPointF(20, -15) << QRectF(-10, -15, 30, 20) << QPointF(5, -5);
    // The y of the target equals the present bottom edge, so only the width changes, from 20 to
    // 40.
    QTest::newRow("bottom-left corner") << 8 << QPointF(-30, 5) << QRectF(-30, -5, 40, 10) << QPointF(-10, 0);
}

void TestCTipoEllisseRecEditing::gripDrag()
{
    QFETCH(int, index);
    QFETCH(QPointF, to);
    QFETCH(QRectF, rect);
    QFETCH(QPointF, centre);
    CTipoEllisseRec* e = make(10, 5);
    // The grip is made by hand at the place the ellipse itself gives for that index. As a child of
    // the ellipse it is deleted along with it.
    auto* grip = new RectHandle(index, e->posizioneManiglia(index), e);
    // The rows give the target in the ellipse's own coordinates, while the handler takes a scene
    // point, hence the mapping.
    e->handlePositionChange(QPointF(), e->mapToScene(to), grip);
    QCOMPARE(e->rect(), rect);
    QCOMPARE(e->radius(), rect.width() / 2);
    QCOMPARE(e->radius2(), rect.height() / 2);
    QCOMPARE(e->center(), centre);
}

void TestCTipoEllisseRecEditing::labelsFollowGrips()
{
    // The centre grip moves the rectangle only, until the release.
    CTipoEllisseRec* e = make(10, 5);
    auto* grip = new RectHandle(0, QPointF(), e);
    // The ellipse sits at the origin, so scene and own coordinates agree here. The corner (-10,
    // -5) shifts by (7, 3) to (-3, -2), while centre and radius keep their old values.
    e->handlePositionChange(QPointF(), QPointF(7, 3), grip);
    QCOMPARE(e->rect(), QRectF(-3, -2, 20, 10));
    QCOMPARE(e->center(), QPointF());
    QCOMPARE(e->radius(), 10.0);
    // With grips but no labels the labels come; with no children none.
    QCOMPARE(childrenOf<LabelGraphics>(e), 3);
    CTipoEllisseRec* bare = make(4, 4);
    bare->updateLabels();
    QCOMPARE(bare->childItems().size(), 0);
}

// A side drag leaves the rectangle off centre; aggiornaPos() moves that offset into the position.
// After the drag the rectangle runs from -10 to 30 about x = 100, which is 90 to 130 in the scene.
// Afterwards it runs from -20 to 20 about 110, again 90 to 130, so the shape does not jump.
void TestCTipoEllisseRecEditing::aggiornaPosCentres()
{
    CTipoEllisseRec* e = make(10, 5, QPointF(100, 50));
    auto* grip = new RectHandle(2, e->posizioneManiglia(2), e);
    e->handlePositionChange(QPointF(), e->mapToScene(QPointF(30, 0)), grip);
    e->aggiornaPos();
    QCOMPARE(e->rect(), QRectF(-20, -5, 40, 10));
    QCOMPARE(e->center(), QPointF());
    QCOMPARE(e->pos(), QPointF(110, 50));
}

// --- snapping ---

void TestCTipoEllisseRecEditing::snap_data()
{
    QTest::addColumn<qreal>("ry");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("point");
    // Touch point of a tangent from (200, 0) to a circle of radius 50 about the origin: x = 50 *
    // 50 / 200 = 12.5, and y follows from the circle, about 48.412.
    const qreal ty = std::sqrt(50.0 * 50 - 12.5 * 12.5);
    QTest::newRow("tangent") << 50.0 << "tangente" << QPointF(200, 0) << QPointF(12.5, 48.4) << true
                             << int(kTangente) << QPointF(12.5, ty);
    // Two tangents leave the same start point; the cursor below the axis picks the one with
    // negative y.
    QTest::newRow("tangent below") << 50.0 << "tangente" << QPointF(200, 0) << QPointF(12, -48.6) << true
                                   << int(kTangente) << QPointF(12.5, -ty);
    // The cursor is about 3.6 from the centre, inside the distance of 5 that the test passes.
    QTest::newRow("centre of a circle") << 50.0 << "baricentro" << QPointF(200, 0) << QPointF(2, -3) << true
                                        << int(kBaricentro) << QPointF(0, 0);
    QTest::newRow("centre of an ellipse") << 20.0 << "baricentro" << QPointF(200, 0) << QPointF(1, 2) << true
                                          << int(kBaricentro) << QPointF(0, 0);
    // The cursor lies 1 outside the outline and is pulled back onto it.
    QTest::newRow("on the circle") << 50.0 << "asse" << QPointF(200, 0) << QPointF(-51, 0) << true
                                   << int(kAsse) << QPointF(-50, 0);
    // (10, 10) is about 14 from the centre and so about 36 from the outline, well beyond 5. A miss
    // must leave the cursor where it was.
    QTest::newRow("inside, off the outline")
        << 50.0 << "asse" << QPointF(200, 0) << QPointF(10, 10) << false << int(kNulla) << QPointF(10, 10);
    // Same start and cursor as the first tangent row, so only the switch separates a hit from a
    // miss.
    QTest::newRow("nothing switched on") << 50.0 << "" << QPointF(200, 0) << QPointF(12.5, 48.4) << false
                                         << int(kNulla) << QPointF(12.5, 48.4);
}

void TestCTipoEllisseRecEditing::snap()
{
    QFETCH(qreal, ry);
    QFETCH(QString, option);
    QFETCH(QPointF, from);
    QFETCH(QPointF, cursor);
    QFETCH(bool, found);
    QFETCH(int, kind);
    QFETCH(QPointF, point);
    // At most one option is on in each row; the empty name matches none of them.
    m_w->gPOG.aggancioTangente = option == QLatin1String("tangente");
    m_w->gPOG.aggancioBaricentro = option == QLatin1String("baricentro");
    m_w->gPOG.aggancioAsse = option == QLatin1String("asse");
    CTipoEllisseRec* e = make(50, ry);
    // Both k and p are in-out arguments. They start as kNulla and the cursor, so in the rows
    // without a hit the checks below show that neither was changed.
    TipoSelezione k = kNulla;
    QPointF p = cursor;
    QCOMPARE(e->findSnap(k, from, p, 5), found);
    QCOMPARE(int(k), kind);
    QVERIFY2(near(p, point, 0.05),
             qPrintable(QStringLiteral("%1 %2").arg(p.x(), 0, 'f', 9).arg(p.y(), 0, 'f', 9)));
}

void TestCTipoEllisseRecEditing::fromSnapOnlyForCircles()
{
    m_w->gPOG.tracciamentoOrtogonale = true;
    m_w->gPOG.tracciamentoParallelo = true;
    // Both tracking options are on, so the refusal comes from the unequal radii and not from a
    // switch.
    CTipoEllisseRec* ellipse = make(50, 30);
    TipoSelezione k = kNulla;
    QPointF p(60, 1);
    QVERIFY(!ellipse->findFromSnap(k, QPointF(50, 0), p, 5));
    // From a circle the radial line through the start holds the cursor.
    CTipoEllisseRec* circle = make(50, 50, QPointF(500, 0));
    // The start (550, 0) is on the right of the circle, so its radial line is y = 0. The cursor is
    // sqrt(30 * 30 + 2 * 2) = sqrt(904) from the start, and the result keeps that distance along
    // the line: about 580.07, not 580.
    p = QPointF(580, 2);
    QVERIFY(circle->findFromSnap(k, QPointF(550, 0), p, 5));
    QCOMPARE(int(k), int(kOrthogonal));
    QVERIFY2(near(p, QPointF(550 + std::sqrt(904.0), 0), 1e-4),
             qPrintable(QStringLiteral("%1 %2").arg(p.x(), 0, 'f', 9).arg(p.y(), 0, 'f', 9)));
}

void TestCTipoEllisseRecEditing::attachPoint()
{
    CTipoEllisseRec* circle = make(50, 50);
    QPointF out;
    // Half a unit off the outline attaches to it; 30 units off, in the second call, does not.
    QVERIFY(circle->findAttachPoint(QPointF(200, 0), QPointF(50.5, 0), out));
    QVERIFY(near(out, QPointF(50, 0)));
    QVERIFY(!circle->findAttachPoint(QPointF(200, 0), QPointF(80, 0), out));
    // A circle twice its size through its transform: the size it shows.
    circle->setTransform(QTransform::fromScale(2, 2));
    // The own radius is still 50 but the scene shows 100, so the point must be found at 100.
    QVERIFY(circle->findAttachPoint(QPointF(200, 0), QPointF(100.5, 0), out));
    QVERIFY(near(out, QPointF(100, 0)));
}

// --- transforms ---

void TestCTipoEllisseRecEditing::mirror_data()
{
    QTest::addColumn<bool>("x");
    QTest::addColumn<bool>("y");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QPointF>("rightEnd");
    // The right end tells a true mirror from a mere move: an ellipse only moved to x = -100 would
    // have it at -90, a mirrored one at -110.
    QTest::newRow("about the vertical") << true << false << QPointF(-100, 20) << QPointF(-110, 20);
    QTest::newRow("about the horizontal") << false << true << QPointF(100, -20) << QPointF(110, -20);
    QTest::newRow("both") << true << true << QPointF(-100, -20) << QPointF(-110, -20);
}

void TestCTipoEllisseRecEditing::mirror()
{
    QFETCH(bool, x);
    QFETCH(bool, y);
    QFETCH(QPointF, pos);
    QFETCH(QPointF, rightEnd);
    CTipoEllisseRec* e = make(10, 5, QPointF(100, 20));
    // The grips are added first so that the mirroring is tried on an ellipse that has children.
    e->addHandles();
    e->inverti(QPointF(0, 0), Ogre::Vector3::ZERO, x, y);
    QVERIFY(near(e->scenePos(), pos));
    QVERIFY(near(e->mapToScene(QPointF(10, 0)), rightEnd));
    // The rectangle is unchanged, so the flip seen in the mapped point is held by the item's
    // placement and transform, not by its geometry.
    QCOMPARE(e->rect(), QRectF(-10, -5, 20, 10));
    QCOMPARE(e->parentItem(), static_cast<QGraphicsItem*>(m_floor));
}

void TestCTipoEllisseRecEditing::rotoTranslationStaysOnItsFloor()
{
    CTipoEllisseRec* e = make(10, 5, QPointF(100, 0));
    // The centre goes (100, 0), (150, 0), (0, 150), (0, 300); the right end goes (110, 0), (160,
    // 0), (0, 160), (0, 320). The order matters: scaling before the move would give 250 instead of
    // 300.
    e->rototrasla(QPointF(0, 0), QPointF(50, 0), 90, 2);
    // Moved, turned a quarter about the origin, then twice its size.
    QVERIFY(near(e->scenePos(), QPointF(0, 300)));
    QVERIFY(near(e->mapToScene(QPointF(10, 0)), QPointF(0, 320)));
    QCOMPARE(e->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    QVERIFY(m_floor->childItems().contains(e));
    QVERIFY(std::fabs(e->raggioXScena() - 20) < 1e-9);
}

void TestCTipoEllisseRecEditing::stretch_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QRectF>("rect");
    // Ellipse 20 x 10 at (100, 0); 3 before the line, 7 after it.
    QTest::newRow("vertical line to the right")
        << QLineF(200, -50, 200, 50) << QPointF(97, 0) << QRectF(-10, -5, 20, 10);
    // The ellipse lies wholly on the far side of the line, so it moves by 7 as one piece and keeps
    // its size; wholly on the near side it moves by -3.
    QTest::newRow("vertical line to the left")
        << QLineF(0, -50, 0, 50) << QPointF(107, 0) << QRectF(-10, -5, 20, 10);
    // The line cuts the ellipse, so each end takes its own shift: 90 goes to 87 and 110 to 117.
    // That makes width 30 and centre 102.
    QTest::newRow("vertical line across")
        << QLineF(100, -50, 100, 50) << QPointF(102, 0) << QRectF(-15, -5, 30, 10);
    // The same along y: -5 goes to -8 and 5 to 12, so the height is 20 and the centre 2.
    QTest::newRow("horizontal line across")
        << QLineF(0, 0, 300, 0) << QPointF(100, 2) << QRectF(-10, -10, 20, 20);
}

void TestCTipoEllisseRecEditing::stretch()
{
    QFETCH(QLineF, axis);
    QFETCH(QPointF, pos);
    QFETCH(QRectF, rect);
    CTipoEllisseRec* e = make(10, 5, QPointF(100, 0));
    e->stretch(axis, 3, 7);
    // The shift of the centre goes into the position, and the rectangle stays centred on the
    // item's origin.
    QVERIFY2(near(e->pos(), pos), qPrintable(QStringLiteral("%1 %2").arg(e->pos().x()).arg(e->pos().y())));
    QCOMPARE(e->rect(), rect);
    QCOMPARE(e->radius(), rect.width() / 2);
    QCOMPARE(e->radius2(), rect.height() / 2);
}

void TestCTipoEllisseRecEditing::expandShrink_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<qreal>("rx");
    QTest::addColumn<qreal>("ry");
    // Unlinked, each radius grows by its own amount: 10 + 5 and 5 + 5.
    QTest::newRow("free radii") << false << 15.0 << 10.0;
    // Linked, each step scales both: X to 15 (Y to 7.5), then Y to the
    // first height's 5 + 5 (X to 20).
    QTest::newRow("linked radii") << true << 20.0 << 10.0;
}

void TestCTipoEllisseRecEditing::expandShrink()
{
    QFETCH(bool, linked);
    QFETCH(qreal, rx);
    QFETCH(qreal, ry);
    CTipoEllisseRec* e = make(10, 5);
    e->setCollegaRaggi(linked);
    // With the ellipse turned, the growth has to follow its own axes; the expected radii are the
    // same as without the turn.
    e->setTransform(QTransform().rotate(30));
    e->espandiRiduci(QPointF(5, 5));
    QVERIFY2(std::fabs(e->raggioXScena() - rx) < 1e-9, qPrintable(QString::number(e->raggioXScena())));
    QVERIFY2(std::fabs(e->raggioYScena() - ry) < 1e-9, qPrintable(QString::number(e->raggioYScena())));
    // The element's own radii stay; the transform carries the size.
    QCOMPARE(e->radius(), 10.0);
    // Growing happens about the centre, so the position must not drift.
    QVERIFY(near(e->scenePos(), QPointF()));
}

void TestCTipoEllisseRecEditing::snapshotUndoesScaling()
{
    CTipoEllisseRec* e = make(10, 5, QPointF(30, 40));
    e->setTipo3D(cilindro);
    e->setQuota(20);
    // The snapshot has to be taken after the elevation is set and before the scaling, since it
    // holds the state that restore() brings back.
    const GeometrySnapshot before(e);
    e->deforma(QPointF(0, 0), Ogre::Vector3::ZERO, 2, 3, 4);
    // The third factor acts on the elevation: 20 * 4 = 80.
    QCOMPARE(e->quota(), 80.0);
    // Shows that the scaling really moved the ellipse; otherwise the checks after restore() would
    // pass without proving anything.
    QVERIFY(!near(e->scenePos(), QPointF(30, 40)));
    before.restore();
    QVERIFY(near(e->scenePos(), QPointF(30, 40)));
    QCOMPARE(e->quota(), 20.0);
    QCOMPARE(e->altezza(), 100.0);
    QCOMPARE(e->transform(), QTransform());
    QCOMPARE(e->rect(), QRectF(-10, -5, 20, 10));
}

void TestCTipoEllisseRecEditing::centreInScene()
{
    CTipoEllisseRec* circle = make(10, 10, QPointF(100, 50));
    QVERIFY(near(circle->getCenter(), QPointF(100, 50)));
    CTipoEllisseRec* ellipse = make(20, 10, QPointF(-40, 30));
    // The rectangle is centred on the origin about which the item turns, so the turn leaves the
    // centre in place.
    ellipse->setTransform(QTransform().rotate(20));
    QVERIFY(near(ellipse->getCenter(), QPointF(-40, 30), 1e-6));
    // The box is that of the turned rectangle, which is larger than the tightest box round the
    // curve itself.
    QCOMPARE(ellipse->getBox(), ellipse->mapRectToScene(ellipse->rect()));
}

// --- conversions ---

void TestCTipoEllisseRecEditing::linesAndSegments()
{
    CTipoEllisseRec* e = make(30, 20, QPointF(200, 100));
    const QList<QLineFEx> lines = e->convertToLines();
    QVERIFY(lines.size() > 8);
    for (int i = 0; i < lines.size(); ++i) {
        // The index wraps round, so the last line must also end where the first begins: the
        // outline is closed.
        QVERIFY(near(lines.at(i).p2(), lines.at((i + 1) % lines.size()).p1()));
        // Relative to the centre, a point on the curve satisfies x * x / 900 + y * y / 400 = 1,
        // with 30 and 20 as radii.
        const QPointF q = lines.at(i).p1() - QPointF(200, 100);
        // On the ellipse, in the scene.
        QVERIFY(std::fabs(q.x() * q.x() / 900 + q.y() * q.y() / 400 - 1) < 2e-3);
    }
    // Counts are compared as differences, so segments or undo steps that are already there do no
    // harm.
    const int steps = m_w->undoStack->count();
    const int before = childrenOf<CTipoSegRec>(m_floor);
    e->convertToSegments(m_floor);
    QCOMPARE(childrenOf<CTipoSegRec>(m_floor) - before, lines.size());
    // Each segment is an undo step of its own, not one step for the whole conversion.
    QCOMPARE(m_w->undoStack->count() - steps, lines.size());
    // The ellipse itself stays.
    QVERIFY(m_floor->childItems().contains(e));
}

void TestCTipoEllisseRecEditing::quantityText_data()
{
    QTest::addColumn<int>("solid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<QString>("formatter");
    // For radius 10. The solids in the rows have height 100, which is where the factor 100 comes
    // from; the cone takes a third of the cylinder.
    const qreal area = M_PI * 100;
    const qreal perimeter = 2 * M_PI * 10;
    QTest::newRow("cylinder volume") << int(cilindro) << int(kVolume) << area * 100 << "volume";
    QTest::newRow("cone volume") << int(cono) << int(kVolume) << area * 100 / 3 << "volume";
    QTest::newRow("flat volume") << int(dueDim) << int(kVolume) << 0.0 << "volume";
    QTest::newRow("cylinder sides") << int(cilindro) << int(kSuperficiFianchi) << perimeter * 100 << "area";
    QTest::newRow("cylinder total") << int(cilindro) << int(kSuperficieTotale) << perimeter * 100 + area
                                    << "area";
    QTest::newRow("cone top") << int(cono) << int(kSupSuperiore) << 0.0 << "area";
    QTest::newRow("perimeter") << int(dueDim) << int(kPerimetro) << perimeter << "length";
    // The empty formatter name marks the row for which no text is to be made.
    QTest::newRow("count") << int(cilindro) << int(kNumero) << 0.0 << "";
}

void TestCTipoEllisseRecEditing::quantityText()
{
    QFETCH(int, solid);
    QFETCH(int, kind);
    QFETCH(qreal, value);
    QFETCH(QString, formatter);
    CTipoEllisseRec* e = make(10, 10, QPointF(300, 300));
    e->setTipo3D(tipoSolido(solid));
    e->setTipoDiComputazione(TipoComputazione(kind));
    const int before = childrenOf<CTipoTxtRec>(m_floor);
    e->convertAttrToText();
    // For this kind the number of texts must stay the same, and there is nothing further to
    // compare.
    if (formatter.isEmpty()) {
        QCOMPARE(childrenOf<CTipoTxtRec>(m_floor), before);
        return;
    }
    QCOMPARE(childrenOf<CTipoTxtRec>(m_floor), before + 1);
    CTipoTxtRec* text = nullptr;
    for (QGraphicsItem* child : m_floor->childItems()) {
        if (auto* t = qgraphicsitem_cast<CTipoTxtRec*>(child))
            text = t;
    }
    QVERIFY(text);
    // Number and unit come from the same formatter, chosen by the dimension of the quantity; any
    // name other than volume or area falls through to length.
    MyFormatter* f = formatter == QLatin1String("volume") ? m_w->FormatVolume()
                     : formatter == QLatin1String("area") ? m_w->FormatArea()
                                                          : m_w->FormatLunghezza();
    const QString unit = formatter == QLatin1String("volume") ? f->unitaDiMisuraStrVolume()
                         : formatter == QLatin1String("area") ? f->unitaDiMisuraStrArea()
                                                              : f->unitaDiMisuraStr();
    QCOMPARE(text->toPlainText(), f->formatReal(value) + QLatin1Char(' ') + unit);
    // Centred on the ellipse.
    const QRectF box = text->mapRectToScene(text->boundingRect());
    QVERIFY2(near(box.center(), QPointF(300, 300), 1e-6),
             qPrintable(QStringLiteral("%1 %2").arg(box.center().x()).arg(box.center().y())));
}

void TestCTipoEllisseRecEditing::flatKindLeavesThe3DView()
{
    // Without interactive 3D the view keeps the solid until it is brought
    // up to date: the document says so.
    CTipoEllisseRec* e = make(10, 10);
    // The solid is set before the flag is cleared, so that the flag reports only on
    // cambiaTipoSolido().
    e->setTipo3D(cilindro);
    m_w->gPOG.elaborazioneInterattiva3D = false;
    m_w->daAggiornare3D = false;
    e->cambiaTipoSolido(dueDim);
    QCOMPARE(e->tipo3D(), dueDim);
    QVERIFY(m_w->daAggiornare3D);
    QCOMPARE(e->toolTip(), QStringLiteral("Ellisse-cerchio"));
    m_w->gPOG.elaborazioneInterattiva3D = true;
    // Cleared again because the first half left it true; with interactive 3D on, the change must
    // not raise it.
    m_w->daAggiornare3D = false;
    e->cambiaTipoSolido(cono);
    QVERIFY(!m_w->daAggiornare3D);
    QCOMPARE(e->toolTip(), QStringLiteral("Cono"));
}

void TestCTipoEllisseRecEditing::selectionState()
{
    m_w->selezionaTutto = true;
    QList<CTipoEllisseRec*> all;
    for (int i = 0; i < 3; ++i) {
        CTipoEllisseRec* e = make(10, 10, QPointF(50 * i, 0));
        // setSelected() has no effect on an item without this flag.
        e->setFlag(QGraphicsItem::ItemIsSelectable, true);
        all.append(e);
    }
    all.at(0)->setSelected(true);
    // One selected ellipse reports its own kind; with all three selected the state becomes kMista,
    // even though they are of the same type.
    QCOMPARE(m_w->m_statoSelezione, kOvale);
    all.at(1)->setSelected(true);
    all.at(2)->setSelected(true);
    QCOMPARE(m_w->m_statoSelezione, kMista);
    // A selected ellipse is lifted above 100000 in the stacking order and must come back below it
    // once deselected.
    QVERIFY(all.at(2)->zValue() > 100000);
    for (CTipoEllisseRec* e : all)
        e->setSelected(false);
    QCOMPARE(m_w->m_statoSelezione, kNessuna);
    QVERIFY(all.at(2)->zValue() < 100000);
    // Puts back the document setting changed at the start, which init() does not reset.
    m_w->selezionaTutto = false;
}

VELTOCAD_TEST_MAIN(TestCTipoEllisseRecEditing)
#include "tst_ctipoellisserec_editing.moc"
