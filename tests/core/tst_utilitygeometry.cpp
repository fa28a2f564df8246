/*
 * Checks the geometry helpers of utility and the repair that CTipiElementi::recalculateGeometry
 * makes on graphics items, against fixed expected values. The helper tests are plain calls, some
 * fed row by row from a _data slot, and pin down the edge cases: ties, zero lengths, tolerances
 * met exactly, NaN and null. The repair tests use three small element classes that record the
 * calls they get, so that both the resulting geometry and the path taken can be seen. There the
 * scene position of a point is taken before the repair and compared after it, because the repair
 * may move values between line, position and transform but must not move what is drawn.
 */
#include "core/utility.h"
#include "elements/ctipielementi.h"

#include <cmath>
#include <limits>

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QtTest>

#include <OgreAxisAlignedBox.h>

Q_DECLARE_METATYPE(QLineF)
Q_DECLARE_METATYPE(QTransform)

namespace {

// Compares each axis on its own, with eps itself still accepted. A NaN coordinate makes the
// comparison false, so it can never pass as near.
bool near(const QPointF& a, const QPointF& b, double eps = 1e-6)
{
    return std::fabs(a.x() - b.x()) <= eps && std::fabs(a.y() - b.y()) <= eps;
}

// Minimal elements of three kinds, to see which path the geometry repair takes.
class PolygonElement : public QGraphicsPolygonItem, public CTipiElementi
{
public:
    int type() const override { return QGraphicsItem::UserType + TYPE_POLYGON; }
    // The three overrides write their names to one list, so a test can check the order of the
    // calls as well as their number.
    void aggiornaPos() override { calls << QStringLiteral("aggiornaPos"); }
    void updateHandles() override { calls << QStringLiteral("updateHandles"); }
    void updateLabels() override { calls << QStringLiteral("updateLabels"); }
    QStringList calls;
};

// Counts its calls, which is enough to show that the repair refreshes handles and labels exactly
// once.
class SegmentElement : public CTipiElementi, public QGraphicsLineItem
{
public:
    int type() const override { return QGraphicsItem::UserType + TYPE_SEGMENTI; }
    void updateHandles() override { ++handles; }
    void updateLabels() override { ++labels; }
    int handles = 0;
    int labels = 0;
};

class BoxElement : public CTipiElementi, public QGraphicsRectItem
{
public:
    int type() const override { return QGraphicsItem::UserType + TYPE_RECT; }
};

} // namespace

class TestUtilityGeometry : public QObject
{
    Q_OBJECT

private slots:
    void vincolaPunto_data();
    void vincolaPunto();
    void cursorPoints();
    void projections();
    void closestEdge_data();
    void closestEdge();
    void circles();
    void scaleFactors_data();
    void scaleFactors();
    void notANumber();
    void boxes();
    void screenTolerance();
    void repairSegment();
    void repairOtherElements();
    void smallHelpers();
};

void TestUtilityGeometry::vincolaPunto_data()
{
    QTest::addColumn<QPointF>("reference");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("expected");
    // The point moves to the nearer of two axes through the reference: (10, 3) is 3 from the x
    // axis and 10 from the y axis, so it drops to (10, 0).
    QTest::newRow("nearer the x axis") << QPointF(0, 0) << 0.0 << QPointF(10, 3) << QPointF(10, 0);
    QTest::newRow("nearer the y axis") << QPointF(0, 0) << 0.0 << QPointF(3, 10) << QPointF(0, 10);
    QTest::newRow("tie goes to the second axis") << QPointF(0, 0) << 0.0 << QPointF(5, 5) << QPointF(0, 5);
    // Projected on the direction (1, 1), the point gives (10 + 8) / 2 = 9 on both coordinates.
    QTest::newRow("45 degrees") << QPointF(0, 0) << M_PI / 4 << QPointF(10, 8) << QPointF(9, 9);
    // Distances are measured from the reference: the offset is (1, 8), so x snaps to the
    // reference's 2 and y stays 9.
    QTest::newRow("reference away from the origin") << QPointF(2, 1) << 0.0 << QPointF(3, 9) << QPointF(2, 9);
}

void TestUtilityGeometry::vincolaPunto()
{
    QFETCH(QPointF, reference);
    QFETCH(double, angle);
    QFETCH(QPointF, point);
    QFETCH(QPointF, expected);
    QVERIFY(near(utility::VincolaPunto(reference, angle, point), expected, 1e-4));
}

void TestUtilityGeometry::cursorPoints()
{
    // Along a turned axis the rounding of cos(pi/2) still gives exact values.
    const QPointF v = utility::VincolaPunto(QPointF(1.25, 1), M_PI / 2, QPointF(1.5, 8));
    QCOMPARE(v.x(), 1.25);
    const QPointF h = utility::VincolaPunto(QPointF(0.3, -7.1), 0, QPointF(40, -7.3));
    QCOMPARE(h.y(), -7.1);

    const QLineF line(0, 0, 10, 0);
    // Both results lie 4 from (0, 0), the distance between the two points given: here against the
    // line's direction, in the next check square to it.
    QVERIFY(near(utility::findParallePoint(line, QPointF(0, 4), QPointF(0, 0)), QPointF(-4, 0)));
    QVERIFY(near(utility::findOrthogonalPoint(line, QPointF(0, 4), QPointF(0, 0)), QPointF(0, -4)));
    // The side of the square point does not follow the cursor.
    QVERIFY(near(utility::findOrthogonalPoint(line, QPointF(0, -4), QPointF(0, 0)), QPointF(0, -4)));

    // The segment starts at the point and is as long as the line, 10 units, towards growing y.
    QCOMPARE(utility::orthogonalSegment(line, QPointF(1, 1)), QLineF(1, 1, 1, 11));

    QPointF out;
    // The angle is in radians. sin(pi) is not exactly 0 in floating point, hence the small
    // tolerance.
    utility::PtPolareRadDbl(QPointF(1, 1), 2, M_PI, out);
    QVERIFY(near(out, QPointF(-1, 1), 1e-12));

    QLineF swapped(1, 2, 3, 4);
    utility::swapLine(swapped);
    QCOMPARE(swapped, QLineF(3, 4, 1, 2));

    // With both angles 0 the result lies 100 units along x from the start, so 1 becomes 101. A
    // quarter turn in the last angle, as below, puts the whole 100 into y.
    const QVector3D ahead = utility::calculateDirection(QVector3D(1, 2, 3), 0, 0);
    QVERIFY(qFuzzyCompare(ahead, QVector3D(101, 2, 3)));
    const QVector3D up = utility::calculateDirection(QVector3D(0, 0, 0), 0, float(M_PI / 2));
    QVERIFY(std::fabs(up.y() - 100) < 1e-3f && std::fabs(up.x()) < 1e-3f);
}

void TestUtilityGeometry::projections()
{
    // A line of zero length has no direction to project on; its own point is the answer.
    QCOMPARE(utility::IntersectPerp(QLineF(3, 4, 3, 4), QPointF(10, 10)), QPointF(3, 4));
    QVERIFY(near(utility::IntersectPerp(QLineF(0, 0, 10, 0), QPointF(4, 7)), QPointF(4, 0)));

    // Not clamped to the segment.
    QVERIFY(near(utility::orthogonalProjection(QLineF(0, 0, 10, 10), QPointF(20, 0)), QPointF(10, 10)));
    QVERIFY(near(utility::orthogonalProjection(QLineF(0, 0, 1, 0), QPointF(-5, 2)), QPointF(-5, 0)));
    QVERIFY(std::fabs(utility::distancePointToLine(QPointF(-5, 2), QLineF(0, 0, 1, 0)) - 2) < 1e-12);

    QPointF foot;
    // Unlike orthogonalProjection above, this one stops at the segment's ends: the foot for (-5,
    // 2) is (0, 0) instead of (-5, 0), and the distance is hypot(5, 2).
    QCOMPARE(utility::pointToSegmentProjection(QPointF(-5, 2), QPointF(0, 0), QPointF(1, 0), foot),
             std::hypot(5.0, 2.0));
    QCOMPARE(foot, QPointF(0, 0));

    // Difference in double precision, length in single.
    QVERIFY(std::fabs(utility::DistanzaPtPtDbl(QPointF(1e6, 0), QPointF(1e6 + 0.01, 0)) - 0.01) < 1e-6);
}

void TestUtilityGeometry::closestEdge_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QLineF>("edge");
    QTest::addColumn<QPointF>("nearest");

    // The first corner is not repeated, so the side from (0, 10) back to (0, 0) exists only when
    // the closed flag adds it.
    const QPolygonF square({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)});
    QTest::newRow("one vertex") << QPolygonF({QPointF(1, 1)}) << QPointF(1, 1) << true << false << QLineF()
                                << QPointF();
    QTest::newRow("near the bottom edge")
        << square << QPointF(4, 1) << true << true << QLineF(0, 0, 10, 0) << QPointF(4, 0);
    QTest::newRow("closing edge used")
        << square << QPointF(-1, 5) << true << true << QLineF(0, 10, 0, 0) << QPointF(0, 5);
    // Without the closing side, the bottom and top edges are equally far, at the root of 26, and
    // the first is kept. That is beyond the tolerance of 2, so usable is false, yet edge and
    // nearest point are still filled in: callers must look at usable first.
    QTest::newRow("closing edge left out")
        << square << QPointF(-1, 5) << false << false << QLineF(0, 0, 10, 0) << QPointF(0, 0);
    QTest::newRow("exactly at the tolerance")
        << square << QPointF(5, -2) << true << true << QLineF(0, 0, 10, 0) << QPointF(5, 0);
    // The corner (10, 0) is the nearest point of both the bottom and the right edge.
    QTest::newRow("tie goes to the first edge")
        << square << QPointF(11, -1) << true << true << QLineF(0, 0, 10, 0) << QPointF(10, 0);
    // An edge of zero length still counts, with its point as the nearest. Spelling out the vector
    // matters: a bare pair of points in braces could also be read as the two corners of a QRectF.
    QTest::newRow("zero-length edge")
        << QPolygonF(QVector<QPointF>{QPointF(3, 3), QPointF(3, 3)}) << QPointF(4, 3) << false << true
        << QLineF(3, 3, 3, 3) << QPointF(3, 3);
}

void TestUtilityGeometry::closestEdge()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(QPointF, point);
    QFETCH(bool, closed);
    QFETCH(bool, usable);
    QFETCH(QLineF, edge);
    QFETCH(QPointF, nearest);

    const ClosestEdgeResult r = utility::closestEdgeWithinTolerance(polygon, point, 2.0, closed);
    QCOMPARE(r.usable, usable);
    QCOMPARE(r.edge, edge);
    QCOMPARE(r.nearestPoint, nearest);
}

void TestUtilityGeometry::circles()
{
    const QPointF c(0, 0);
    // The line at y = 6 misses the radius of 5, and the answer is then (0, 0).
    QCOMPARE(utility::closestCircleSegmentIntersection(c, 5, QPointF(-10, 6), QPointF(10, 6)), QPointF(0, 0));
    QVERIFY(near(utility::closestCircleSegmentIntersection(c, 5, QPointF(-10, 5), QPointF(10, 5)),
                 QPointF(0, 5)));
    QVERIFY(near(utility::closestCircleSegmentIntersection(c, 5, QPointF(-10, 0), QPointF(10, 0)),
                 QPointF(5, 0)));
    // The crossing nearer the last point given wins, and the line is not bounded by its ends: (-5,
    // 0) is 3 from (-2, 0), while (5, 0) is 7 away, though the segment itself only reaches (5, 0).
    QVERIFY(near(utility::closestCircleSegmentIntersection(c, 5, QPointF(10, 0), QPointF(-2, 0)),
                 QPointF(-5, 0)));

    // The band around the circle includes its limits: 5.5 and 4.5 are exactly 0.5 off the radius,
    // 4.4 is 0.6 off.
    QVERIFY(utility::isPointOnCircumference(c, 5, QPointF(5.5, 0), 0.5));
    QVERIFY(utility::isPointOnCircumference(c, 5, QPointF(0, -4.5), 0.5));
    QVERIFY(!utility::isPointOnCircumference(c, 5, QPointF(0, 4.4), 0.5));
}

void TestUtilityGeometry::scaleFactors_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::newRow("mirror in x") << QTransform::fromScale(-1, 1) << -1.0 << 1.0;
    // A mirror puts the minus sign on x whichever axis it flips, because a flip in y is a flip in
    // x followed by a half turn. Rotations alone give no sign.
    QTest::newRow("mirror in y") << QTransform::fromScale(1, -1) << -1.0 << 1.0;
    QTest::newRow("rotation 90") << QTransform().rotate(90) << 1.0 << 1.0;
    QTest::newRow("rotation 180") << QTransform().rotate(180) << 1.0 << 1.0;
    QTest::newRow("scale 2 and 3") << QTransform::fromScale(2, 3) << 2.0 << 3.0;
    // The determinant is 1 * 4 - 2 * 2 = 0, and both factors are then 0 even though the rows are
    // not.
    QTest::newRow("singular") << QTransform(1, 2, 2, 4, 0, 0) << 0.0 << 0.0;
}

void TestUtilityGeometry::scaleFactors()
{
    QFETCH(QTransform, transform);
    QFETCH(double, sx);
    QFETCH(double, sy);
    // Starting values that no row expects, so an output left unwritten shows up.
    double x = 99, y = 99;
    utility::scaleTrasformazione(transform, x, y);
    QVERIFY2(std::fabs(x - sx) < 1e-12 && std::fabs(y - sy) < 1e-12,
             qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
}

void TestUtilityGeometry::notANumber()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QTransform allNaN(nan, nan, nan, nan, nan, nan, nan, nan, nan);
    QVERIFY(utility::transformHasNaN(allNaN));
    QVERIFY(!utility::transformHasNaN(QTransform().rotate(33).translate(4, 5)));
    QCOMPARE(utility::sanitizeTransform(allNaN), QTransform());
    // The NaN entries, m12 and m31, fall back to the identity's 0, while the good ones keep their
    // values.
    const QTransform someNaN(2, nan, 0, 0, 3, 0, nan, 7, 1);
    QCOMPARE(utility::sanitizeTransform(someNaN), QTransform(2, 0, 0, 0, 3, 0, 0, 7, 1));
}

void TestUtilityGeometry::boxes()
{
    // The box's y extent is dropped and its z becomes the rectangle's y: x 1 to 4, z 3 to 6.
    const Ogre::AxisAlignedBox box(1, 2, 3, 4, 5, 6);
    QCOMPARE(utility::projectToZ0(box), QRectF(QPointF(1, 3), QPointF(4, 6)));

    // Minimum and maximum are exchanged in x and z but not in y. The projection copes with that
    // unaided; normalizing sorts each axis by itself, in place.
    Ogre::AxisAlignedBox crossed;
    crossed.setMinimum(4, 2, 6);
    crossed.setMaximum(1, 5, 3);
    QCOMPARE(utility::projectToZ0(crossed), QRectF(QPointF(1, 3), QPointF(4, 6)));
    utility::normalizeAxisAlignedBox(crossed);
    QCOMPARE(crossed.getMinimum(), Ogre::Vector3(1, 2, 3));
    QCOMPARE(crossed.getMaximum(), Ogre::Vector3(4, 5, 6));
}

void TestUtilityGeometry::screenTolerance()
{
    QGraphicsScene scene(-1000, -1000, 2000, 2000);
    QGraphicsView view(&scene);
    view.resize(300, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.scale(2, 2);
    QVERIFY(std::fabs(utility::pixelToSceneTolerance(&view, 5) - 2.5) < 1e-9);
    // After a quarter turn the view's m11 is 0, so a tolerance taken from that entry alone would
    // break. 5 pixels at scale 2 must stay 2.5 scene units.
    view.rotate(90);
    QVERIFY(std::fabs(utility::pixelToSceneTolerance(&view, 5) - 2.5) < 1e-9);
    QCOMPARE(utility::pixelToSceneTolerance(nullptr, 5), 0.0);
}

void TestUtilityGeometry::repairSegment()
{
    QGraphicsScene scene;
    // The scene owns the element once it is added and deletes it when it goes out of scope.
    auto* segment = new SegmentElement;
    scene.addItem(segment);
    segment->setLine(0, 0, 10, 0);
    // Position, rotation and transform are set together, so the repair has to fold the three into
    // the line.
    segment->setPos(5, 5);
    segment->setRotation(30);
    segment->setTransform(QTransform::fromScale(2, 1));
    const QPointF p1 = segment->mapToScene(segment->line().p1());
    const QPointF p2 = segment->mapToScene(segment->line().p2());

    CTipiElementi::recalculateGeometry(segment);

    // The item has no parent, so with all of these cleared the line itself now holds scene
    // coordinates.
    QCOMPARE(segment->pos(), QPointF(0, 0));
    QCOMPARE(segment->rotation(), 0.0);
    QCOMPARE(segment->scale(), 1.0);
    QVERIFY(segment->transform().isIdentity());
    QVERIFY(near(segment->mapToScene(segment->line().p1()), p1, 1e-9));
    QVERIFY(near(segment->mapToScene(segment->line().p2()), p2, 1e-9));
    QCOMPARE(segment->handles, 1);
    QCOMPARE(segment->labels, 1);
}

void TestUtilityGeometry::repairOtherElements()
{
    QGraphicsScene scene;

    auto* polygon = new PolygonElement;
    scene.addItem(polygon);
    CTipiElementi::recalculateGeometry(polygon);
    // The polygon gets its own path: aggiornaPos runs before the handles and labels are refreshed.
    QCOMPARE(polygon->calls, QStringList({"aggiornaPos", "updateHandles", "updateLabels"}));
    QVERIFY(polygon->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(polygon->flags() & QGraphicsItem::ItemIsMovable);

    // The translation of the transform moves into the position.
    auto* box = new BoxElement;
    scene.addItem(box);
    box->setRect(0, 0, 4, 2);
    box->setPos(1, 1);
    box->setTransform(QTransform(2, 0, 0, 2, 10, 20));
    // Before the repair (4, 2) is doubled to (8, 4), then moved by (10, 20) and (1, 1) to (19,
    // 25). Afterwards (8, 4) plus the position (11, 21) gives the same point.
    const QPointF corner = box->mapToScene(4, 2);
    CTipiElementi::recalculateGeometry(box);
    QCOMPARE(box->pos(), QPointF(11, 21));
    QCOMPARE(box->transform(), QTransform(2, 0, 0, 2, 0, 0));
    QVERIFY(near(box->mapToScene(4, 2), corner, 1e-9));

    // A transform holding NaN never stays on the item.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    box->setTransform(QTransform(nan, 0, 0, 1, 0, 0));
    // Quietly: the note of it goes to the trace category, off by default.
    CTipiElementi::recalculateGeometry(box);
    QVERIFY(!utility::transformHasNaN(box->transform()));
    QCOMPARE(box->transform(), QTransform());

    // Not an element: left alone.
    QGraphicsRectItem plain(0, 0, 1, 1);
    plain.setTransform(QTransform::fromTranslate(3, 3));
    CTipiElementi::recalculateGeometry(&plain);
    QCOMPARE(plain.transform(), QTransform::fromTranslate(3, 3));
}

void TestUtilityGeometry::smallHelpers()
{
    // Point (0, 0, 5) against the plane 2z - 2 = 0: |10 - 2| / 2 = 4.
    QCOMPARE(utility::shortest_distance(0, 0, 5, 0, 0, 2, -2), 4.0f);
    QCOMPARE(utility::getTriangleArea(QVector3D(0, 0, 0), QVector3D(4, 0, 0), QVector3D(0, 3, 0)), 6.0f);
    QCOMPARE(utility::angolo2punti(QPointF(0, 1), QPointF(5, 1)), 0.0);
    QVERIFY(std::fabs(utility::angolo2punti(QPointF(0, 0), QPointF(1, 1)) - M_PI / 4) < 1e-12);
    QVERIFY(utility::comparePointFuzzy(QPointF(1, 2), QPointF(1 + 1e-13, 2)));
    // The comparison is relative to the size of the values, so next to 0 even 1e-300 counts as
    // different.
    QVERIFY(!utility::comparePointFuzzy(QPointF(0, 2), QPointF(1e-300, 2)));

    QGraphicsRectItem item;
    item.setPos(10, 0);
    // The turn takes (1, 0) to (0, 1) and the position moves it to (10, 1). Without a parent item,
    // parent and scene coordinates agree, so the checks on both expect the same points.
    item.setRotation(90);
    const QLineF inScene = utility::mapToSceneLine(QLineF(0, 0, 1, 0), &item);
    QVERIFY(near(inScene.p1(), QPointF(10, 0), 1e-12) && near(inScene.p2(), QPointF(10, 1), 1e-12));
    const QLineF back = utility::mapFromSceneLine(inScene, &item);
    QVERIFY(near(back.p2(), QPointF(1, 0), 1e-12));
    QVERIFY(near(utility::mapToParentLine(QLineF(0, 0, 1, 0), &item).p2(), QPointF(10, 1), 1e-12));
    QVERIFY(near(utility::mapFromParentLine(QLineF(10, 0, 10, 1), &item).p2(), QPointF(1, 0), 1e-12));

    QLineF set;
    utility::SetSeg2PtDbl(set, QPointF(1, 1), QPointF(2, 2));
    QCOMPARE(set, QLineF(1, 1, 2, 2));
}

// Builds an application with widget support, which the view and the scene items need. The class is
// declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestUtilityGeometry)
#include "tst_utilitygeometry.moc"
