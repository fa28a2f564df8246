/*
 * Checks a wall's outline, bounds, hit areas, heights, rotation, grips and stream record against
 * coordinates worked out by hand. One main window with a four-entry pen table serves the whole
 * run, while every test gets its own floor, and the view and file version are reset before it.
 * Walls mostly come from makeWall, are then changed through their setters and are compared in
 * scene coordinates within a small tolerance. The record tests write a wall to bytes, alter those
 * bytes where an unusual record is wanted, and read them into a second wall on the same floor.
 */
#include "elements/manigliedipinte.h"
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QBuffer>
#include <QGraphicsView>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/recthandle.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

// Compares each coordinate on its own, so the tolerance is a square around the point and not a
// circle. The test is strict: a tolerance of 0 would reject even equal points, and a NaN never
// passes.
bool near(QPointF a, QPointF b, qreal tol = 1e-9)
{
    return std::fabs(a.x() - b.x()) < tol && std::fabs(a.y() - b.y()) < tol;
}

// Direction counts: the same segment with its ends swapped does not match, which is how the tests
// notice an outline that runs the wrong way round.
bool nearLine(const QLineF& a, const QLineF& b, qreal tol = 1e-9)
{
    return near(a.p1(), b.p1(), tol) && near(a.p2(), b.p2(), tol);
}

// Writes the wall with its own stream operator, without the wrapping that
// CSerialize::serializeGraphics is used for further down. Whoever reads the bytes must set the
// same _DataStream_ version, or the Qt types in them may be decoded differently.
QByteArray writeRecord(CTipoMurRec& wall)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << wall;
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(QPolygonF)

class TestCTipoMurRec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaults();
    void outlineByMode_data();
    void outlineByMode();
    void refreshOneEnd_data();
    void refreshOneEnd();
    void drawPolygon_data();
    void drawPolygon();
    void drawWallBand();
    void shapeAndPicking_data();
    void shapeAndPicking();
    void boundsUnion_data();
    void boundsUnion();
    void boundsDoNotFollowZoom();
    void boundsAnnounceTheirChange();
    void hitTests_data();
    void hitTests();
    void pointsAlongTheWall_data();
    void pointsAlongTheWall();
    void endOffsets();
    void endSettersCross();
    void heightsClassify_data();
    void heightsClassify();
    void heightChangeKeepsTheColour();
    void thicknessIndexOutsideTable();
    void rotationBakesTheTransform();
    void adjustPosRebases();
    void copyCarriesHooks();
    void recordRoundTrip();
    void recordOpacityBySeries_data();
    void recordOpacityBySeries();
    void recordWithOpeningsIsRefused();
    void recordPenIndexFromWidth();
    void recordJoinsTheItemTable();
    void gripsStandAtTheirPlaces();

private:
    // half is half the thickness: the usual 15 makes a wall 30 across.
    CTipoMurRec* makeWall(QLineF sceneAxis, double half = 15, short mode = CTipoMurRec::kCentrato);

    MainWindow* m_w = nullptr;
    // Replaced in init() and removed in cleanup(), so no wall may be kept from one test to the
    // next.
    CTipoLucRec* m_floor = nullptr;
};

// Replaces the window's pen table with four entries of 1, 2, 3 and 4 pixels, so index i stands for
// i + 1 pixels and the valid indices are 0 to 3. The thickness tests count on exactly this table.
void TestCTipoMurRec::initTestCase()
{
    m_w = new MainWindow;
    // qDeleteAll frees the entries but leaves their pointers in the list, so the list has to be
    // emptied before anything reads it again.
    qDeleteAll(m_w->m_listSpessorePenne);
    m_w->m_listSpessorePenne.clear();
    for (int i = 0; i < 4; ++i) {
        auto* t = new CSpessoreLinee(m_w);
        t->setSpesorePixel(i + 1);
        m_w->m_listSpessorePenne.append(t);
    }
}

// Undoes what a test may leave on the shared window. boundsDoNotFollowZoom scales the view by 8,
// while shapeAndPicking needs one pixel to be one unit; recordOpacityBySeries leaves an old series
// behind, which would change how later records are read.
void TestCTipoMurRec::init()
{
    m_floor = addActiveTestFloor(m_w);
    m_w->gPOG = tipoPOG();
    m_w->gPOE = tipoPOE();
    m_w->view()->resetTransform();
    m_w->setFileVersion(serieDocumento);
}

void TestCTipoMurRec::cleanup()
{
    // Clears the selection while the walls still exist, before their floor is taken away.
    m_w->scene()->clearSelection();
    removeTestFloor(m_w, m_floor);
}

CTipoMurRec* TestCTipoMurRec::makeWall(QLineF sceneAxis, double half, short mode)
{
    return addTestWall(m_floor, m_w, sceneAxis, half, mode);
}

void TestCTipoMurRec::defaults()
{
    CTipoMurRec wall(nullptr, m_w);
    // QGraphicsItem::UserType is 65536, so this is the user type 24.
    QCOMPARE(wall.type(), 65560);
    QCOMPARE(wall.spessP(0), 15.0);
    QCOMPARE(wall.spessP(1), 15.0);
    QCOMPARE(wall.altezP(1), 290.0);
    QCOMPARE(wall.quotaP(0), 0.0);
    QCOMPARE(wall.getEpsAgg(1), 35.0);
    QCOMPARE(wall.distMaxInters(0), 60.0);
    QVERIFY(wall.getAlto());
    QVERIFY(wall.getVis_Front() && wall.getVis_Back() && wall.getVis_Right() && wall.getVis_Left());
    QVERIFY(wall.getVis_up() && wall.getVis_down());
    QCOMPARE(wall.classeIFC(), QStringLiteral("IfcWallStandardCase"));
    QCOMPARE(wall.toolTip(), QStringLiteral("Muro"));
    QVERIFY(wall.pen().isCosmetic());
    QCOMPARE(wall.pen().capStyle(), Qt::RoundCap);
    QCOMPARE(wall.pen().joinStyle(), Qt::MiterJoin);
    QCOMPARE(wall.coloreArea(), QColor(Qt::black));
    QCOMPARE(wall.spessore(), 2);
    QCOMPARE(wall.totalHandles(), 6);
    // Nothing worked out yet: no outline, an empty box at the wall's start,
    // never a null one (the scene repaints everything for a null box).
    QVERIFY(wall.getDrawPolygon().isEmpty());
    QVERIFY(wall.boundingRect().isEmpty());
    // A QRectF is empty as soon as one side is not positive, but null only when both are zero. A
    // box with some width and no height therefore passes both checks.
    QVERIFY(!wall.boundingRect().isNull());

    QCOMPARE(m_w->defaultWall()->objectName(), QStringLiteral("Default"));
    // The default wall serves as a template and must stay outside the drawing, with neither a
    // parent nor a scene.
    QVERIFY(!m_w->defaultWall()->parentItem());
    QVERIFY(!m_w->defaultWall()->scene());
    QCOMPARE(m_w->defaultWall()->spessore(), 2);
}

// With y growing downwards, the front of an axis along +x is the side of larger y. Front runs from
// the second end to the first, the right cap stands at the first end, the back runs forward and
// the left cap closes the loop at the second end. For a half thickness of 15, mode 0 spans y 0 to
// 30, mode 1 spans -15 to 15 and mode 2 spans -30 to 0.
void TestCTipoMurRec::outlineByMode_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<double>("half");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QLineF>("front");
    QTest::addColumn<QLineF>("right");
    QTest::addColumn<QLineF>("back");
    QTest::addColumn<QLineF>("left");

    const QLineF a(0, 0, 100, 0);
    QTest::newRow("right of the axis") << a << 15.0 << 0 << QLineF(100, 30, 0, 30) << QLineF(0, 30, 0, 0)
                                       << QLineF(0, 0, 100, 0) << QLineF(100, 0, 100, 30);
    QTest::newRow("centred") << a << 15.0 << 1 << QLineF(100, 15, 0, 15) << QLineF(0, 15, 0, -15)
                             << QLineF(0, -15, 100, -15) << QLineF(100, -15, 100, 15);
    QTest::newRow("left of the axis") << a << 15.0 << 2 << QLineF(100, 0, 0, 0) << QLineF(0, 0, 0, -30)
                                      << QLineF(0, -30, 100, -30) << QLineF(100, -30, 100, 0);
    QTest::newRow("any other mode is left") << a << 15.0 << 7 << QLineF(100, 0, 0, 0) << QLineF(0, 0, 0, -30)
                                            << QLineF(0, -30, 100, -30) << QLineF(100, -30, 100, 0);
    // Up the screen: the front lies to the right, on +x.
    QTest::newRow("upwards centred") << QLineF(0, 0, 0, -100) << 10.0 << 1 << QLineF(10, -100, 10, 0)
                                     << QLineF(10, 0, -10, 0) << QLineF(-10, 0, -10, -100)
                                     << QLineF(-10, -100, 10, -100);
    // The corners must follow the wall's place in the scene: an axis at y 50 with a half thickness
    // of 5 gives faces at 55 and 45.
    QTest::newRow("off the origin") << QLineF(50, 50, 150, 50) << 5.0 << 1 << QLineF(150, 55, 50, 55)
                                    << QLineF(50, 55, 50, 45) << QLineF(50, 45, 150, 45)
                                    << QLineF(150, 45, 150, 55);
    QTest::newRow("zero thickness") << a << 0.0 << 1 << QLineF(100, 0, 0, 0) << QLineF(0, 0, 0, 0)
                                    << QLineF(0, 0, 100, 0) << QLineF(100, 0, 100, 0);
    // Without a direction the wall is traced as if the axis ran along +x: both faces shrink to
    // points, 15 above and below (5, 5), and both caps keep their length of 30.
    QTest::newRow("zero length") << QLineF(5, 5, 5, 5) << 15.0 << 1 << QLineF(5, 20, 5, 20)
                                 << QLineF(5, 20, 5, -10) << QLineF(5, -10, 5, -10) << QLineF(5, -10, 5, 20);
}

void TestCTipoMurRec::outlineByMode()
{
    QFETCH(QLineF, axis);
    QFETCH(double, half);
    QFETCH(int, mode);
    QFETCH(QLineF, front);
    QFETCH(QLineF, right);
    QFETCH(QLineF, back);
    QFETCH(QLineF, left);

    // The mode is narrowed to short as makeWall takes it; the column is an int only for the test
    // data.
    CTipoMurRec* wall = makeWall(axis, half, short(mode));
    QVERIFY2(nearLine(wall->lineScene(CTipoMurRec::kFront), front),
             qPrintable(QString::number(wall->lineScene(CTipoMurRec::kFront).y1())));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kRight), right));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kBack), back));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kLeft), left));
    // One closed loop: front, right cap, back, left cap.
    QVERIFY(near(wall->outlineLine(CTipoMurRec::kFront).p2(), wall->outlineLine(CTipoMurRec::kRight).p1()));
    QVERIFY(near(wall->outlineLine(CTipoMurRec::kRight).p2(), wall->outlineLine(CTipoMurRec::kBack).p1()));
    QVERIFY(near(wall->outlineLine(CTipoMurRec::kBack).p2(), wall->outlineLine(CTipoMurRec::kLeft).p1()));
    QVERIFY(near(wall->outlineLine(CTipoMurRec::kLeft).p2(), wall->outlineLine(CTipoMurRec::kFront).p1()));
}

// The wall starts on kDestra with corners at y 0 and 30 and x 0 and 100. After the axis moves to x
// -10 and 120, refreshing end 0 puts only the corners at -10, on y 15 and -15, and end 1 only
// those at 120. With -1 both ends move, so no corner keeps its old place.
void TestCTipoMurRec::refreshOneEnd_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<QLineF>("front");
    QTest::addColumn<QLineF>("right");
    QTest::addColumn<QLineF>("back");
    QTest::addColumn<QLineF>("left");

    // Traced right of the axis, then both ends moved and one end recentred:
    // the other end keeps its old corners.
    QTest::newRow("first end") << 0 << QLineF(100, 30, -10, 15) << QLineF(-10, 15, -10, -15)
                               << QLineF(-10, -15, 100, 0) << QLineF(100, 0, 100, 30);
    QTest::newRow("second end") << 1 << QLineF(120, 15, 0, 30) << QLineF(0, 30, 0, 0)
                                << QLineF(0, 0, 120, -15) << QLineF(120, -15, 120, 15);
    QTest::newRow("whole") << -1 << QLineF(120, 15, -10, 15) << QLineF(-10, 15, -10, -15)
                           << QLineF(-10, -15, 120, -15) << QLineF(120, -15, 120, 15);
}

void TestCTipoMurRec::refreshOneEnd()
{
    QFETCH(int, end);
    QFETCH(QLineF, front);
    QFETCH(QLineF, right);
    QFETCH(QLineF, back);
    QFETCH(QLineF, left);

    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0), 15, CTipoMurRec::kDestra);
    // Moves the axis alone. The outline stays as traced until the refresh, which is why the end
    // that is not refreshed still shows its old corners.
    wall->setP1P2Scene(QPointF(-10, 0), QPointF(120, 0));
    // The refresh sets the corners 15 to either side of the axis, although the wall was traced on
    // one side of it.
    wall->refreshSelectionPolygon(short(end));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kFront), front));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kRight), right));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kBack), back));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kLeft), left));
}

// The polygon takes the four lines in the order front, right, back, left and drops a line's start
// where it repeats the previous line's end. A plain rectangle gives five points, since the left
// cap ends on the first corner again. When no ends meet, all eight points stay and the first is
// added once more to close the loop, nine in all.
void TestCTipoMurRec::drawPolygon_data()
{
    QTest::addColumn<QLineF>("front");
    QTest::addColumn<QLineF>("right");
    QTest::addColumn<QLineF>("back");
    QTest::addColumn<QLineF>("left");
    QTest::addColumn<QPolygonF>("expected");

    QTest::newRow("rectangle: corners once") << QLineF(100, 15, 0, 15) << QLineF(0, 15, 0, -15)
                                             << QLineF(0, -15, 100, -15) << QLineF(100, -15, 100, 15)
                                             << QPolygonF({QPointF(100, 15), QPointF(0, 15), QPointF(0, -15),
                                                           QPointF(100, -15), QPointF(100, 15)});
    // Caps reshaped by a join no longer meet the faces: every corner counts.
    QTest::newRow("reshaped caps") << QLineF(100, 15, 0, 15) << QLineF(-5, 15, 5, -15)
                                   << QLineF(0, -15, 100, -15) << QLineF(95, -15, 105, 15)
                                   << QPolygonF({QPointF(100, 15), QPointF(0, 15), QPointF(-5, 15),
                                                 QPointF(5, -15), QPointF(0, -15), QPointF(100, -15),
                                                 QPointF(95, -15), QPointF(105, 15), QPointF(100, 15)});
    // Only the joints between lines are merged. A cap of no length still adds its end, so (0, 0)
    // and (100, 0) each appear twice in a row.
    QTest::newRow("zero thickness") << QLineF(100, 0, 0, 0) << QLineF(0, 0, 0, 0) << QLineF(0, 0, 100, 0)
                                    << QLineF(100, 0, 100, 0)
                                    << QPolygonF({QPointF(100, 0), QPointF(0, 0), QPointF(0, 0),
                                                  QPointF(100, 0), QPointF(100, 0)});
}

void TestCTipoMurRec::drawPolygon()
{
    QFETCH(QLineF, front);
    QFETCH(QLineF, right);
    QFETCH(QLineF, back);
    QFETCH(QLineF, left);
    QFETCH(QPolygonF, expected);

    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    // Sets the four lines directly, so the polygon is tested apart from the tracing. The wall
    // starts at the scene's origin, so its own coordinates and the scene's are the same here.
    wall->setOutlineLine(CTipoMurRec::kFront, front);
    wall->setOutlineLine(CTipoMurRec::kRight, right);
    wall->setOutlineLine(CTipoMurRec::kBack, back);
    wall->setOutlineLine(CTipoMurRec::kLeft, left);
    QCOMPARE(wall->getDrawPolygon(), expected);
}

// The band is taken from the traced outline and not from the axis: a traced wall gives the full
// 100 by 30, and one that has only been given an axis gives nothing.
void TestCTipoMurRec::drawWallBand()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0), 15);
    const QRectF band = wall->getDrawWall().boundingRect();
    QVERIFY(near(band.topLeft(), QPointF(0, -15), 1e-6));
    QVERIFY(near(band.bottomRight(), QPointF(100, 15), 1e-6));

    CTipoMurRec loose(nullptr, m_w);
    loose.setAxe(QPointF(0, 0), QPointF(100, 0));
    QVERIFY(loose.getDrawWall().isEmpty());
}

// A half thickness of 0.2 is the first that is picked by its real band; below it the wall gets a
// pick band measured in pixels, or a wall of no thickness could hardly be hit.
void TestCTipoMurRec::shapeAndPicking_data()
{
    QTest::addColumn<double>("half");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");

    QTest::newRow("band, inside") << 15.0 << QPointF(50, 14) << true;
    QTest::newRow("band, outside") << 15.0 << QPointF(50, 16) << false;
    QTest::newRow("0.2 is a band") << 0.2 << QPointF(50, 0.15) << true;
    // That is a little over 5 pixels on each side of the axis, so a point 4 away is hit and one 9
    // away is not.
    QTest::newRow("0.1 is the thin pick band") << 0.1 << QPointF(50, 0.05) << true;
    // One pixel is one unit here: the thin band is 10 pixels and half the
    // pen across.
    QTest::newRow("thin band reaches 4 px") << 0.1 << QPointF(50, 4) << true;
    QTest::newRow("thin band stops short of 9 px") << 0.1 << QPointF(50, -9) << false;
    QTest::newRow("zero thickness on the axis") << 0.0 << QPointF(50, 0) << true;
}

void TestCTipoMurRec::shapeAndPicking()
{
    QFETCH(double, half);
    QFETCH(QPointF, point);
    QFETCH(bool, inside);

    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0), half);
    // shape() is in the wall's own coordinates, so the scene point has to be mapped first.
    QCOMPARE(wall->shape().contains(wall->mapFromScene(point)), inside);
    // A band's shape lies inside the bounds; a thin wall's pick band is the
    // scene's pick query's business, as a segment's is.
    if (half >= 0.2)
        QVERIFY(wall->boundingRect().contains(wall->shape().boundingRect()));
}

// The bounds unite the outline with a square around each end, whose half side is that end's eps
// value. With 35 at both ends, x runs from -35 to 135 and y from -35 to 35, hence 170 by 70. With
// 5 the squares add only 5 to the length, and the outline's 30 sets the height. With 0 and 20,
// only the second end reaches out.
void TestCTipoMurRec::boundsUnion_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<double>("half");
    QTest::addColumn<double>("eps0");
    QTest::addColumn<double>("eps1");
    QTest::addColumn<QRectF>("expected");

    QTest::newRow("end squares reach out")
        << QLineF(0, 0, 100, 0) << 15.0 << 35.0 << 35.0 << QRectF(-35, -35, 170, 70);
    QTest::newRow("small squares, outline wins")
        << QLineF(0, 0, 100, 0) << 15.0 << 5.0 << 5.0 << QRectF(-5, -15, 110, 30);
    QTest::newRow("different ends") << QLineF(0, 0, 100, 0) << 15.0 << 0.0 << 20.0 << QRectF(0, -20, 120, 40);
}

void TestCTipoMurRec::boundsUnion()
{
    QFETCH(QLineF, axis);
    QFETCH(double, half);
    QFETCH(double, eps0);
    QFETCH(double, eps1);
    QFETCH(QRectF, expected);

    CTipoMurRec* wall = makeWall(axis, half);
    wall->setEpsAgg(0, eps0);
    wall->setEpsAgg(1, eps1);
    const QRectF r = wall->mapRectToScene(wall->boundingRect());
    QVERIFY2(near(r.topLeft(), expected.topLeft(), 1e-9)
                 && near(r.bottomRight(), expected.bottomRight(), 1e-9),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    // getBox() covers axis and thickness only: the end squares, which are still set, do not widen
    // it.
    const QRectF box = wall->getBox();
    QVERIFY(near(box.topLeft(), axis.p1() - QPointF(0, half)));
    QVERIFY(near(box.bottomRight(), axis.p2() + QPointF(0, half)));
    // The 3D bounds start 3 further out than the outline, in the wall's own coordinates: (-3, -18)
    // for a half thickness of 15.
    QVERIFY(near(wall->boundingRect3D().topLeft(), QPointF(-3, -half - 3)));
}

// The scene's index relies on bounds that change only when the item announces it, and zooming the
// view announces nothing. The bounds therefore have to be the same at every scale, even for a thin
// wall, whose pick band does depend on the zoom.
void TestCTipoMurRec::boundsDoNotFollowZoom()
{
    CTipoMurRec* thin = makeWall(QLineF(0, 0, 100, 0), 0.1);
    CTipoMurRec* thick = makeWall(QLineF(0, 50, 100, 50), 15);
    // Without the end squares, what is left are the thin wall's own bounds, so a dependence on the
    // zoom could not hide behind them.
    thin->setEpsAgg(0, 0);
    thin->setEpsAgg(1, 0);
    const QRectF thinBefore = thin->boundingRect();
    const QRectF thickBefore = thick->boundingRect();
    const qreal bandBefore = thin->shape().boundingRect().height();
    m_w->view()->scale(8, 8);
    QCOMPARE(thin->boundingRect(), thinBefore);
    QCOMPARE(thick->boundingRect(), thickBefore);
    // The thin wall's pick band keeps its width on screen instead.
    const qreal bandAfter = thin->shape().boundingRect().height();
    // The band is the wall's thickness of 0.2 plus a margin of fixed width on screen. At a scale
    // of 8 that margin takes an eighth of the scene units, so one of 10 becomes 1.25; the
    // thickness is subtracted first because it does not shrink.
    QVERIFY(std::fabs((bandAfter - 0.2) * 8 - (bandBefore - 0.2)) < 1e-6);
    // A thin wall still gets a little room for its pen.
    QVERIFY(thinBefore.height() > 0.2);
}

// Changes the bounds through the outline, thickness, axis and pen in turn. The first two are
// checked through scene queries, which fail if the index still works with the old bounds; the
// others are checked on boundingRect() itself.
void TestCTipoMurRec::boundsAnnounceTheirChange()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0), 15);
    // With both end squares at zero, the bounds follow the outline alone.
    wall->setEpsAgg(0, 0);
    wall->setEpsAgg(1, 0);
    // The index must see the new bounds: a query at the new place finds it.
    (void)m_w->scene()->items(QPointF(0, 0));
    // Moves only the front face to y 200, so the polygon now covers the queried square from (40,
    // 150) to (60, 170), far beyond the wall's first bounds.
    wall->setOutlineLine(CTipoMurRec::kFront, QLineF(100, 200, 0, 200));
    QVERIFY(m_w->scene()->items(QRectF(40, 150, 20, 20)).contains(wall));
    wall->setSpessP(2, 2);
    // Traces the outline anew from the axis, 2 to either side, which takes the moved front back
    // out of the queried square.
    wall->refreshSelectionPolygon();
    QVERIFY(!m_w->scene()->items(QRectF(40, 150, 20, 20)).contains(wall));
    // A thin wall is bounded by its axis: a new axis gives new bounds even
    // when nothing else changed.
    wall->setSpessP(0.1, 0.1);
    wall->refreshSelectionPolygon();
    const QRectF before = wall->boundingRect();
    // The axis grows from 100 to 300 without another refresh, so the right edge must move by about
    // 200 at once; the check asks for more than 100.
    wall->setLine(QLineF(0, 0, 300, 0));
    QVERIFY(wall->boundingRect().right() > before.right() + 100);
    QPen wide = wall->pen();
    // The axis and thickness stay as they are, so any gain in height can only come from the 4
    // added to the pen.
    wide.setWidthF(wide.widthF() + 4);
    const qreal height = wall->boundingRect().height();
    wall->setPen(wide);
    QVERIFY(wall->boundingRect().height() > height);
}

// For a half thickness of 15 the axis answers at 1.875 and no longer at 1.9. The front lies at y
// 15 and answers 3.75 away, at 11.25, but not 3.8 away, at 18.8. Lying on the axis line is not
// enough: x 101 is past the end and misses.
void TestCTipoMurRec::hitTests_data()
{
    QTest::addColumn<double>("half");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("axis");
    QTest::addColumn<bool>("front");
    QTest::addColumn<bool>("back");

    QTest::newRow("on the axis") << 15.0 << QPointF(50, 0) << true << false << false;
    QTest::newRow("1.875 from the axis") << 15.0 << QPointF(50, 1.875) << true << false << false;
    QTest::newRow("1.9 from the axis") << 15.0 << QPointF(50, 1.9) << false << false << false;
    QTest::newRow("3.75 inside the front") << 15.0 << QPointF(50, 11.25) << false << true << false;
    QTest::newRow("beyond the front") << 15.0 << QPointF(50, 18.8) << false << false << false;
    QTest::newRow("on the back") << 15.0 << QPointF(50, -15) << false << false << true;
    QTest::newRow("past the end") << 15.0 << QPointF(101, 0) << false << false << false;
    // The faces of this wall lie only 0.05 from the axis, yet a point 14.9 away counts for the
    // axis and not for the front.
    QTest::newRow("thin wall: 30 wide") << 0.05 << QPointF(50, 14.9) << true << false << false;
    QTest::newRow("thin wall: not 16 away") << 0.05 << QPointF(50, 16) << false << false << false;
}

// In each row at most one of the three tests answers true, so a point is never taken for both the
// axis and a face.
void TestCTipoMurRec::hitTests()
{
    QFETCH(double, half);
    QFETCH(QPointF, point);
    QFETCH(bool, axis);
    QFETCH(bool, front);
    QFETCH(bool, back);

    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0), half);
    const QPointF p = wall->mapFromScene(point);
    QCOMPARE(wall->containsPoint(p), axis);
    QCOMPARE(wall->containsFrontPoint(p), front);
    QCOMPARE(wall->containsBackPoint(p), back);
}

void TestCTipoMurRec::pointsAlongTheWall_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<double>("d");
    QTest::addColumn<QPointF>("onAxis");
    QTest::addColumn<QPointF>("onFront");
    QTest::addColumn<QPointF>("onBack");

    QTest::newRow("along") << QLineF(0, 0, 100, 0) << 30.0 << QPointF(30, 0) << QPointF(30, 15)
                           << QPointF(30, -15);
    QTest::newRow("at the first end")
        << QLineF(0, 0, 100, 0) << 0.0 << QPointF(0, 0) << QPointF(0, 15) << QPointF(0, -15);
    // At the second end the axis still gives the direction across.
    QTest::newRow("at the second end")
        << QLineF(0, 0, 100, 0) << 100.0 << QPointF(100, 0) << QPointF(100, 15) << QPointF(100, -15);
    // The axis is 50 long, so 25 falls on its middle, (15, -20). Its direction is (0.6, -0.8) and
    // the way across to the front (0.8, 0.6); 15 along that is (12, 9), which leads to (27, -11)
    // for the front and (3, -29) for the back.
    QTest::newRow("slanted") << QLineF(0, 0, 30, -40) << 25.0 << QPointF(15, -20) << QPointF(27, -11)
                             << QPointF(3, -29);
    // No direction at all: the second end, and no face point.
    QTest::newRow("zero length") << QLineF(0, 0, 0, 0) << 10.0 << QPointF(0, 0) << QPointF(0, 0)
                                 << QPointF(0, 0);
}

// The distance is measured from the first end along the axis, and the face points lie straight
// across from the axis point.
void TestCTipoMurRec::pointsAlongTheWall()
{
    QFETCH(QLineF, axis);
    QFETCH(double, d);
    QFETCH(QPointF, onAxis);
    QFETCH(QPointF, onFront);
    QFETCH(QPointF, onBack);

    CTipoMurRec* wall = makeWall(axis, 15);
    QVERIFY(near(wall->mapToScene(wall->getEdgeOrtAxe(d)), onAxis, 1e-9));
    if (axis.length() > 0) {
        QVERIFY(near(wall->mapToScene(wall->getEdgeOrtFront(d)), onFront, 1e-9));
        QVERIFY(near(wall->mapToScene(wall->getEdgeOrtBack(d)), onBack, 1e-9));
    } else {
        // Without a direction the face functions return a plain (0, 0), compared as it is and not
        // mapped to the scene.
        QCOMPARE(wall->getEdgeOrtFront(d), onFront);
        QCOMPARE(wall->getEdgeOrtBack(d), onBack);
    }
}

// Each end's offset is how far its farthest pushed corner has moved inwards along the axis: 20 at
// the first end, and 100 - 88 = 12 at the second.
void TestCTipoMurRec::endOffsets()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0), 15);
    wall->addHandles();
    QCOMPARE(wall->offsetApertura1(), 0.0);
    QCOMPARE(wall->offsetApertura2(), 0.0);
    // A join pushed the back corner of the first end 20 inside, the front
    // corner of the second end 12 inside.
    wall->setLineScenePoint(CTipoMurRec::kBack, 0, QPointF(20, -15));
    // The front runs from the second end to the first, so its point 0 belongs to the second end,
    // while point 0 of the back belongs to the first.
    wall->setLineScenePoint(CTipoMurRec::kFront, 0, QPointF(88, 15));
    // Works the offsets out from the corners as they stand now, so it has to come after both
    // corner changes.
    wall->CalcolaOffsetEstremi();
    QCOMPARE(wall->offsetApertura1(), 20.0);
    QCOMPARE(wall->offsetApertura2(), 12.0);
}

// The setters work crosswise to the getters: setAxeP1Scene moves the end that getP2Scene returns,
// and setAxeP2Scene the one that getP1Scene returns. Each leaves the other end in place, and
// callers must keep this crossing in mind.
void TestCTipoMurRec::endSettersCross()
{
    CTipoMurRec* wall = makeWall(QLineF(10, 10, 110, 10));
    wall->setAxeP1Scene(QPointF(200, 50));
    QVERIFY(near(wall->getP1Scene(), QPointF(10, 10)));
    QVERIFY(near(wall->getP2Scene(), QPointF(200, 50)));
    wall->setAxeP2Scene(QPointF(-5, -5));
    QVERIFY(near(wall->getP1Scene(), QPointF(-5, -5)));
    QVERIFY(near(wall->getP2Scene(), QPointF(200, 50)));
    QVERIFY(near(wall->getSceneExt(0), QPointF(-5, -5)));
    // Index 0 is the first end; an index as far out as 7 still gives the second end.
    QVERIFY(near(wall->getSceneExt(7), QPointF(200, 50)));
    QCOMPARE(wall->getAxeInvScene(), QLineF(wall->getP2Scene(), wall->getP1Scene()));
}

// The mean of the two end heights decides, and it must lie above the limit: 240 and 230 give 235,
// a high wall, while 200 and 260 give exactly 230, a low one. The last column is the pen index
// used for drawing: the wall's own 3 when high, 1 when low.
void TestCTipoMurRec::heightsClassify_data()
{
    QTest::addColumn<double>("h1");
    QTest::addColumn<double>("h2");
    QTest::addColumn<bool>("high");
    QTest::addColumn<int>("index");

    // The low-wall limit is 230 cm.
    QTest::newRow("mean above the limit") << 240.0 << 230.0 << true << 3;
    QTest::newRow("mean exactly the limit") << 200.0 << 260.0 << false << 1;
    QTest::newRow("low") << 100.0 << 100.0 << false << 1;
}

void TestCTipoMurRec::heightsClassify()
{
    QFETCH(double, h1);
    QFETCH(double, h2);
    QFETCH(bool, high);
    QFETCH(int, index);

    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    wall->setPenSpessore(3);
    wall->setAltezP(h1, h2);
    QCOMPARE(wall->getAlto(), high);
    // A low wall is drawn thin and keeps its own index.
    QCOMPARE(wall->spessore(), 3);
    QCOMPARE(wall->spessoreDisegnato(), index);
    // Entry i of the test's pen table is i + 1 pixels wide, so index 3 draws with 4 pixels and
    // index 1 with 2.
    QCOMPARE(wall->pen().widthF(), (index + 1) * m_w->pixelCm() / 28.0);
    QVERIFY(wall->pen().isCosmetic());

    CTipoMurRec* other = makeWall(QLineF(0, 100, 100, 100));
    // Setting the ends one by one must lead to the same class as setting both at once, so the
    // class has to be worked out again after the second setter.
    other->setAltezP1(h1);
    other->setAltezP2(h2);
    QCOMPARE(other->getAlto(), high);
    QCOMPARE(other->isConcordant(wall), true);
    // Takes the second wall to the other side of the limit, 50 against a high wall or 400 against
    // a low one, so the two stop being concordant.
    other->setAltezP(high ? 50 : 400, high ? 50 : 400);
    QCOMPARE(other->isConcordant(wall), false);

    // High again, it is drawn with its own index.
    wall->setAltezP(400, 400);
    // Index 3 means 4 pixels again: being low changed only the drawn pen and not the stored index.
    QCOMPARE(wall->pen().widthF(), 4 * m_w->pixelCm() / 28.0);
}

// Changing the height class touches the pen's width and must leave its colour alone.
void TestCTipoMurRec::heightChangeKeepsTheColour()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    wall->setColorItem(Qt::red);
    wall->setAltezP(50, 50);
    QCOMPARE(wall->getColorItem(), QColor(Qt::red));
    // Re-classifying without heights leaves a high wall's pen alone.
    wall->setAltezP(300, 300);
    wall->setPenSpessore(0);
    // Classifies again from the heights already set. The wall is high at 300, so the index 0 just
    // given must survive.
    wall->setIfMuroAlto();
    QCOMPARE(wall->spessore(), 0);
}

// The table holds indices 0 to 3, so 5, -1 and 9 are ignored and the starting index 2 stays,
// together with its pen of 3 pixels. An index is neither clamped to the table nor stored for
// later.
void TestCTipoMurRec::thicknessIndexOutsideTable()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    wall->setSpessore(5);
    QCOMPARE(wall->spessore(), 2);
    wall->setSpessore(-1);
    QCOMPARE(wall->spessore(), 2);
    wall->setPenSpessore(9);
    QCOMPARE(wall->spessore(), 2);
    QCOMPARE(wall->pen().widthF(), 3 * m_w->pixelCm() / 28.0);
}

// A rotation is worked into the wall's axis and outline, and the item's transform stays the
// identity. The axis from (10, 20) runs by (80, -60), so it is 100 long and the turned end can be
// told exactly.
void TestCTipoMurRec::rotationBakesTheTransform()
{
    CTipoMurRec* wall = makeWall(QLineF(QPointF(10, 20), QPointF(10, 20) + QPointF(80, -60)));
    // With the last argument false the angle is the one to reach, so 0 lays the slanted wall along
    // +x; with true, further down, it is added to the present one.
    wall->ruota(QPointF(10, 20), 0, false, false);
    QVERIFY(wall->transform().isIdentity());
    // Rounding can leave the angle just above 0 or just below 360, and both mean horizontal, so
    // the check accepts either end of the range.
    const qreal a = std::fmod(wall->getAxeScene().angle() + 360, 360);
    QVERIFY2(a < 1e-6 || a > 360 - 1e-6, qPrintable(QString::number(a)));
    QVERIFY(near(wall->getP1Scene(), QPointF(10, 20), 1e-6));
    QCOMPARE(wall->getAxeScene().length(), 100.0);
    // The outline turned with the axis: the front 15 below it on screen.
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kFront), QLineF(110, 35, 10, 35), 1e-6));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kBack), QLineF(10, 5, 110, 5), 1e-6));
    // A relative quarter turn.
    wall->ruota(QPointF(10, 20), 90, false, true);
    QVERIFY(wall->transform().isIdentity());
    // The far end goes from (110, 20) to (10, 120): with y downwards, a positive angle turns
    // clockwise on screen.
    QVERIFY(near(wall->getP2Scene(), QPointF(10, 120), 1e-6));
}

// Both functions move the item's position to the axis's first end and shift the axis to start at
// (0, 0), without moving the wall in the scene. Here adjustPos() starts from a wall with no
// outline and leaves a centred one, while aggiornaPos() must carry an existing outline along.
void TestCTipoMurRec::adjustPosRebases()
{
    auto* wall = new CTipoMurRec(m_floor, m_w);
    wall->setAxe(QPointF(40, 30), QPointF(140, 30));
    wall->adjustPos();
    QCOMPARE(wall->pos(), QPointF(40, 30));
    QCOMPARE(wall->line(), QLineF(0, 0, 100, 0));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kFront), QLineF(140, 45, 40, 45)));

    // Back at the origin, the wall's own coordinates equal the scene's again, so the next axis
    // begins away from its position and needs rebasing.
    wall->setPos(0, 0);
    wall->setAxe(QPointF(5, 5), QPointF(25, 5));
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    // Kept in scene coordinates, since those are what must not change; the outline in the wall's
    // own coordinates has to shift by (-5, -5).
    const QLineF front = wall->lineScene(CTipoMurRec::kFront);
    wall->aggiornaPos();
    QCOMPARE(wall->pos(), QPointF(5, 5));
    QVERIFY(nearLine(wall->lineScene(CTipoMurRec::kFront), front));
    QVERIFY(nearLine(wall->getAxeScene(), QLineF(5, 5, 25, 5)));
}

void TestCTipoMurRec::copyCarriesHooks()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0), 12);
    wall->setAltezP(300, 280);
    // Only the second end is hooked, so a copy that mixed up the ends or set both would be
    // noticed.
    wall->m_agganciaAsse[1] = true;
    wall->m_ptAggancia[1] = QPointF(3, 4);
    wall->m_currentIndex = 4;
    // The copy gets no parent and is handed no document, yet it must refer to the source's window.
    CTipoMurRec copy(wall, nullptr);
    QCOMPARE(copy.myDocument(), m_w);
    QCOMPARE(copy.spessP(0), 12.0);
    QCOMPARE(copy.altezP(1), 280.0);
    QVERIFY(copy.m_agganciaAsse[1]);
    QVERIFY(!copy.m_agganciaAsse[0]);
    QCOMPARE(copy.m_ptAggancia[1], QPointF(3, 4));
    QCOMPARE(copy.m_currentIndex, short(4));
    QCOMPARE(copy.toolTip(), QStringLiteral("Muro"));
    QVERIFY(nearLine(copy.outlineLine(CTipoMurRec::kFront), wall->outlineLine(CTipoMurRec::kFront)));
}

// Gives most fields values unlike their defaults and different for the two ends, so a field that
// is skipped, or read into the wrong end, shows up.
void TestCTipoMurRec::recordRoundTrip()
{
    CTipoMurRec* wall = makeWall(QLineF(20, 30, 220, 130), 11);
    wall->setSpessP(11, 12);
    wall->setAltezP(270, 250);
    wall->setQuotaP(5, 7);
    wall->setEpsAgg(0, 20);
    wall->setEpsAgg(1, 25);
    wall->setDistMaxInters(0, 40);
    wall->setDistMaxInters(1, 45);
    wall->setVis_Left(false);
    wall->setVis_down(false);
    wall->setColoreArea(QColor(10, 20, 30));
    wall->setOpacity(0.5);
    wall->setAuxLine(QLineF(1, 2, 3, 4));
    wall->setInizioStratigrafia(1);
    wall->setPenSpessore(3);
    wall->setColorItem(Qt::blue);
    wall->setInvisibileInStampa(true);
    wall->setCodice(QStringLiteral("M1"));
    const QByteArray bytes = writeRecord(*wall);

    auto* readPtr = new CTipoMurRec(m_floor, m_w);
    CTipoMurRec& read = *readPtr;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    // The reader must use up exactly what the writer produced. A field added on one side only is
    // caught here, even if none of the values checked below is affected.
    QVERIFY(in.atEnd());
    QCOMPARE(read.getAxeScene(), wall->getAxeScene());
    QCOMPARE(read.spessP(1), 12.0);
    QCOMPARE(read.altezP(0), 270.0);
    QCOMPARE(read.quotaP(1), 7.0);
    QCOMPARE(read.getEpsAgg(1), 25.0);
    QCOMPARE(read.distMaxInters(1), 45.0);
    QVERIFY(!read.getVis_Left() && !read.getVis_down() && read.getVis_Front());
    QCOMPARE(read.coloreArea(), QColor(10, 20, 30));
    QCOMPARE(read.opacity(), 0.5);
    QCOMPARE(read.auxLine(), QLineF(1, 2, 3, 4));
    QCOMPARE(read.inizioStratigrafia(), 1);
    QCOMPARE(read.spessore(), 3);
    QCOMPARE(read.getColorItem(), QColor(Qt::blue));
    QVERIFY(read.invisibileInStamoa());
    QCOMPARE(read.codice(), QStringLiteral("M1"));
    QVERIFY(nearLine(read.outlineLine(CTipoMurRec::kBack), wall->outlineLine(CTipoMurRec::kBack)));
    QVERIFY(nearLine(read.outlineLine(CTipoMurRec::kLeft), wall->outlineLine(CTipoMurRec::kLeft)));
    // Read walls land on top of the drawing.
    QCOMPARE(read.zValue(), m_w->scene()->zValueMassimo());
}

// Series 112 is the first whose records hold the opacity. Reading a 111 record must leave the wall
// opaque, and all fields that follow must still be read from the right place.
void TestCTipoMurRec::recordOpacityBySeries_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("withOpacity");
    QTest::newRow("111 has none") << 111 << false;
    QTest::newRow("112 has it") << 112 << true;
}

void TestCTipoMurRec::recordOpacityBySeries()
{
    QFETCH(int, series);
    QFETCH(bool, withOpacity);

    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    wall->setColoreArea(QColor(1, 2, 3));
    wall->setOpacity(0.25);
    QByteArray bytes = writeRecord(*wall);
    if (!withOpacity) {
        // Take the opacity out where an older writer never put it: right
        // after the area colour.
        QByteArray probe;
        QDataStream out(&probe, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // The colour and the opacity together make a pattern to search for; 0.25 is exact in
        // binary, so its bytes match those in the record.
        out << wall->coloreArea() << 0.25;
        const int at = bytes.indexOf(probe);
        QVERIFY(at > 0);
        // A double takes 8 bytes in the stream and the opacity ends the pattern, so exactly those
        // last 8 are cut and the colour stays.
        bytes.remove(at + probe.size() - 8, 8);
    }
    // Set only after writing, so the record is written in the current series and just the reading
    // follows the older one.
    m_w->setFileVersion(series);
    auto* readPtr = new CTipoMurRec(m_floor, m_w);
    CTipoMurRec& read = *readPtr;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> read;
    // Series before 121 carry no common lists: what follows is not read.
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.opacity(), withOpacity ? 0.25 : 1.0);
    QCOMPARE(read.getAxeScene(), wall->getAxeScene());
}

// A record that announces openings must end in a corrupt status, not in a wall read from the wrong
// place onwards.
void TestCTipoMurRec::recordWithOpeningsIsRefused()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    wall->setOpacity(0.75);
    QByteArray bytes = writeRecord(*wall);
    // The opening count follows the opacity, the fill index and kind.
    QByteArray probe;
    {
        QDataStream out(&probe, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << double(wall->opacity()) << qint32(0) << qint32(0) << qint32(0);
    }
    // Searches from the end for the opacity followed by three zero integers, the last of them
    // being the opening count.
    const int at = bytes.lastIndexOf(probe);
    QVERIFY(at > 0);
    // QDataStream writes integers with the high byte first, so the last byte of the pattern is the
    // low byte of the count, which now reads 2.
    bytes[at + probe.size() - 1] = 2;
    auto* readPtr = new CTipoMurRec(m_floor, m_w);
    CTipoMurRec& read = *readPtr;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestCTipoMurRec::recordPenIndexFromWidth()
{
    // A record whose int list is empty: the index comes from the pen width.
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0));
    // 2.5 table pixels: the entry of 2 pixels, the second one.
    QPen p = wall->pen();
    p.setWidthF(2.5 * m_w->pixelCm() / 28);
    wall->setPen(p);
    // Changes the stored index and not the pen width, so the two disagree: the list says 3 and the
    // width leads to 1. The result shows which one was used.
    wall->setSpessore(3);
    QByteArray bytes = writeRecord(*wall);
    QByteArray probe;
    {
        QDataStream out(&probe, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // The index is the third entry of this list, and the pattern also covers the count that
        // comes before the entries.
        out << QVector<int>{0, 0, 3};
    }
    const int at = bytes.lastIndexOf(probe);
    QVERIFY(at > 0);
    QByteArray empty;
    {
        QDataStream out(&empty, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << QVector<int>{};
    }
    // Swaps the list of three for one that holds only its count of 0, 16 bytes for 4. It is
    // shorter but still well formed, so the fields after it are read as usual.
    bytes.replace(at, probe.size(), empty);
    auto* readPtr = new CTipoMurRec(m_floor, m_w);
    CTipoMurRec& read = *readPtr;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.spessore(), 1);
}

// Sends the wall through CSerialize, which has to recognise the kind of item from the stream and
// create it, where the other record tests read into a wall they made themselves.
void TestCTipoMurRec::recordJoinsTheItemTable()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 150, 0), 10);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        CSerialize::serializeGraphics(wall, out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QGraphicsItem* item = nullptr;
    QGraphicsItem* parent = m_floor;
    CSerialize::deSerializeGraphics(item, in, m_w, parent);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // The function hands back a plain QGraphicsItem, so the cast is what proves that a wall was
    // made.
    auto* read = dynamic_cast<CTipoMurRec*>(item);
    QVERIFY(read);
    QCOMPARE(read->parentItem(), m_floor);
    QCOMPARE(read->getAxeScene(), wall->getAxeScene());
    QCOMPARE(read->spessP(0), 10.0);
    // Counts the child items of the handle type; it is called once after reading and once after
    // selecting.
    auto grips = [read] {
        int n = 0;
        for (QGraphicsItem* child : read->childItems())
            n += child->type() == QGraphicsItem::UserType + TYPE_HANDLE;
        return n;
    };
    // Its grips come when it is picked, not when it is read.
    QCOMPARE(grips(), 0);
    read->setSelectableMovable();
    // Switched on only around the selection and off again at once, since the window is shared with
    // the other tests.
    m_w->selezionaTutto = true;
    read->setSelected(true);
    m_w->selezionaTutto = false;
    QVERIFY(read->isSelected());
    // Shown, drawn with no item made for them.
    QVERIFY(ManiglieDipinte::mostrate(read));
    QCOMPARE(grips(), 0);
}

void TestCTipoMurRec::gripsStandAtTheirPlaces()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 100, 0), 15);
    // Called twice on purpose: if the second call added to the first, the count below would be 12
    // instead of 6.
    wall->addHandles();
    wall->addHandles();
    // Grips 0 and 1 stand on the axis ends. Grips 2 to 5 stand on the corners in outline order:
    // front at the second end, front at the first, back at the first, back at the second.
    const QPointF places[6] = {QPointF(0, 0),  QPointF(100, 0), QPointF(100, 15),
                               QPointF(0, 15), QPointF(0, -15), QPointF(100, -15)};
    int count = 0;
    for (QGraphicsItem* child : wall->childItems()) {
        auto* grip = dynamic_cast<RectHandle*>(child);
        if (!grip)
            continue;
        ++count;
        QVERIFY(near(grip->scenePos(), places[grip->index()]));
        // The axis grips lie above the corner grips, so they stay within reach on a thin wall,
        // where the two kinds almost coincide.
        QCOMPARE(grip->zValue(), grip->index() < 2 ? 2000.0 : 1000.0);
    }
    // Building them again replaces them.
    QCOMPARE(count, 6);
    QCOMPARE(wall->getIndexHandle(0)->pen().color(), handleOriginColor);
}

VELTOCAD_TEST_MAIN(TestCTipoMurRec)
#include "tst_ctipomurrec.moc"
