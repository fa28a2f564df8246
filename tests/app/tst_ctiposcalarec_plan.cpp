/*
 * Checks how a stair is painted, picked, reshaped by its grips, labelled, traced from, selected
 * and restored, by calling the item directly instead of sending pointer events. For the drawing,
 * painted() runs paint() on a recording device, and the small helpers search the recorded shapes
 * for lines between expected points. The expected points share one layout: the flight runs from
 * the right edge of the rectangle to the left, with the start landing at the right, treads of
 * equal depth, and the end landing at the left. The tread depth comes from calcPedata(), so a test
 * that alters the rectangle, the landings or the tread count calls it again before painting.
 */
#include "elements/ctiposcalarec.h"

#include <cmath>
#include <limits>

#include <QGraphicsView>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "scene/geometrysnapshot.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "recordingdevice.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// The lines drawn with the given pen style: solid for the symbol's own,
// dashed for the flight past a cut.
QList<QLineF> linesOf(const QList<DrawnShape>& shapes, Qt::PenStyle style = Qt::SolidLine)
{
    QList<QLineF> out;
    for (const DrawnShape& s : shapes) {
        if (s.kind == DrawnShape::Line && s.pen.style() == style)
            out.append(s.line);
    }
    return out;
}

// An absolute tolerance on each axis, which also works at 0, where many of the expected
// coordinates lie and a relative comparison fails.
bool near(QPointF a, QPointF b)
{
    return std::fabs(a.x() - b.x()) < 1e-6 && std::fabs(a.y() - b.y()) < 1e-6;
}

// Accepts the line in either direction, so the checks do not depend on which end is drawn first.
// Both ends must fit: a line drawn in two pieces is not found.
bool hasLine(const QList<QLineF>& lines, QPointF a, QPointF b)
{
    for (const QLineF& l : lines) {
        if ((near(l.p1(), a) && near(l.p2(), b)) || (near(l.p1(), b) && near(l.p2(), a)))
            return true;
    }
    return false;
}

// The lines across the flight at x, from the top edge down the width.
int treadLinesAt(const QList<QLineF>& lines, double x, double top, double width)
{
    // Counts instead of stopping at the first match, so a tread line drawn twice shows up. Unlike
    // hasLine(), it wants the line drawn from the top down.
    int n = 0;
    for (const QLineF& l : lines) {
        if (near(l.p1(), QPointF(x, top)) && near(l.p2(), QPointF(x, top + width)))
            ++n;
    }
    return n;
}

// Counts the full-width lines at whatever x. Once each expected x has been found, an equal total
// here means there are no others; shorter vertical lines, such as the turn on the start landing,
// do not count.
int verticalLinesAcross(const QList<QLineF>& lines, double top, double width)
{
    int n = 0;
    for (const QLineF& l : lines) {
        if (std::fabs(l.dx()) < 1e-9 && std::fabs(l.p1().y() - top) < 1e-9
            && std::fabs(l.p2().y() - (top + width)) < 1e-9)
            ++n;
    }
    return n;
}

QList<DrawnShape> painted(CTipoScalaRec* stair)
{
    // The device is declared outside the inner block, so the painter is destroyed, and painting
    // ended, before the shapes are read and while the device still exists.
    RecordingDevice device;
    {
        QPainter painter(&device);
        QStyleOptionGraphicsItem option;
        stair->paint(&painter, &option, nullptr);
    }
    return device.engine.shapes;
}

} // namespace

// The tests share one window through the fixture. The view's scale is part of their input, since
// both the picking band and the size of the labels depend on it.
class TestCTipoScalaRecPlan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void symbol_data();
    void symbol();
    void noTreadDepthDrawsNoTreadsNorFrame();
    void handMadeTreadCountStaysDrawable();
    void startLanding_data();
    void startLanding();
    void hitShapeIsTheFlight();
    void gripPositions();
    void gripDrag_data();
    void gripDrag();
    void gripDragFollowsThePointerGrip();
    void labels();
    void labelScale_data();
    void labelScale();
    void tracing_data();
    void tracing();
    void selectionInsideObjectIsRefused();
    void selectionLiftsAndLowers();
    void snapshotGivesTheFlightBack();

private:
    CTipoScalaRec* stair(const QRectF& r);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoScalaRecPlan::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    // hitShapeIsTheFlight and labelScale zoom the view; without this the next test would start at
    // their scale and its pixel distances would be off.
    w->view()->setTransform(QTransform());
    w->gPOG.tracciamentoOrtogonale = true;
    w->gPOG.tracciamentoParallelo = true;
    // The selection filter lets every kind through.
    w->selezionaTutto = true;
}

void TestCTipoScalaRecPlan::cleanup()
{
    m_fixture.window()->selezionaTutto = false;
    m_fixture.end();
}

// The stair is not selectable yet, so a test that selects it sets the flag itself. calcPedata()
// comes after setRect() because it works from the rectangle.
CTipoScalaRec* TestCTipoScalaRecPlan::stair(const QRectF& r)
{
    auto* s = new CTipoScalaRec(m_floor, m_fixture.window());
    s->setRect(r);
    s->calcPedata();
    return s;
}

// A flight showing k treads has k + 1 tread lines, the first at x 0. The walking line ends half a
// tread past the last one: with 9 lines at -8.5 * 28 = -238, with 7 at -6.5 * 28 = -182. Without a
// winder the head sits there, its strokes reaching back 20 in x and 20 to either side.
void TestCTipoScalaRecPlan::symbol_data()
{
    QTest::addColumn<int>("treads");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("winder");
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("treadLines");
    // The arrow head: its tip and where its two strokes end (no tip: none).
    QTest::addColumn<QPointF>("tip");
    QTest::addColumn<QPointF>("stroke1");
    QTest::addColumn<QPointF>("stroke2");
    // The default stair: 8 treads of 28 in (-324, -100, 324, 100), end
    // landing 100; the flight starts at x 0, the middle line is y -50.
    QTest::newRow("whole flight") << 8 << 8 << 0 << true << false << 9 << QPointF(-238, -50)
                                  << QPointF(-218, -30) << QPointF(-218, -70);
    QTest::newRow("cut flight, k = N - 2")
        << 8 << 6 << 0 << true << true << 7 << QPointF(-182, -50) << QPointF(-162, -30) << QPointF(-162, -70);
    // With a winder the head moves to the middle of the end landing, between x -224 and -324,
    // hence -274. It lies on the bottom edge, y 0, and points down, as y grows downwards in the
    // scene.
    QTest::newRow("end winder 1: bottom edge")
        << 8 << 8 << 1 << true << false << 9 << QPointF(-274, 0) << QPointF(-254, -20) << QPointF(-294, -20);
    QTest::newRow("end winder 2: top edge") << 8 << 8 << 2 << true << false << 9 << QPointF(-274, -100)
                                            << QPointF(-254, -80) << QPointF(-294, -80);
    // The end landing lies past the cut, so neither the winder nor its head is drawn. A null tip
    // tells the test to look for no head.
    QTest::newRow("cut flight with winder: no head")
        << 8 << 3 << 1 << true << true << 4 << QPointF() << QPointF() << QPointF();
    QTest::newRow("no arrow") << 8 << 8 << 0 << false << false << 9 << QPointF() << QPointF() << QPointF();
}

void TestCTipoScalaRecPlan::symbol()
{
    QFETCH(int, treads);
    QFETCH(int, shown);
    QFETCH(int, winder);
    QFETCH(bool, arrow);
    QFETCH(bool, cut);
    QFETCH(int, treadLines);
    QFETCH(QPointF, tip);
    QFETCH(QPointF, stroke1);
    QFETCH(QPointF, stroke2);
    CTipoScalaRec* s = stair(QRectF(-324, -100, 324, 100));
    s->numPedate = treads;
    s->pedateVis = shown;
    s->ventaglio = winder;
    s->frecciaVisibile = arrow;
    // Needed again after the tread count was set: (324 - 100) / 8 = 28, the step on which the
    // coordinates below are built.
    s->calcPedata();
    QCOMPARE(s->pedata, 28.0);
    const QList<DrawnShape> shapes = painted(s);
    const QList<QLineF> lines = linesOf(shapes);

    bool polygon = false, rect = false;
    for (const DrawnShape& d : shapes) {
        // Five corners mark the outline of a cut flight; the dashed remainder checked further down
        // has only four.
        if (d.kind == DrawnShape::Polygon && d.polygon.size() == 5) {
            polygon = true;
            // The slanted cut: bottom at the k-th tread line, top one tread on.
            QVERIFY(near(d.polygon.at(2), QPointF(-shown * 28.0, 0)));
            // With 6 treads shown the cut runs from (-168, 0) up to (-196, -100), one tread
            // further on.
            QVERIFY(near(d.polygon.at(3), QPointF(-(shown + 1) * 28.0, -100)));
        }
        if (d.kind == DrawnShape::Rect && d.rect == s->rect())
            rect = true;
    }
    // The outline is one or the other: the plain rectangle for a whole flight, the five-cornered
    // polygon for a cut one.
    QCOMPARE(polygon, cut);
    QCOMPARE(rect, !cut);
    for (int i = 0; i < treadLines; ++i)
        QCOMPARE(treadLinesAt(lines, -i * 28.0, -100, 100), 1);
    // Together with the loop above this rules out tread lines at other places.
    QCOMPARE(verticalLinesAcross(lines, -100, 100), treadLines);
    // Past the cut the rest of the flight is dashed, out to the rectangle's
    // far end: its treads and the outline from the cut round that end.
    const QList<QLineF> dashed = linesOf(shapes, Qt::DashLine);
    // With 6 of 8 treads shown, two dashed lines remain, at -196 and -224. The line at -196 is
    // where the top of the cut lies.
    QCOMPARE(verticalLinesAcross(dashed, -100, 100), cut ? treads - shown : 0);
    for (int i = shown + 1; cut && i <= treads; ++i)
        QCOMPARE(treadLinesAt(dashed, -i * 28.0, -100, 100), 1);
    // The comparison below goes point by point, so the corners must be listed in the order they
    // are drawn: from the top of the cut round the far end to its foot.
    const QPolygonF rest({QPointF(-(shown + 1) * 28.0, -100), QPointF(-324, -100), QPointF(-324, 0),
                          QPointF(-shown * 28.0, 0)});
    bool restDrawn = false;
    for (const DrawnShape& d : shapes)
        restDrawn = restDrawn
                    || (d.kind == DrawnShape::Polygon && d.pen.style() == Qt::DashLine && d.polygon == rest);
    QCOMPARE(restDrawn, cut);

    // The middle of the width is y -50; the line starts where the flight does and is drawn for cut
    // flights and winders alike, as long as the arrow is on.
    const bool walking = hasLine(lines, QPointF(0, -50), QPointF(-(treadLines - 0.5) * 28, -50));
    QCOMPARE(walking, arrow);
    const QPointF end(-(treadLines - 0.5) * 28, -50);
    if (!tip.isNull()) {
        QVERIFY(hasLine(lines, tip, stroke1));
        QVERIFY(hasLine(lines, tip, stroke2));
    }
    // With a winder no head is drawn at the end of the walking line.
    QCOMPARE(hasLine(lines, end, end + QPointF(20, 20)), arrow && winder == 0);
    QCOMPARE(hasLine(lines, end, end + QPointF(20, -20)), arrow && winder == 0);
    // A winder is one diagonal across the end landing, from its corner at the last tread line to
    // the opposite far corner; the two kinds mirror each other.
    if (winder == 1 && !cut)
        QVERIFY(hasLine(lines, QPointF(-224, 0), QPointF(-324, -100)));
    if (winder == 2 && !cut)
        QVERIFY(hasLine(lines, QPointF(-224, -100), QPointF(-324, 0)));
    if (cut || winder == 0) {
        QVERIFY(!hasLine(lines, QPointF(-224, 0), QPointF(-324, -100)));
        QVERIFY(!hasLine(lines, QPointF(-224, -100), QPointF(-324, 0)));
    }
    // The item's own pen stays.
    QCOMPARE(s->pen(), CTipoScalaRec(nullptr, m_fixture.window()).pen());
}

void TestCTipoScalaRecPlan::noTreadDepthDrawsNoTreadsNorFrame()
{
    // The end landing alone takes 100 of the 80 available, so nothing is left for treads and the
    // depth becomes 0 instead of -5.
    CTipoScalaRec* s = stair(QRectF(0, 0, 80, 100));
    s->numPedate = 4;
    s->pedateVis = 4;
    // Marks the stair as shown in print only, which adds a dashed frame once the stair has treads.
    s->setVisibileSoloInStampa(true);
    s->calcPedata();
    QCOMPARE(s->pedata, 0.0);
    const QList<DrawnShape> shapes = painted(s);
    QVERIFY(linesOf(shapes).isEmpty());
    for (const DrawnShape& d : shapes)
        QVERIFY(d.pen.style() != Qt::DashLine);

    // Now (180 - 100) / 4 = 20, and with a real depth the dashed frame appears.
    s->setRect(QRectF(0, 0, 180, 100));
    s->calcPedata();
    QCOMPARE(s->pedata, 20.0);
    bool frame = false;
    for (const DrawnShape& d : painted(s))
        frame = frame || (d.kind == DrawnShape::Rect && d.pen.style() == Qt::DashLine);
    QVERIFY(frame);
}

void TestCTipoScalaRecPlan::handMadeTreadCountStaysDrawable()
{
    // More treads than the page allows come only from a hand-made record:
    // the symbol stops at a thousand tread lines instead of stalling.
    CTipoScalaRec* s = stair(QRectF(0, 0, 1e6, 100));
    s->numPedate = std::numeric_limits<int>::max();
    s->pedateVis = std::numeric_limits<int>::max();
    s->calcPedata();
    // The depth is tiny, about 0.0005, but not 0, so the case above does not apply and the limit
    // on the number of lines is what stops the drawing.
    QVERIFY(s->pedata > 0);
    QCOMPARE(verticalLinesAcross(linesOf(painted(s)), 0, 100), 1001);
}

// The landing's middle is x 370. The turn goes from there to the edge: the top one for winder 1,
// the bottom one for winder 2, with the diagonal mirrored in the same way.
void TestCTipoScalaRecPlan::startLanding_data()
{
    QTest::addColumn<int>("winder");
    QTest::addColumn<QLineF>("diagonal");
    QTest::addColumn<QLineF>("turn");
    // (0, 0, 400, 100), start landing 60 (x 340 to 400), end landing 100.
    QTest::newRow("winder 1") << 1 << QLineF(340, 0, 400, 100) << QLineF(370, 0, 370, 50);
    QTest::newRow("winder 2") << 2 << QLineF(340, 100, 400, 0) << QLineF(370, 100, 370, 50);
    QTest::newRow("none") << 0 << QLineF() << QLineF();
}

void TestCTipoScalaRecPlan::startLanding()
{
    QFETCH(int, winder);
    QFETCH(QLineF, diagonal);
    QFETCH(QLineF, turn);
    CTipoScalaRec* s = stair(QRectF(0, 0, 400, 100));
    s->pianerottoloIniziale = 60;
    s->ventaglioIniziale = winder;
    s->numPedate = 6;
    s->pedateVis = 6;
    // Both landings are taken off: (400 - 60 - 100) / 6 = 40.
    s->calcPedata();
    QCOMPARE(s->pedata, 40.0);
    const QList<QLineF> lines = linesOf(painted(s));
    // The first tread line is where the start landing ends.
    QCOMPARE(treadLinesAt(lines, 340, 0, 100), 1);
    // Seven lines for six treads, from x 340 to x 100 in steps of 40.
    QCOMPARE(verticalLinesAcross(lines, 0, 100), 7);
    // Without a winder there is neither the turn nor the walk across the landing, and the row's
    // lines are null, so the checks after this block would have nothing to look for.
    if (winder == 0) {
        QVERIFY(!hasLine(lines, QPointF(340, 0), QPointF(370, 50)));
        QVERIFY(!hasLine(lines, QPointF(340, 50), QPointF(370, 50)));
        return;
    }
    // The walking line goes on from the first tread line to the middle of the landing at (370, 50)
    // and turns there towards the edge.
    QVERIFY(hasLine(lines, diagonal.p1(), diagonal.p2()));
    QVERIFY(hasLine(lines, QPointF(340, 50), QPointF(370, 50)));
    QVERIFY(hasLine(lines, turn.p1(), turn.p2()));
}

void TestCTipoScalaRecPlan::hitShapeIsTheFlight()
{
    MainWindow* w = m_fixture.window();
    CTipoScalaRec* s = stair(QRectF(0, 0, 400, 100));
    QVERIFY(s->containsPoint(QPointF(0, 50)));
    QVERIFY(s->containsPoint(QPointF(200, 4)));
    // The whole flight picks the stair, its treads and walking line too.
    QVERIFY(s->containsPoint(QPointF(200, 50)));
    QVERIFY(s->containsPoint(QPointF(200, 8)));
    // Outside, a band of ten screen pixels: at twice the zoom, 2.5 cm out.
    QVERIFY(s->containsPoint(QPointF(200, -4)));
    // At scale 1 half of the ten pixels lies outside the edge, so 4 out is a hit and 6 out is not.
    QVERIFY(!s->containsPoint(QPointF(200, -6)));
    w->view()->setTransform(QTransform::fromScale(2, 2));
    QVERIFY(s->containsPoint(QPointF(200, -2)));
    QVERIFY(!s->containsPoint(QPointF(200, -3)));
    QVERIFY(s->containsPoint(QPointF(402, 50)));
    QVERIFY(!s->containsPoint(QPointF(403, 50)));
    // In this mode the outer band is gone: the inside still picks the stair, while a point 2 out,
    // a hit just before, no longer does.
    w->selezioneSenzaClick = true;
    QVERIFY(s->containsPoint(QPointF(200, 50)));
    QVERIFY(!s->containsPoint(QPointF(200, -2)));
    w->selezioneSenzaClick = false;
}

void TestCTipoScalaRecPlan::gripPositions()
{
    CTipoScalaRec* s = stair(QRectF(-300, -100, 300, 100));
    s->addHandles();
    s->addHandles(); // again: the old grips go, nine stay
    // Ordered by grip index: 0 is the centre, 1 to 4 the left, right, top and bottom edges, 5 to 8
    // the corners from the top left clockwise. updateCustomItem() goes by the same numbers.
    const QPointF expected[] = {{-150, -50},  {-300, -50}, {0, -50}, {-150, -100}, {-150, 0},
                                {-300, -100}, {0, -100},   {0, 0},   {-300, 0}};
    int found = 0;
    for (QGraphicsItem* child : s->childItems()) {
        auto* grip = qgraphicsitem_cast<RectHandle*>(child);
        // Counts only visible grips that belong to this stair.
        if (!grip || !grip->isVisible() || grip->parentItem() != s)
            continue;
        ++found;
        // Checked first, because the index is used as a subscript into the nine expected points on
        // the next line.
        QVERIFY(grip->index() >= 0 && grip->index() <= 8);
        QCOMPARE(grip->pos(), expected[grip->index()]);
        QCOMPARE(grip->zValue(), 10000.0);
        QVERIFY(!grip->canMove());
        if (grip->index() == 0)
            QCOMPARE(grip->pen().color(), QColor(Qt::darkRed));
    }
    QCOMPARE(found, 9);
    s->setRect(QRectF(0, 0, 200, 60));
    // Brings the existing grips to the new rectangle; grip 7, the bottom right corner, must then
    // stand at (200, 60).
    s->updateHandles();
    for (QGraphicsItem* child : s->childItems()) {
        if (auto* grip = qgraphicsitem_cast<RectHandle*>(child); grip && grip->index() == 7)
            QCOMPARE(grip->pos(), QPointF(200, 60));
    }
}

// The expected rectangles are given as x, y, width and height. An edge grip takes one coordinate
// of the target and ignores the other, a corner takes both, and the opposite side stays where it
// was.
void TestCTipoScalaRecPlan::gripDrag_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("selected");
    // From (-324, -100, 324, 100): 8 treads, end landing 100.
    QTest::newRow("left edge") << 1 << QPointF(-404, -50) << QRectF(-404, -100, 404, 100) << true;
    // The right edge lands at -500, left of the fixed edge at -324. The rectangle is normalized to
    // start at -500 with a width of 176, never a negative one.
    QTest::newRow("right edge past the left flips")
        << 2 << QPointF(-500, -50) << QRectF(-500, -100, 176, 100) << true;
    QTest::newRow("top edge") << 3 << QPointF(-150, -140) << QRectF(-324, -140, 324, 140) << true;
    QTest::newRow("bottom edge") << 4 << QPointF(-150, 20) << QRectF(-324, -100, 324, 120) << true;
    QTest::newRow("top-left corner") << 5 << QPointF(-424, -90) << QRectF(-424, -90, 424, 90) << true;
    // The left edge stays at -324 and the bottom at 0, so the corner at (76, -120) gives 76 + 324
    // = 400 by 120.
    QTest::newRow("top-right corner") << 6 << QPointF(76, -120) << QRectF(-324, -120, 400, 120) << true;
    QTest::newRow("bottom-right corner") << 7 << QPointF(76, 10) << QRectF(-324, -100, 400, 110) << true;
    QTest::newRow("bottom-left corner") << 8 << QPointF(-400, 10) << QRectF(-400, -100, 400, 110) << true;
    // The centre grip does not reshape: the rectangle stays and the stair loses its selection.
    // Index 9, past the last grip, is treated the same way.
    QTest::newRow("centre deselects") << 0 << QPointF(50, 50) << QRectF(-324, -100, 324, 100) << false;
    QTest::newRow("unknown grip deselects") << 9 << QPointF(50, 50) << QRectF(-324, -100, 324, 100) << false;
}

void TestCTipoScalaRecPlan::gripDrag()
{
    QFETCH(int, index);
    QFETCH(QPointF, to);
    QFETCH(QRectF, rect);
    QFETCH(bool, selected);
    CTipoScalaRec* s = stair(QRectF(-324, -100, 324, 100));
    s->setFlag(QGraphicsItem::ItemIsSelectable);
    s->setSelected(true);
    // Makes sure that the selection was really there; otherwise the rows that expect a deselected
    // stair would pass for nothing.
    QVERIFY(s->isSelected());
    // Made before the drag, so that the loop below can see them updated by it.
    s->addLabels();
    s->updateCustomItem(index, to);
    QCOMPARE(s->rect(), rect);
    QCOMPARE(s->isSelected(), selected);
    QCOMPARE(s->numPedate, 8);
    QCOMPARE(s->largScal, rect.height());
    // The tread count stays at 8 and the depth gives way. For the top left corner that is (424 -
    // 100) / 8 = 40.5, for the flipped rectangle (176 - 100) / 8 = 9.5.
    const double b = rect.width() - 100;
    QCOMPARE(s->pedata, b < 0 ? 0.0 : b / 8);
    // The labels follow the new rectangle.
    for (QGraphicsItem* child : s->childItems()) {
        if (auto* label = qgraphicsitem_cast<LabelGraphics*>(child); label && label->index() == 1)
            QCOMPARE(label->toPlainText(), m_fixture.window()->FormatLunghezza()->formatReal(rect.width()));
    }
    s->setSelected(false);
}

void TestCTipoScalaRecPlan::gripDragFollowsThePointerGrip()
{
    // A grip not under the pointer takes the position as it comes, mapped
    // into the stair's coordinates.
    CTipoScalaRec* s = stair(QRectF(-324, -100, 324, 100));
    // Set apart from the origin so that scene and stair coordinates differ: the scene point (1076,
    // 450) is (76, -50) in the stair.
    s->setPos(1000, 500);
    s->addHandles();
    RectHandle* right = nullptr;
    for (QGraphicsItem* child : s->childItems()) {
        if (auto* grip = qgraphicsitem_cast<RectHandle*>(child); grip && grip->index() == 2)
            right = grip;
    }
    QVERIFY(right);
    // The right edge moves from x 0 to 76, which makes the width 324 + 76 = 400 and the tread
    // depth (400 - 100) / 8.
    s->handlePositionChange(QPointF(1000, 450), QPointF(1076, 450), right);
    QCOMPARE(s->rect(), QRectF(-324, -100, 400, 100));
    QCOMPARE(s->pedata, 300.0 / 8);
    // Qt reports position changes to itemChange() only while this flag is set, so a grip left
    // without it would no longer reshape the stair when moved.
    QVERIFY(right->flags() & QGraphicsItem::ItemSendsGeometryChanges);
}

void TestCTipoScalaRecPlan::labels()
{
    MainWindow* w = m_fixture.window();
    CTipoScalaRec* s = stair(QRectF(-324, -100, 324, 100));
    s->scalaQuota = 15;
    s->dislivello = 162;
    s->addLabels();
    s->addLabels(); // again: three labels, not six
    QList<LabelGraphics*> labels;
    for (QGraphicsItem* child : s->childItems()) {
        if (auto* label = qgraphicsitem_cast<LabelGraphics*>(child); label && label->parentItem() == s)
            labels.append(label);
    }
    // Index 0 holds the summary, 1 the length along the top edge and 2 the width along the left
    // edge.
    QCOMPARE(labels.size(), 3);
    MyFormatter* f = w->FormatLunghezza();
    for (LabelGraphics* label : labels) {
        QVERIFY(!(label->flags() & QGraphicsItem::ItemIsSelectable));
        QCOMPARE(label->myDocument(), w);
        switch (label->index()) {
        case 0:
            // The perimeter is 2 * (324 + 100) = 848.
            QCOMPARE(label->toPlainText(), QStringLiteral("Perimetro: ") + f->formatReal(848)
                                               + QStringLiteral("\nQuota     : ") + f->formatReal(15)
                                               + QStringLiteral("\nDislivello: ") + f->formatReal(162));
            QCOMPARE(label->pos(), QPointF(0, -100));
            break;
        case 1: {
            QCOMPARE(label->toPlainText(), f->formatReal(324));
            // Centred on the top edge, above it.
            const QRectF box = label->boundingRect();
            // The foot is the middle of the text's lower edge, mapped through the label's own
            // transform, so the check holds for a turned label too.
            const QPointF foot = label->mapToParent(QPointF(box.width() / 2, box.height()));
            QVERIFY(near(foot, QPointF(-162, -100)));
            break;
        }
        case 2: {
            QCOMPARE(label->toPlainText(), f->formatReal(100));
            const QRectF box = label->boundingRect();
            const QPointF foot = label->mapToParent(QPointF(box.width() / 2, box.height()));
            QVERIFY(near(foot, QPointF(-324, -50)));
            // Reading upwards along the left edge, outside the stair.
            QVERIFY(label->mapToParent(QPointF(box.width() / 2, 0)).x() < -324);
            break;
        }
        default: QFAIL("unexpected label index");
        }
    }
    QCOMPARE(s->perimetro(), 848.0);
    QCOMPARE(s->area(), 32400.0);
}

// The label undoes both the zoom of the view and the scale of the stair, so its scale is 1 / (zoom
// * own): 1 / (2 * 2) = 0.25 for both. The text thus keeps its size on the screen.
void TestCTipoScalaRecPlan::labelScale_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("own");
    QTest::addColumn<double>("scale");
    QTest::newRow("plain") << 1.0 << 1.0 << 1.0;
    QTest::newRow("twice the zoom") << 2.0 << 1.0 << 0.5;
    QTest::newRow("stair scaled by 2") << 1.0 << 2.0 << 0.5;
    QTest::newRow("both") << 2.0 << 2.0 << 0.25;
}

void TestCTipoScalaRecPlan::labelScale()
{
    QFETCH(double, zoom);
    QFETCH(double, own);
    QFETCH(double, scale);
    m_fixture.window()->view()->setTransform(QTransform::fromScale(zoom, zoom));
    CTipoScalaRec* s = stair(QRectF(-324, -100, 324, 100));
    // Set before addLabels(), as the labels take their scale from it. The turn by 30 shows that
    // only the scale part of the transform counts.
    s->setTransform(QTransform().rotate(30).scale(own, own));
    s->addLabels();
    for (QGraphicsItem* child : s->childItems()) {
        auto* label = qgraphicsitem_cast<LabelGraphics*>(child);
        if (!label)
            continue;
        // The length of the first row of the matrix is the scale whatever the turn: for 0.5 turned
        // by 30 it is the root of 0.433² + 0.25², again 0.5.
        const QTransform t = label->transform();
        QVERIFY(std::fabs(std::sqrt(t.m11() * t.m11() + t.m12() * t.m12()) - scale) < 1e-9);
    }
}

// A point near a direction is put onto it at its own distance from the start, not dropped straight
// down. From (1200, 0) to (1300, -2) that is the root of 100² + 2², 100.02, hence x 1300.02 on the
// edge.
void TestCTipoScalaRecPlan::tracing_data()
{
    QTest::addColumn<bool>("orthogonal");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("result");
    // The stair (0, 0, 400, 100) at (1000, 0): its top edge runs from
    // (1000, 0) to (1400, 0) in the scene.
    QTest::newRow("both off") << false << false << QPointF(1200, 0) << QPointF(1300, -2) << false << 0
                              << QPointF(1300, -2);
    QTest::newRow("start far from the edges")
        << true << true << QPointF(1200, 30) << QPointF(1300, 28) << false << 0 << QPointF(1300, 28);
    QTest::newRow("parallel, above the edge") << false << true << QPointF(1200, 0) << QPointF(1300, -2)
                                              << true << int(kAsseTrac) << QPointF(1300.02, 0);
    QTest::newRow("parallel, below the edge") << false << true << QPointF(1200, 0) << QPointF(1300, 2) << true
                                              << int(kAsseTrac) << QPointF(1300.02, 0);
    // The same distance counted to the other side of the start: 1200 - 100.02.
    QTest::newRow("parallel, backwards") << false << true << QPointF(1200, 0) << QPointF(1100, 2) << true
                                         << int(kAsseTrac) << QPointF(1099.98, 0);
    // Along the perpendicular through the start: the root of 2² + 80² is 80.025, so the point
    // moves to x 1200 and y -80.025.
    QTest::newRow("orthogonal, outside") << true << false << QPointF(1200, 0) << QPointF(1202, -80) << true
                                         << int(kOrthogonal) << QPointF(1200, -80.025);
    QTest::newRow("orthogonal, inside") << true << false << QPointF(1200, 0) << QPointF(1198, 60) << true
                                        << int(kOrthogonal) << QPointF(1200, 60.033);
    // The point is 60 from the edge's line and 100 from the perpendicular, far from both, so no
    // direction is taken.
    QTest::newRow("neither near") << true << true << QPointF(1200, 0) << QPointF(1300, -60) << false << 0
                                  << QPointF(1300, -60);
}

void TestCTipoScalaRecPlan::tracing()
{
    QFETCH(bool, orthogonal);
    QFETCH(bool, parallel);
    QFETCH(QPointF, start);
    QFETCH(QPointF, point);
    QFETCH(bool, found);
    QFETCH(int, kind);
    QFETCH(QPointF, result);
    MainWindow* w = m_fixture.window();
    w->gPOG.tracciamentoOrtogonale = orthogonal;
    w->gPOG.tracciamentoParallelo = parallel;
    CTipoScalaRec* s = stair(QRectF(0, 0, 400, 100));
    s->setPos(1000, 0);
    TipoSelezione sel = kNulla;
    // A copy, because the call may move the point it is given, and the original is needed to check
    // that a miss leaves it alone.
    QPointF p = point;
    QCOMPARE(s->findFromSnap(sel, start, p, 5), found);
    if (!found) {
        QCOMPARE(p, point);
        QCOMPARE(int(sel), int(kNulla));
        return;
    }
    QCOMPARE(int(sel), kind);
    // Wide enough for the expected values, which are rounded to three decimals.
    QVERIFY2(std::fabs(p.x() - result.x()) < 0.01 && std::fabs(p.y() - result.y()) < 0.01,
             qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
}

void TestCTipoScalaRecPlan::selectionInsideObjectIsRefused()
{
    MainWindow* w = m_fixture.window();
    auto* object = new CTipoObjRec(m_floor, w);
    // The parent is the object and not the floor. The selectable flag is set and the filter open,
    // so the refusal can only come from that parent.
    auto* s = new CTipoScalaRec(object, w);
    s->setRect(QRectF(0, 0, 300, 100));
    s->setFlag(QGraphicsItem::ItemIsSelectable);
    s->setSelected(true);
    QVERIFY(!s->isSelected());
    QVERIFY(!w->m_list_currentSelection.contains(s));
}

// Item and window must change together: the z value is lifted by 1e6, the window's state becomes
// kStair and the list gains the stair; deselecting takes the three back.
void TestCTipoScalaRecPlan::selectionLiftsAndLowers()
{
    MainWindow* w = m_fixture.window();
    CTipoScalaRec* s = stair(QRectF(0, 0, 300, 100));
    s->setFlag(QGraphicsItem::ItemIsSelectable);
    s->setZValue(12.5);
    s->setSelected(true);
    QVERIFY(s->isSelected());
    QCOMPARE(s->zValue(), 12.5 + 1e6);
    QCOMPARE(w->m_statoSelezione, kStair);
    QVERIFY(w->m_list_currentSelection.contains(s));
    s->setSelected(false);
    QCOMPARE(s->zValue(), 12.5);
    QCOMPARE(w->m_statoSelezione, kNessuna);
    QVERIFY(!w->m_list_currentSelection.contains(s));

    // In the zoom window no selection is taken, but a deselection still
    // lowers the stair and leaves the list.
    s->setSelected(true);
    auto* scene = qobject_cast<Scene*>(s->scene());
    QVERIFY(scene);
    // The stair is selected before the mode changes, since zooming would refuse it, and the mode
    // is kept so that it can be put back at the end.
    const Mode mode = scene->sceneMode;
    scene->sceneMode = kZoomWindow;
    s->setSelected(false);
    QVERIFY(!s->isSelected());
    QCOMPARE(s->zValue(), 12.5);
    QVERIFY(!w->m_list_currentSelection.contains(s));
    // The other half of the rule: in this mode a new selection is turned down.
    s->setSelected(true);
    QVERIFY(!s->isSelected());
    scene->sceneMode = mode;
}

void TestCTipoScalaRecPlan::snapshotGivesTheFlightBack()
{
    // What a transform changes of a stair, put back exactly by its record
    // of the geometry.
    CTipoScalaRec* s = stair(QRectF(-324, -100, 324, 100));
    s->pianerottoloIniziale = 30;
    s->scalaQuota = 12;
    s->alzata = 17;
    s->dislivello = 170;
    // Gives (324 - 100 - 30) / 8 = 24.25, the depth expected again after the restore.
    s->calcPedata();
    s->setPos(50, 60);
    s->setRotation(20);
    // Must be taken here, after the values to keep are set and before they are changed.
    const GeometrySnapshot snapshot(s);
    s->setRect(QRectF(-648, -200, 648, 200));
    // Sizes, landings, level and riser are all doubled, as a scaling by 2 would do, and the
    // position and turn are replaced, so each of them has something to be restored from.
    s->pianerottolo = 200;
    s->pianerottoloIniziale = 60;
    s->scalaQuota = 24;
    s->alzata = 34;
    s->dislivello = 340;
    s->calcPedata();
    s->setPos(0, 0);
    s->setRotation(-70);
    snapshot.restore();
    QCOMPARE(s->rect(), QRectF(-324, -100, 324, 100));
    QCOMPARE(s->pianerottolo, 100.0);
    QCOMPARE(s->pianerottoloIniziale, 30.0);
    // The depth and the width are derived values, yet they come back without another call to
    // calcPedata().
    QCOMPARE(s->pedata, 194.0 / 8);
    QCOMPARE(s->largScal, 100.0);
    QCOMPARE(s->scalaQuota, 12.0);
    QCOMPARE(s->alzata, 17.0);
    QCOMPARE(s->dislivello, 170.0);
    QCOMPARE(s->pos(), QPointF(50, 60));
    QCOMPARE(s->rotation(), 20.0);
}

VELTOCAD_TEST_MAIN(TestCTipoScalaRecPlan)
#include "tst_ctiposcalarec_plan.moc"
