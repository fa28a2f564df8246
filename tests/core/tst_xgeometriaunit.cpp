/*
 * Pins down the free geometry functions of xgeometriaunit: distances, angles, sides of a line,
 * crossings, parallels and bisectors. The tests are independent of each other, and most take their
 * cases from a _data slot that fixes one input and answer per row. The sheet has y growing
 * downwards, so "below" means larger y, and several functions come in a second form that turns y
 * around; much of the work here is to hold their signs and directions in place. Many functions
 * write results through reference arguments, so several tests preset these with values that cannot
 * be answers and check whether they change.
 */
#include "core/xgeometriaunit.h"

#include <cmath>

#include <QtTest>

Q_DECLARE_METATYPE(QLineF)

namespace {

bool near(const QPointF& a, const QPointF& b, double eps = 1e-9)
{
    return std::fabs(a.x() - b.x()) <= eps && std::fabs(a.y() - b.y()) <= eps;
}

// Compares start with start and end with end, so a reversed line does not match. The rows for
// parallels and wall faces rely on this to check direction.
bool nearLine(const QLineF& a, const QLineF& b, double eps = 1e-9)
{
    return near(a.p1(), b.p1(), eps) && near(a.p2(), b.p2(), eps);
}

} // namespace

class TestXGeometria : public QObject
{
    Q_OBJECT

private slots:
    void distances_data();
    void distances();
    void signedDistance_data();
    void signedDistance();
    void slope_data();
    void slope();
    void ordering_data();
    void ordering();
    void insideSegment_data();
    void insideSegment();
    void insideSegmentEps_data();
    void insideSegmentEps();
    void sides();
    void directionAngles_data();
    void directionAngles();
    void threePointAngle_data();
    void threePointAngle();
    void intersections();
    void toleranceIntersections_data();
    void toleranceIntersections();
    void parallelAcrossTheTurn_data();
    void parallelAcrossTheTurn();
    void circles();
    void cyclicIndex_data();
    void cyclicIndex();
    void parallelAndEdges_data();
    void parallelAndEdges();
    void wallReference_data();
    void wallReference();
    void lengthening();
    void bisectorToOppositeSide();
    void cornerBisector_data();
    void cornerBisector();
    void orderedBisector_data();
    void orderedBisector();
    void smallHelpers();
};

void TestXGeometria::distances_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << QPointF(0, 0) << QPointF(3, 4) << 5.0;
    // Both x round to the same float.
    QTest::newRow("float contract at 10 km") << QPointF(1e6, 0) << QPointF(1e6 + 0.01, 0) << 0.0;
    QTest::newRow("same point") << QPointF(-2, 7) << QPointF(-2, 7) << 0.0;
}

void TestXGeometria::distances()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(double, expected);
    // The coordinates are narrowed to float before the subtraction. Near 1e6 floats lie 0.0625
    // apart, so 1000000.01 becomes 1000000 and the distance 0. The function of the same name in
    // utility subtracts in double and gives 0.01 for these points, so the two are not
    // interchangeable.
    QCOMPARE(DistanzaPtPtDbl(a, b), expected);
}

void TestXGeometria::signedDistance_data()
{
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("unsignedDistance");
    QTest::addColumn<double>("signedDistance");
    // Without a direction the two functions part ways: the unsigned one gives the distance to the
    // point, 5, the signed one the difference in x, 3 - 0.
    QTest::newRow("zero-length segment") << QPointF(3, 4) << QLineF(0, 0, 0, 0) << 5.0 << 3.0;
    // For an upright line the sign is that of the point's x minus the line's: 2 - 5 = -3.
    QTest::newRow("vertical") << QPointF(2, 9) << QLineF(5, 0, 5, 10) << 3.0 << -3.0;
    // For a level line it is the line's y minus the point's: 1 - 4 = -3, negative below on the
    // sheet.
    QTest::newRow("horizontal, point below") << QPointF(2, 4) << QLineF(0, 1, 10, 1) << 3.0 << -3.0;
    QTest::newRow("horizontal, point above") << QPointF(2, -2) << QLineF(0, 1, 10, 1) << 3.0 << 3.0;
    QTest::newRow("diagonal") << QPointF(0, 2) << QLineF(0, 0, 2, 2) << std::sqrt(2.0) << -std::sqrt(2.0);
}

void TestXGeometria::signedDistance()
{
    QFETCH(QPointF, p);
    QFETCH(QLineF, line);
    QFETCH(double, unsignedDistance);
    QFETCH(double, signedDistance);
    QVERIFY(std::fabs(DistanzaPtRettaDbl(p, line) - unsignedDistance) < 1e-12);
    QVERIFY(std::fabs(DistanzaPtRettaDblSgn(p, line) - signedDistance) < 1e-12);
}

void TestXGeometria::slope_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("expected");
    // 1e20 takes the place of an infinite slope. Its sign follows the line's direction, positive
    // where y grows from start to end.
    QTest::newRow("vertical down") << QLineF(1, 0, 1, 5) << 1e20;
    QTest::newRow("vertical up") << QLineF(1, 5, 1, 0) << -1e20;
    QTest::newRow("within 1e-12 of vertical") << QLineF(1, 0, 1 + 1e-13, 5) << 1e20;
    QTest::newRow("slope 2") << QLineF(0, 0, 1, 2) << 2.0;
}

void TestXGeometria::slope()
{
    QFETCH(QLineF, line);
    QFETCH(double, expected);
    QCOMPARE(CalcolaMDbl(line), expected);
}

void TestXGeometria::ordering_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QLineF>("expected");
    QTest::addColumn<bool>("exchanged");
    // The two x differ by 1e-12, which counts as vertical: both take the x of the second end, and
    // the ends are then ordered by y, 1 before 5.
    QTest::newRow("nearly vertical made exact")
        << QLineF(3, 5, 3.000000000001, 1) << QLineF(3.000000000001, 1, 3.000000000001, 5) << true;
    // Otherwise the end with the smaller x comes first, whatever the y.
    QTest::newRow("by x") << QLineF(4, 0, 1, 7) << QLineF(1, 7, 4, 0) << true;
    QTest::newRow("already ordered") << QLineF(1, 7, 4, 0) << QLineF(1, 7, 4, 0) << false;
    QTest::newRow("vertical ordered by y") << QLineF(2, 1, 2, 3) << QLineF(2, 1, 2, 3) << false;
}

void TestXGeometria::ordering()
{
    QFETCH(QLineF, line);
    QFETCH(QLineF, expected);
    QFETCH(bool, exchanged);

    QLineF l = line;
    // Orders the line in place and returns whether the ends were exchanged.
    QCOMPARE(OrdinaSegmentoCm(l), exchanged);
    QCOMPARE(l.x1(), expected.x1());
    QCOMPARE(l.x2(), expected.x2());
    QCOMPARE(l.y1(), expected.y1());
    QCOMPARE(l.y2(), expected.y2());

    QPointF a = line.p1();
    QPointF b = line.p2();
    // The version taking two points must make the same exchange, but is held to the coordinates
    // only within 1e-11, wider than the 1e-12 between the two x of the first row.
    QCOMPARE(OrdinaEstremiCm(a, b), exchanged);
    QVERIFY(near(a, expected.p1(), 1e-11));
    QVERIFY(near(b, expected.p2(), 1e-11));
}

void TestXGeometria::insideSegment_data()
{
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("strictlyInside");
    // Segment (0,0)-(10,0) in every row.
    QTest::newRow("middle") << QPointF(5, 0) << true << true;
    // The accepted overshoot lies between 5e-7 and 2e-6. The strict form has it too: it refuses
    // the end point itself, as the row for (10, 0) shows, but not a point just past it.
    QTest::newRow("5e-7 beyond the end") << QPointF(10 + 5e-7, 0) << true << true;
    QTest::newRow("2e-6 beyond the end") << QPointF(10 + 2e-6, 0) << false << false;
    QTest::newRow("an end") << QPointF(10, 0) << true << false;
    QTest::newRow("off the line, inside the box") << QPointF(5, 5e-7) << true << true;
    QTest::newRow("off the line, outside the box") << QPointF(5, 1) << false << false;
}

void TestXGeometria::insideSegment()
{
    QFETCH(QPointF, p);
    QFETCH(bool, inside);
    QFETCH(bool, strictlyInside);
    const QLineF seg(0, 0, 10, 0);
    QCOMPARE(PtInternoSegDbl(p, seg), inside);
    // The outside test has to be the exact opposite of the inside test, tolerance included.
    QCOMPARE(PtEsternoSegDbl(p, seg), !inside);
    QCOMPARE(PtInternoSegDblInterno(p, seg), strictlyInside);
}

void TestXGeometria::insideSegmentEps_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<bool>("inside");
    // The eps is 1.0, passed by insideSegmentEps(), so the stretch reaches x = 11.
    QTest::newRow("horizontal, within eps beyond an end")
        << QLineF(0, 0, 10, 0) << QPointF(10.9, 0.005) << true;
    QTest::newRow("horizontal, past eps") << QLineF(0, 0, 10, 0) << QPointF(11.1, 0) << false;
    QTest::newRow("vertical, within eps before the start") << QLineF(3, 0, 3, 10) << QPointF(3, -0.5) << true;
    QTest::newRow("vertical, off the line") << QLineF(3, 0, 3, 10) << QPointF(4.5, 5) << false;
    QTest::newRow("diagonal, along the stretch") << QLineF(0, 0, 10, 10) << QPointF(10.5, 10.5) << true;
    // The overshoot is measured along the line: (11, 11) is 1 past the end on each axis but 1.41
    // along the diagonal. The row above is 0.71 past and still inside.
    QTest::newRow("diagonal, past eps") << QLineF(0, 0, 10, 10) << QPointF(11, 11) << false;
    // A zero-length line accepts points around it: (2.5, 2.5) is 0.71 away.
    QTest::newRow("zero length") << QLineF(2, 2, 2, 2) << QPointF(2.5, 2.5) << true;
}

void TestXGeometria::insideSegmentEps()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, p);
    QFETCH(bool, inside);
    QCOMPARE(PtInternoSegDblEps(p, line, 1.0), inside);
}

void TestXGeometria::sides()
{
    // Below the line on the y-down sheet: right as seen on the sheet.
    const QPointF A(0, 0), B(10, 0), below(5, 5), above(5, -5);
    // The cross product of B - A and P - A: 10 * 5 - 0 * 5 = 50. It is positive below a line
    // running right, 0 on the line and negative above.
    QCOMPARE(PosizionePtRettaDbl(below, A, B), 50.0);
    QVERIFY(!Destra(A, B, below));
    QVERIFY(Destra(A, B, above));
    QVERIFY(Destra(above, QLineF(A, B)));
    // DestrayNeg answers for the opposite side, as if y grew upwards.
    QVERIFY(DestrayNeg(A, B, below));
    QVERIFY(!DestrayNeg(A, B, above));
    QVERIFY(isTriangleLeft(A, B, below));
    // On the line both are false, so a false from one does not mean a true from the other.
    QVERIFY(!Destra(A, B, QPointF(5, 0)));
    QVERIFY(!DestrayNeg(A, B, QPointF(5, 0)));

    QCOMPARE(Segno(-3.2), -1);
    QCOMPARE(Segno(0.0), 0);
    // NaN is neither below nor above 0, so it gets 0. No tolerance is applied around 0, as the
    // 1e-300 below shows.
    QCOMPARE(Segno(std::nan("")), 0);
    QCOMPARE(Segno(1e-300), 1);
    QCOMPARE(AssolutoInt(-7), 7);

    QPolygonF square({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)});
    QVERIFY(PtInternoPoligonoDbl(QPointF(5, 5), square));
    QVERIFY(!PtInternoPoligonoDbl(QPointF(15, 5), square));
}

void TestXGeometria::directionAngles_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("angleYNeg");
    // Angles run from 0 up to a full turn. With y downwards the direction (0, 5) is at pi / 2; the
    // yNeg form mirrors it to 2 pi - pi / 2 = 3 pi / 2.
    QTest::newRow("down the sheet") << QPointF(0, 0) << QPointF(0, 5) << M_PI / 2 << 3 * M_PI / 2;
    QTest::newRow("up the sheet") << QPointF(0, 5) << QPointF(0, 0) << 3 * M_PI / 2 << M_PI / 2;
    QTest::newRow("right and up") << QPointF(0, 0) << QPointF(1, -1) << 7 * M_PI / 4 << M_PI / 4;
    // Level directions have no y to turn around, so both forms agree.
    QTest::newRow("left") << QPointF(0, 0) << QPointF(-2, 0) << M_PI << M_PI;
    QTest::newRow("right") << QPointF(0, 0) << QPointF(2, 0) << 0.0 << 0.0;
    QTest::newRow("left and down") << QPointF(0, 0) << QPointF(-1, 1) << 3 * M_PI / 4 << 5 * M_PI / 4;
}

void TestXGeometria::directionAngles()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, angle);
    QFETCH(double, angleYNeg);
    QVERIFY(std::fabs(AngoloRadianti(from, to) - angle) < 1e-12);
    QVERIFY(std::fabs(AngoloRadiantiyNeg(from, to) - angleYNeg) < 1e-12);
}

void TestXGeometria::threePointAngle_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<double>("expected");
    // Vertex (0,0) in every row.
    QTest::newRow("same direction") << QPointF(5, 0) << QPointF(9, 0) << 0.0;
    QTest::newRow("a quarter") << QPointF(0, 5) << QPointF(5, 0) << M_PI / 2;
    // The result is the angle of a minus the angle of b, brought into one turn: 0 - pi / 2 becomes
    // 3 pi / 2. Exchanging the points gives the rest of the turn, a quarter, as in the row above.
    QTest::newRow("three quarters") << QPointF(5, 0) << QPointF(0, 5) << 3 * M_PI / 2;
    // A difference just below a full turn counts as none.
    QTest::newRow("within 1e-7 of a turn") << QPointF(1, -1e-8) << QPointF(1, 0) << 0.0;
}

void TestXGeometria::threePointAngle()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(double, expected);
    // The vertex is the middle argument. In the last row the difference is 2 pi - 1e-8, which must
    // come out as 0 and not as nearly a full turn.
    QVERIFY(std::fabs(AngoloTrePuntiRad(a, QPointF(0, 0), b) - expected) < 1e-12);
}

void TestXGeometria::intersections()
{
    QPointF P(-1, -1);
    // The crossing lies on the extension of the first segment.
    QVERIFY(IntersezioneDbl(QLineF(0, 0, 1, 0), QLineF(5, -1, 5, 1), P));
    QVERIFY(near(P, QPointF(5, 0)));
    QVERIFY(IntersezioneDblEsterna(QLineF(0, 0, 1, 1), QLineF(0, 2, 1, 1), P));
    QVERIFY(near(P, QPointF(1, 1)));

    // Reset so that the two failing calls below can be seen to leave P alone.
    P = QPointF(-1, -1);
    QVERIFY(!IntersezioneDbl(QLineF(0, 0, 10, 0), QLineF(0, 3, 10, 3), P));
    // Both lie on y = 0, so there is no single crossing point to give, even though the segments do
    // not touch.
    QVERIFY(!IntersezioneRettaDbl(QLineF(0, 0, 10, 0), QLineF(20, 0, 30, 0), P));
    QCOMPARE(P, QPointF(-1, -1));
}

void TestXGeometria::toleranceIntersections_data()
{
    QTest::addColumn<QLineF>("second");
    QTest::addColumn<bool>("found");
    // First line: (0,0)-(10,0), at 0 degrees; tolerance 1 degree.
    QLineF at1795 = QLineF::fromPolar(10, 179.5);
    QLineF at1785 = QLineF::fromPolar(10, 178.5);
    // Parallel is judged without regard to direction: 179.5 degrees is half a degree from 180,
    // within the tolerance of 1.
    QTest::newRow("179.5 degrees counts as parallel") << at1795.translated(0, 5) << false;
    QTest::newRow("0.5 degrees counts as parallel") << QLineF::fromPolar(10, 0.5).translated(0, 5) << false;
    // 1.5 degrees off is enough to cross, but only at about x = -191, far outside both segments:
    // the lines are taken as endless.
    QTest::newRow("178.5 degrees crosses") << at1785.translated(0, 5) << true;
    QTest::newRow("square") << QLineF(3, -2, 3, 2) << true;
}

void TestXGeometria::toleranceIntersections()
{
    QFETCH(QLineF, second);
    QFETCH(bool, found);
    QPointF P(-7, -7);
    QCOMPARE(IntersezioneDblTol(QLineF(0, 0, 10, 0), second, P, 1.0), found);
    QCOMPARE(IntersezioneRettaDblTol(QLineF(0, 0, 10, 0), second, P, 1.0), found);
    if (!found)
        QCOMPARE(P, QPointF(-7, -7));
    else
        QVERIFY(std::fabs(P.y()) < 1e-9);
}

void TestXGeometria::parallelAcrossTheTurn_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("parallel");
    // Directions in degrees; tolerance 0.001 degrees. QLineF::angle answers
    // [0, 360): a direction just under 360 is one just over 0.
    QTest::newRow("same way") << 30.0 << 30.0005 << true;
    QTest::newRow("opposite ways") << 30.0 << 210.0005 << true;
    // The directions are 0.0007 degrees apart across 0, though subtracting the numbers gives
    // 359.9993. The difference has to be folded by the half turn before it is compared.
    QTest::newRow("either side of 0") << 0.0004 << 359.9997 << true;
    QTest::newRow("either side of 0, reversed") << 359.9997 << 0.0004 << true;
    QTest::newRow("just under 360 against 180") << 359.9996 << 180.0003 << true;
    // Both effects at once: reduced by 180 these are 0.0004 and -0.0001, hence 0.0005 apart.
    QTest::newRow("just over 180 against just under 360") << 180.0004 << 359.9999 << true;
    // The true gap is 0.003 degrees, three times the tolerance.
    QTest::newRow("across 0, too far apart") << 0.001 << 359.998 << false;
    QTest::newRow("a right angle") << 0.0 << 90.0 << false;
    QTest::newRow("three right angles") << 0.0 << 270.0 << false;
}

void TestXGeometria::parallelAcrossTheTurn()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, parallel);
    const QLineF a = QLineF::fromPolar(100, first);
    // Moved aside so that parallel pairs are separate lines, not one on top of the other.
    const QLineF b = QLineF::fromPolar(100, second).translated(3, 40);
    QCOMPARE(areParallel(a, b, 0.001), parallel);
    // The order of the arguments must not matter, which the rows either side of 0 would reveal.
    QCOMPARE(areParallel(b, a, 0.001), parallel);
    // Lines taken as parallel have no crossing.
    QPointF p(-7, -7);
    QCOMPARE(IntersezioneDblTol(a, b, p, 0.001), !parallel);
}

void TestXGeometria::circles()
{
    // Preset to values off the circle, so that an output which was not written can be told from a
    // result.
    QPointF o1(99, 99), o2(99, 99);
    // Tangent: one point, written to both.
    QVERIFY(FindLineCircleIntersections(0, 0, 5, QPointF(-10, 5), QPointF(10, 5), o1, o2));
    QVERIFY(near(o1, QPointF(0, 5)));
    QCOMPARE(o1, o2);

    // Two crossings: t1 = (sqrt(det) - B)/2A first.
    QVERIFY(FindLineCircleIntersections(0, 0, 5, QPointF(-10, 0), QPointF(10, 0), o1, o2));
    // The crossing nearer the line's second point comes first. The list from
    // FindSegmentCircleIntersections keeps that order, so its first entry is the last one met when
    // walking from start to end.
    QVERIFY(near(o1, QPointF(5, 0)));
    QVERIFY(near(o2, QPointF(-5, 0)));
    QList<QPointF> hits = FindSegmentCircleIntersections(0, 0, 5, QPointF(-10, 0), QPointF(10, 0));
    QCOMPARE(hits.size(), 2);
    QVERIFY(near(hits.at(0), QPointF(5, 0)));
    QVERIFY(near(hits.at(1), QPointF(-5, 0)));

    // Only one end inside: one crossing.
    hits = FindSegmentCircleIntersections(0, 0, 5, QPointF(0, 0), QPointF(10, 0));
    QCOMPARE(hits.size(), 1);
    QVERIFY(near(hits.at(0), QPointF(5, 0)));

    // Inside the circle the segment meets nothing.
    QVERIFY(FindSegmentCircleIntersections(0, 0, 5, QPointF(-1, 0), QPointF(1, 0)).isEmpty());

    // A miss and a degenerate line leave the outputs alone.
    o1 = o2 = QPointF(99, 99);
    QVERIFY(!FindLineCircleIntersections(0, 0, 5, QPointF(-10, 6), QPointF(10, 6), o1, o2));
    // A line of length 1e-4 is refused as too short to give a direction, although its start lies
    // on the circle.
    QVERIFY(!FindLineCircleIntersections(0, 0, 5, QPointF(5, 0), QPointF(5 + 1e-4, 0), o1, o2));
    QCOMPARE(o1, QPointF(99, 99));
    QCOMPARE(o2, QPointF(99, 99));
    QVERIFY(FindSegmentCircleIntersections(0, 0, 5, QPointF(5, 0), QPointF(5, 1e-4)).isEmpty());
}

void TestXGeometria::cyclicIndex_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    // Positions count from 1 to n: 5 + 1 = 6 goes past 5 and becomes 1, and 1 - 1 = 0 in the next
    // row becomes 5.
    QTest::newRow("past the last") << 5 << 1 << 5 << 1;
    QTest::newRow("before the first") << 1 << -1 << 5 << 5;
    QTest::newRow("inside") << 3 << 1 << 5 << 4;
    // n is added or taken away once at most: 1 - 7 = -6, plus 5 gives -1, still out of range.
    // Callers have to keep the step within n.
    QTest::newRow("one wrap only") << 1 << -7 << 5 << -1;
    // 32767 + 1 wraps to -32768 in 16 bits, and the single wrap adds 5.
    QTest::newRow("16-bit arithmetic") << 32767 << 1 << 5 << -32763;
}

void TestXGeometria::cyclicIndex()
{
    QFETCH(int, i);
    QFETCH(int, d);
    QFETCH(int, n);
    QFETCH(int, expected);
    QCOMPARE(CalcolaIndice(i, d, n), expected);
}

void TestXGeometria::parallelAndEdges_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<QLineF>("parallel");
    QTest::addColumn<QLineF>("e1");
    QTest::addColumn<QLineF>("e2");
    // Distance 1 for the parallel, width 2 for the faces.
    QTest::newRow("horizontal") << QLineF(0, 0, 10, 0) << QLineF(0, -1, 10, -1) << QLineF(10, 1, 0, 1)
                                << QLineF(0, -1, 10, -1);
    // Turning the axis round moves the parallel to the other side and exchanges the two faces,
    // since sides are counted from the direction of travel.
    QTest::newRow("horizontal backwards")
        << QLineF(10, 0, 0, 0) << QLineF(10, 1, 0, 1) << QLineF(0, -1, 10, -1) << QLineF(10, 1, 0, 1);
    QTest::newRow("vertical down") << QLineF(0, 0, 0, 10) << QLineF(1, 0, 1, 10) << QLineF(-1, 10, -1, 0)
                                   << QLineF(1, 0, 1, 10);
    QTest::newRow("vertical up") << QLineF(0, 10, 0, 0) << QLineF(-1, 10, -1, 0) << QLineF(1, 0, 1, 10)
                                 << QLineF(-1, 10, -1, 0);
}

void TestXGeometria::parallelAndEdges()
{
    QFETCH(QLineF, axis);
    QFETCH(QLineF, parallel);
    QFETCH(QLineF, e1);
    QFETCH(QLineF, e2);

    QPointF o1, o2;
    RettaParallelaDbl(axis.p1(), axis.p2(), 1.0, o1, o2);
    QVERIFY(nearLine(QLineF(o1, o2), parallel));
    // A positive distance lies where Destra holds.
    QVERIFY(Destra(axis.p1(), axis.p2(), o1));

    QLineF E1, E2;
    // The width is shared equally, so 2 puts each face 1 from the axis. E2 is the parallel on the
    // Destra side and runs with the axis, E1 lies on the other side and runs back.
    BordiParalleliDbl(axis, 2.0, E1, E2);
    QVERIFY(nearLine(E1, e1));
    QVERIFY(nearLine(E2, e2));
    // E2 then E1 go once around the wall.
    QVERIFY(near(E2.p2(), axis.p2() + (E2.p1() - axis.p1())));
}

void TestXGeometria::wallReference_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QLineF>("expected");
    // Mode 0 shifts the axis by 3 to the side where Destra holds, which is up the sheet for a line
    // running right.
    QTest::newRow("mode 0") << QLineF(0, 0, 10, 0) << 0 << QLineF(0, -3, 10, -3);
    QTest::newRow("mode 1 leaves it") << QLineF(0, 0, 10, 0) << 1 << QLineF(0, 0, 10, 0);
    // Mode 2 shifts to the other side and exchanges the ends as well, so code that relies on the
    // wall's direction sees it turned round.
    QTest::newRow("mode 2 reverses") << QLineF(0, 0, 10, 0) << 2 << QLineF(10, 3, 0, 3);
    QTest::newRow("mode 0 vertical") << QLineF(0, 0, 0, 10) << 0 << QLineF(3, 0, 3, 10);
    QTest::newRow("mode 2 vertical") << QLineF(0, 0, 0, 10) << 2 << QLineF(-3, 10, -3, 0);
}

void TestXGeometria::wallReference()
{
    QFETCH(QLineF, axis);
    QFETCH(int, mode);
    QFETCH(QLineF, expected);
    QPointF p1 = axis.p1(), p2 = axis.p2();
    // Changes both points in place; the cast narrows the table's int column to the short passed
    // here.
    AggiustaAsseMuro(p1, p2, short(mode), 3.0);
    QVERIFY(nearLine(QLineF(p1, p2), expected));
}

void TestXGeometria::lengthening()
{
    QLineF l(0, 0, 10, 0);
    // The amount is the total change, half at each end: 2 takes the length from 10 to 12. The next
    // call works on that result, and 12 - 4 = 8 leaves 1 to 9.
    RiduciEspandiLinea(l, 2);
    QVERIFY(nearLine(l, QLineF(-1, 0, 11, 0)));
    RiduciEspandiLinea(l, -4);
    QVERIFY(nearLine(l, QLineF(1, 0, 9, 0)));

    QLineF diagonal(0, 0, 3, 4);
    // Length 5 plus 10 gives 15, with the direction kept.
    RiduciEspandiLinea(diagonal, 10);
    QVERIFY(std::fabs(diagonal.length() - 15) < 1e-12);
    QVERIFY(std::fabs(diagonal.angle() - QLineF(0, 0, 3, 4).angle()) < 1e-9);

    QLineF point(2, 2, 2, 2);
    // Without a direction there is nothing to lengthen along, so the point stays as it is.
    RiduciEspandiLinea(point, 5);
    QCOMPARE(point, QLineF(2, 2, 2, 2));
}

void TestXGeometria::bisectorToOppositeSide()
{
    // The corner is the middle argument. The line starts there and ends on the side joining the
    // other two points, halfway when the arms are equal.
    const QLineF right = create_line_from_bisector(QPointF(10, 0), QPointF(0, 0), QPointF(0, 10));
    QCOMPARE(right.p1(), QPointF(0, 0));
    QVERIFY(near(right.p2(), QPointF(5, 5), 1e-6));

    // |AD| : |DC| = |VA| : |VC| = 1 : 3.
    const QLineF uneven = create_line_from_bisector(QPointF(10, 0), QPointF(0, 0), QPointF(0, 30));
    const double ad = QLineF(QPointF(10, 0), uneven.p2()).length();
    const double dc = QLineF(uneven.p2(), QPointF(0, 30)).length();
    QVERIFY(std::fabs(ad / dc - 1.0 / 3.0) < 1e-6);

    QCOMPARE(create_line_from_bisector(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1)), QLineF(1, 1, 1, 1));
}

void TestXGeometria::cornerBisector_data()
{
    QTest::addColumn<QLineF>("l1");
    QTest::addColumn<QLineF>("l2");
    QTest::addColumn<bool>("lato");
    QTest::addColumn<int>("result");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("direction"); // unit direction of the ray (0 for a midline)

    const double s = std::sqrt(0.5);
    QTest::newRow("collinear, lato true")
        << QLineF(0, 0, 10, 0) << QLineF(10, 0, 20, 0) << true << 0 << QPointF(10, 0) << QPointF(0, 1);
    QTest::newRow("collinear, lato false")
        << QLineF(0, 0, 10, 0) << QLineF(10, 0, 20, 0) << false << 0 << QPointF(10, 0) << QPointF(0, -1);
    // The first line arrives at (10, 0) and the second leaves it downwards. With lato true the ray
    // goes between the two arms, with false the opposite way, as the next row shows.
    QTest::newRow("corner, lato true")
        << QLineF(0, 0, 10, 0) << QLineF(10, 0, 10, 10) << true << 0 << QPointF(10, 0) << QPointF(-s, s);
    QTest::newRow("corner, lato false")
        << QLineF(0, 0, 10, 0) << QLineF(10, 0, 10, 10) << false << 0 << QPointF(10, 0) << QPointF(s, -s);
    // Parallel lines have no corner; the result tells their directions apart, 2 for opposite and 1
    // for the same. The empty start and direction are not read for these rows.
    QTest::newRow("parallel, opposite ways")
        << QLineF(0, 0, 10, 0) << QLineF(10, 6, 0, 6) << true << 2 << QPointF() << QPointF();
    QTest::newRow("parallel, same way")
        << QLineF(0, 0, 10, 0) << QLineF(0, 6, 20, 6) << false << 1 << QPointF() << QPointF();
}

void TestXGeometria::cornerBisector()
{
    QFETCH(QLineF, l1);
    QFETCH(QLineF, l2);
    QFETCH(bool, lato);
    QFETCH(int, result);
    QFETCH(QPointF, start);
    QFETCH(QPointF, direction);

    QLineF out;
    QCOMPARE(BisettricePosyNeg(l1, l2, out, lato), result);
    if (result == 0) {
        QVERIFY(near(out.p1(), start));
        // The ray is given as a very long segment, so it is checked by its start and its unit
        // direction instead of its end.
        QVERIFY(out.length() > 1e10);
        const QPointF u = (out.p2() - out.p1()) / out.length();
        QVERIFY2(near(u, direction, 1e-6), qPrintable(QStringLiteral("%1 %2").arg(u.x()).arg(u.y())));
    } else {
        // A long line through both midpoints of the ends.
        const QPointF m1 = (l1.p1() + l2.p2()) / 2;
        // For the row with opposite directions the two points are (0, 3) and (10, 3), for the same
        // direction (10, 3) and (5, 3): both pairs lie on the midline y = 3.
        const QPointF m2 = (l2.p1() + l1.p2()) / 2;
        QVERIFY(DistanzaPtRettaDbl(m1, out) < 1e-6);
        QVERIFY(DistanzaPtRettaDbl(m2, out) < 1e-6);
        QVERIFY(out.length() > 100 * QLineF(m1, m2).length());
    }
}

void TestXGeometria::orderedBisector_data()
{
    QTest::addColumn<QLineF>("l1");
    QTest::addColumn<QLineF>("l2");
    QTest::addColumn<int>("result");
    QTest::addColumn<QLineF>("bis");

    // The expected bisector is 1000 long, so a 45 degree one ends 1000 times the root of a half
    // away on each axis.
    const double s = 1000 * std::sqrt(0.5);
    QTest::newRow("diagonals") << QLineF(0, 0, 10, 10) << QLineF(0, 10, 10, 0) << 0 << QLineF(5, 5, 5, 1005);
    // The ends are ordered first: the direction given does not count.
    QTest::newRow("diagonals, reversed")
        << QLineF(10, 10, 0, 0) << QLineF(10, 0, 0, 10) << 0 << QLineF(5, 5, 5, 1005);
    // Ordering turns the second line to run from (0, -10) to (0, 10), and this bisector follows
    // from the ordered pair.
    QTest::newRow("square cross")
        << QLineF(-10, 0, 10, 0) << QLineF(0, 10, 0, -10) << 0 << QLineF(0, 0, -s, s);
    // Parallel: the midline between them, from their first ends' middle.
    QTest::newRow("parallel, same way") << QLineF(0, 0, 10, 0) << QLineF(0, 6, 20, 6) << 1 << QLineF(0, 3, 15, 3);
    // The midline joins the middle of the ordered first ends, (0, 3), to the middle of the second
    // ends, (15, 3), so reversing the inputs does not change it.
    QTest::newRow("parallel, both reversed")
        << QLineF(10, 0, 0, 0) << QLineF(20, 6, 0, 6) << 1 << QLineF(0, 3, 15, 3);
    // The result code does look at the directions as given: the midline equals that of the row
    // above, but the code is 2.
    QTest::newRow("parallel, opposite ways")
        << QLineF(0, 0, 10, 0) << QLineF(20, 6, 0, 6) << 2 << QLineF(0, 3, 15, 3);
    // Vertical lines are ordered by y, so the midline runs from y = 0 to 10.
    QTest::newRow("parallel, equal and aligned")
        << QLineF(0, 0, 0, 10) << QLineF(4, 10, 4, 0) << 2 << QLineF(2, 0, 2, 10);
}

void TestXGeometria::orderedBisector()
{
    QFETCH(QLineF, l1);
    QFETCH(QLineF, l2);
    QFETCH(int, result);
    QFETCH(QLineF, bis);

    QLineF out;
    QCOMPARE(int(BisettricePosOld(l1, l2, out)), result);
    QVERIFY2(nearLine(out, bis, 1e-9), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                      .arg(out.x1())
                                                      .arg(out.y1())
                                                      .arg(out.x2())
                                                      .arg(out.y2())));
    if (result == 0) {
        // Either bisector: line 1 mirrored in it lies along line 2.
        const double a = 2 * out.angle() - l1.angle() - l2.angle();
        QVERIFY(std::fabs(std::remainder(a, 180.0)) < 1e-9);
    }
}

void TestXGeometria::smallHelpers()
{
    QCOMPARE(normalizeAngle(370, 0, 360), 10.0);
    QCOMPARE(normalizeAngle(-90, 0, 360), 270.0);
    // The upper limit is outside the range: 360 becomes 0.
    QCOMPARE(normalizeAngle(360, 0, 360), 0.0);

    QTransform t;
    t.rotate(30);
    QVERIFY(std::fabs(angleFromTransform(t) - 30) < 1e-9);

    // The second line points almost backwards, about 0.06 degrees off 180, and still counts as
    // parallel within 1 degree.
    QVERIFY(areParallel(QLineF(0, 0, 1, 0), QLineF(0, 0, -1, 0.001), 1));
    QVERIFY(!areParallel(QLineF(0, 0, 1, 0), QLineF(0, 0, 1, 1), 1));

    QPointF out;
    // Here y is not turned around: a quarter turn adds the distance 2 to y.
    PtPolareRadDbl(QPointF(1, 1), 2, M_PI / 2, out);
    QVERIFY(near(out, QPointF(1, 3)));

    // The vector turns to (0, 1) first; then (1, 2) is taken away, which is (2, 4) over (2, 2),
    // leaving (-1, -1).
    const QVector2D r =
        rotateTranslateVector(QVector2D(1, 0), float(M_PI / 2), QVector2D(2, 4), QVector2D(2, 2));
    QVERIFY(qAbs(r.x() - (0 - 1)) < 1e-6f);
    QVERIFY(qAbs(r.y() - (1 - 2)) < 1e-6f);

    // The ends lie 0.5 off the axis, one on each side. The limit is exclusive, so a tolerance of
    // exactly 0.5 refuses them.
    QVERIFY(Coassiale(QLineF(0, 0.5, 10, -0.5), QLineF(0, 0, 1, 0), 0.6));
    QVERIFY(!Coassiale(QLineF(0, 0.5, 10, -0.5), QLineF(0, 0, 1, 0), 0.5));

    // The height follows the share along the line's longer extent: x here, 5 of 10. The next row
    // is steeper, so y counts, 2.5 of 10, and the point's x is not used.
    QCOMPARE(AltezzaIntermedia(QLineF(0, 0, 10, 2), 100, 200, QPointF(5, 0)), 150.0);
    QCOMPARE(AltezzaIntermedia(QLineF(0, 0, 2, 10), 100, 200, QPointF(0, 2.5)), 125.0);
    QCOMPARE(AltezzaIntermedia(QLineF(0, 0, 0, 0), 7, 7, QPointF(1, 1)), 7.0);

    QVERIFY(PuntiUgualiDbl(QPointF(1, 1), QPointF(1 + 5e-12, 1)));
    QVERIFY(!PuntiUgualiDbl(QPointF(1, 1), QPointF(1 + 2e-11, 1)));
    QVERIFY(PuntiDiversiDbl(QPointF(1, 1), QPointF(1, 1 + 2e-11)));
    // Each coordinate is compared by itself: (0.4, 0.4) is 0.57 away but passes a tolerance of
    // 0.5.
    QVERIFY(PuntiUgualiDblParam(QPointF(0, 0), QPointF(0.4, 0.4), 0.5));

    QLineF perp;
    // The perpendicular starts at the point itself and runs 1e5 units, here towards growing y.
    RettaPerpendicolareDbl(QPointF(2, 3), QLineF(0, 0, 10, 0), perp);
    QVERIFY(near(perp.p1(), QPointF(2, 3)));
    QVERIFY(near(perp.p2(), QPointF(2, 3 + 1e5), 1e-6));

    QPointF m;
    BaricentroSegDbl(QLineF(0, 0, 4, 2), m);
    QCOMPARE(m, QPointF(2, 1));
    QCOMPARE(lineP(QLineF(1, 2, 3, 4), 0), QPointF(1, 2));
    // Index 0 gives the start; 7 is not refused but gives the end.
    QCOMPARE(lineP(QLineF(1, 2, 3, 4), 7), QPointF(3, 4));
}

// Only geometry value types are used, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestXGeometria)
#include "tst_xgeometriaunit.moc"
