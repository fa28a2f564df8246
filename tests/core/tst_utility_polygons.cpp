// Outlines as the toolbox measures and reorders them: orientation in the
// y-up sense on a y-down sheet, heights that travel with their vertices,
// resampling, merging of lines that continue one another and prisms.
#include <QtTest>

#include <OgreVector.h>

#include <cmath>

#include "core/globaliunit.h"
#include "core/qlinefex.h"
#include "core/utility.h"

// Checks the outline and line helpers of utility against tables of hand-worked results. Qt Test
// calls a _data slot to fill the rows, then runs the slot of the same name once per row, where
// QFETCH reads the columns back by name and type. No state passes between the tests; the outlines
// they have in common are the constant kSquare and values built on the spot. Most output arguments
// start at values that no row expects, so a helper that fails to write them is noticed, and a
// refused merge can be seen to leave its target alone.
Q_DECLARE_METATYPE(QVector<double>)

class TestUtilityPolygons : public QObject
{
    Q_OBJECT

private slots:
    void measures_data();
    void measures();
    void orientation_data();
    void orientation();
    void reordering_data();
    void reordering();
    void resampling_data();
    void resampling();
    void collinearUnion_data();
    void collinearUnion();
    void adjoiningUnion_data();
    void adjoiningUnion();
    void prisms_data();
    void prisms();
};

namespace {

// Compares each axis on its own, not the distance. The test is a strict less-than, so a NaN
// coordinate makes it false and fails the caller's check.
bool near(QPointF a, QPointF b, double eps = 1e-9)
{
    return std::fabs(a.x() - b.x()) < eps && std::fabs(a.y() - b.y()) < eps;
}

// Spells out the vertices for failure messages; a bare QVERIFY2 on near() would say that points
// differ but not where they lie.
QString text(const QPolygonF& p)
{
    QStringList parts;
    for (const QPointF& v : p)
        parts << QStringLiteral("(%1, %2)").arg(v.x()).arg(v.y());
    return parts.join(QStringLiteral(" "));
}

// Runs right, then down on the sheet, a positive turn when y grows downwards. The measures rows
// expect false for its clockwise flag, and prisms() uses it as a floor plan, so a change of order
// or size here alters the expected values of both.
const QPolygonF kSquare({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)});

} // namespace

void TestUtilityPolygons::measures_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<double>("area");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QPointF>("centroid");
    QTest::addColumn<double>("perimeter");
    QTest::addColumn<double>("length");
    // Clockwise on the sheet (y down) is counter-clockwise in the y-up sense.
    QTest::newRow("square open") << kSquare << false << 100.0 << false << QPointF(5, 5) << 40.0 << 30.0;
    // Closing the outline changes the length but not the perimeter: the open square has three
    // drawn edges, 30, while its perimeter still counts the edge back to the start, 40. Here both
    // are 40.
    QTest::newRow("square closed") << kSquare << true << 100.0 << false << QPointF(5, 5) << 40.0 << 40.0;
    QPolygonF reversed = kSquare;
    std::reverse(reversed.begin(), reversed.end());
    // Reversing the vertices flips the flag alone. The area stays +100, since areaPerimetro
    // reports it without a sign.
    QTest::newRow("square reversed") << reversed << true << 100.0 << true << QPointF(5, 5) << 40.0 << 40.0;
    QTest::newRow("rectangle across the axis")
        << QPolygonF(QVector<QPointF>{QPointF(0, -5), QPointF(10, -5), QPointF(10, 5), QPointF(0, 5)}) << true
        << 100.0 << false << QPointF(5, 0) << 40.0 << 40.0;
    // Area is 20 x 10 plus 10 x 10, so 300. The centroid weighs both parts: (200 * 10 + 100 * 5) /
    // 300 = 25/3 in x, and (200 * 5 + 100 * 15) / 300 = 25/3 in y. It differs from the middle of
    // the bounding box, (10, 10), and from the mean of the vertices.
    QTest::newRow("L shape") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(20, 0), QPointF(20, 10),
                                                           QPointF(10, 10), QPointF(10, 20), QPointF(0, 20)})
                             << true << 300.0 << false << QPointF(25.0 / 3, 25.0 / 3) << 80.0 << 80.0;
}

void TestUtilityPolygons::measures()
{
    QFETCH(QPolygonF, outline);
    QFETCH(bool, closed);
    QFETCH(double, area);
    QFETCH(bool, clockwise);
    QFETCH(QPointF, centroid);
    QFETCH(double, perimeter);
    QFETCH(double, length);
    // Starts as the opposite of the expected flag, so the comparison fails if the call never sets
    // it. The -1 values below do the same for the measures, none of which can be negative.
    bool gotClockwise = !clockwise;
    QPointF gotCentroid;
    double gotArea = -1, gotPerimeter = -1, gotLength = -1;
    utility::areaPerimetro(outline, closed, gotClockwise, gotCentroid, gotArea, gotPerimeter, gotLength);
    QCOMPARE(gotArea, area);
    QCOMPARE(gotClockwise, clockwise);
    QVERIFY2(near(gotCentroid, centroid, 1e-9), qPrintable(text(QPolygonF(QVector<QPointF>{gotCentroid}))));
    QCOMPARE(gotPerimeter, perimeter);
    QCOMPARE(gotLength, length);
    // The signed sum agrees with the flag.
    QCOMPARE(utility::polygonArea(outline) <= 0, clockwise);
    // polygonArea carries the orientation in its sign, positive for kSquare and negative for its
    // reverse, so the magnitude has to be taken before it is compared with the unsigned area.
    QCOMPARE(std::fabs(utility::polygonArea(outline)), area);
}

void TestUtilityPolygons::orientation_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<bool>("counterClockwise");
    QTest::addColumn<bool>("clockwiseFast");
    QTest::newRow("empty") << QPolygonF() << false << false;
    // With fewer than three points there is no turn, and both tests answer false. A false from one
    // of them therefore does not prove the opposite orientation.
    QTest::newRow("two points") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0)}) << false
                                << false;
    // The edges (10, 0) and (0, 10) have the cross product 10 * 10 - 0 * 0 = +100, which counts as
    // counter-clockwise in the y-up sense although the path looks clockwise on the sheet.
    QTest::newRow("triangle right then down")
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}) << true << false;
    QTest::newRow("triangle down then right")
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(0, 10), QPointF(10, 10)}) << false << true;
    // The fast test reads the first turn only: a concave start misleads it.
    QTest::newRow("notched square, notch first") << QPolygonF(
        QVector<QPointF>{QPointF(10, 10), QPointF(5, 5), QPointF(0, 10), QPointF(0, 0), QPointF(10, 0)})
                                                 << true << true;
}

void TestUtilityPolygons::orientation()
{
    QFETCH(QPolygonF, outline);
    QFETCH(bool, counterClockwise);
    QFETCH(bool, clockwiseFast);
    QCOMPARE(utility::isCounterClockwise(outline), counterClockwise);
    QCOMPARE(utility::isClockwiseFast(outline), clockwiseFast);
}

// The outline column holds the expected result, not the input: reordering() builds the input
// triangle a, b, c itself, so the points here must stay equal to the ones there.
void TestUtilityPolygons::reordering_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVector<double>>("heights");
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<QVector<double>>("expectedHeights");
    const QPointF a(0, 0), b(10, 0), c(10, 10);
    // The first vertex goes to the end and the others move up by one: a, b, c becomes b, c, a, and
    // the heights 1, 2, 3 become 2, 3, 1 with them.
    QTest::newRow("move start back") << QStringLiteral("scorri") << QVector<double>{1, 2, 3}
                                     << QPolygonF(QVector<QPointF>{b, c, a}) << QVector<double>{2, 3, 1};
    QTest::newRow("reverse") << QStringLiteral("reverse") << QVector<double>{1, 2, 3}
                             << QPolygonF(QVector<QPointF>{c, b, a}) << QVector<double>{3, 2, 1};
    // Heights beyond the vertices stay where they are.
    QTest::newRow("reverse, longer heights")
        << QStringLiteral("reverse") << QVector<double>{1, 2, 3, 9} << QPolygonF(QVector<QPointF>{c, b, a})
        << QVector<double>{3, 2, 1, 9};
    QTest::newRow("move start back, longer heights")
        << QStringLiteral("scorri") << QVector<double>{1, 2, 3, 9} << QPolygonF(QVector<QPointF>{b, c, a})
        << QVector<double>{2, 3, 1, 9};
    // Too few heights are filled with zeros instead of being read past.
    QTest::newRow("reverse, short heights")
        << QStringLiteral("reverse") << QVector<double>{1} << QPolygonF(QVector<QPointF>{c, b, a})
        << QVector<double>{0, 0, 1};
}

void TestUtilityPolygons::reordering()
{
    QFETCH(QString, operation);
    QFETCH(QVector<double>, heights);
    QFETCH(QPolygonF, outline);
    QFETCH(QVector<double>, expectedHeights);
    QPolygonF poly({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
    // Kept because reversePolygon changes poly in place, while the two other ways of reversing
    // below need the same untouched input.
    const QPolygonF original = poly;
    if (operation == QLatin1String("scorri")) {
        // A second list of heights, ten times the first, shows that both lists are moved and that
        // neither is written into the other.
        QVector<double> second = heights;
        for (double& h : second)
            h *= 10;
        utility::scorriVerticiMeno(poly, heights, second);
        QVector<double> expectedSecond = expectedHeights;
        for (double& h : expectedSecond)
            h *= 10;
        QCOMPARE(second, expectedSecond);
    } else {
        // Three helpers must give the same order: reversePolygon, which also turns the heights,
        // invertOrder, which returns a new outline, and invertPolygon, which works in place. Any
        // operation name other than "scorri" ends up in this branch.
        utility::reversePolygon(poly, heights);
        QCOMPARE(utility::invertOrder(original), outline);
        QPolygonF inPlace = original;
        utility::invertPolygon(inPlace);
        QCOMPARE(inPlace, outline);
    }
    QCOMPARE(poly, outline);
    QCOMPARE(heights, expectedHeights);
}

void TestUtilityPolygons::resampling_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<int>("n");
    QTest::addColumn<QPolygonF>("expected");
    const QPolygonF bent({QPointF(0, 0), QPointF(10, 0), QPointF(10, 40)});
    // Parameters 0, 0.5, 1, 1.5, 2: halves of each edge, whatever its length.
    QTest::newRow("three vertices to five")
        << bent << 5
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(5, 0), QPointF(10, 0), QPointF(10, 20),
                                      QPointF(10, 40)});
    // With two points the parameters are just the ends, 0 and 2, so the corner at (10, 0)
    // disappears and the result is a straight line.
    QTest::newRow("three vertices to two")
        << bent << 2 << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 40)});
    // Steps of 1/3 would pile up rounding; the count stays exact.
    QTest::newRow("two vertices to seven")
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(6, 0)}) << 7
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(1, 0), QPointF(2, 0), QPointF(3, 0),
                                      QPointF(4, 0), QPointF(5, 0), QPointF(6, 0)});
    // An empty outline stays empty whatever count is asked for, as there is no vertex to
    // interpolate from.
    QTest::newRow("empty") << QPolygonF() << 5 << QPolygonF();
}

void TestUtilityPolygons::resampling()
{
    QFETCH(QPolygonF, outline);
    QFETCH(int, n);
    QFETCH(QPolygonF, expected);
    const QPolygonF got = utility::changeNVertPolygon(&outline, n);
    // Must come before the loop: a failed QCOMPARE returns from the test, which keeps
    // expected.at(i) within its range.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(near(got.at(i), expected.at(i), 1e-9), qPrintable(text(got)));
}

void TestUtilityPolygons::collinearUnion_data()
{
    QTest::addColumn<QLineF>("first");
    QTest::addColumn<QLineF>("second");
    QTest::addColumn<double>("eps");
    QTest::addColumn<bool>("merged");
    QTest::addColumn<QLineF>("result");
    QTest::newRow("overlapping diagonals")
        << QLineF(0, 0, 10, 10) << QLineF(5, 5, 20, 20) << 1.0 << true << QLineF(0, 0, 20, 20);
    QTest::newRow("touching end to end")
        << QLineF(0, 0, 10, 0) << QLineF(10, 0, 25, 0) << 0.1 << true << QLineF(0, 0, 25, 0);
    QTest::newRow("second inside the first")
        << QLineF(0, 0, 30, 0) << QLineF(10, 0, 20, 0) << 0.1 << true << QLineF(0, 0, 30, 0);
    // The offset equals eps exactly and the lines are still kept apart, so a sideways distance of
    // eps is already too much.
    QTest::newRow("parallel 1 cm apart")
        << QLineF(0, 0, 10, 0) << QLineF(0, 1, 10, 1) << 1.0 << false << QLineF();
    QTest::newRow("collinear with a gap")
        << QLineF(0, 0, 10, 0) << QLineF(12, 0, 20, 0) << 1.0 << false << QLineF();
    // The gap of 0.5 is below eps 1.0 and is bridged, whereas the gap of 2 in the row above is
    // not.
    QTest::newRow("gap within eps") << QLineF(0, 0, 10, 0) << QLineF(10.5, 0, 20, 0) << 1.0 << true
                                    << QLineF(0, 0, 20, 0);
}

void TestUtilityPolygons::collinearUnion()
{
    QFETCH(QLineF, first);
    QFETCH(QLineF, second);
    QFETCH(double, eps);
    QFETCH(bool, merged);
    QFETCH(QLineF, result);
    // Marker line, unlike any expected result. After a refusal it must come back unchanged, so a
    // caller may go on using its old line.
    QLineFEx out(QPointF(-1, -1), QPointF(-2, -2));
    // The QLineFEx and the QLineF overloads run on the same row and must agree, both in their
    // answer and in the merged line.
    QCOMPARE(utility::unionLines(QLineFEx(first, nullptr), QLineFEx(second, nullptr), out, eps), merged);
    QLineF plain(-1, -1, -2, -2);
    QCOMPARE(utility::unionLines(first, second, plain, eps), merged);
    // Rows that refuse a merge hold an empty QLineF as result, which is only a filler; returning
    // here keeps it from being compared.
    if (!merged) {
        QCOMPARE(out.getLineF(), QLineF(-1, -1, -2, -2));
        QCOMPARE(plain, QLineF(-1, -1, -2, -2));
        return;
    }
    // QLineF equality compares start with start and end with end, so the direction of the merged
    // line is checked too.
    QCOMPARE(out.getLineF(), result);
    QCOMPARE(plain, result);
}

void TestUtilityPolygons::adjoiningUnion_data()
{
    QTest::addColumn<QLineF>("first");
    QTest::addColumn<QLineF>("second");
    QTest::addColumn<double>("maxAngle");
    QTest::addColumn<bool>("merged");
    QTest::addColumn<QLineF>("result");
    // The bend is atan(0.5 / 10), about 2.9 degrees and below the limit of 5. The shared point
    // (10, 0) is dropped and the outer ends are joined directly.
    QTest::newRow("slight bend") << QLineF(0, 0, 10, 0) << QLineF(10, 0, 20, 0.5) << 5.0 << true
                                 << QLineF(0, 0, 20, 0.5);
    // Opposite directions count as parallel: the far ends are joined.
    QTest::newRow("second drawn backwards")
        << QLineF(0, 0, 10, 0) << QLineF(20, 0, 10, 0) << 5.0 << true << QLineF(0, 0, 20, 0);
    // Here the bend is atan(5 / 10), about 26.6 degrees. The next row is perfectly straight but
    // its ends lie 1 apart, more than the 0.1 that the test passes as tolerance.
    QTest::newRow("too sharp") << QLineF(0, 0, 10, 0) << QLineF(10, 0, 20, 5) << 5.0 << false << QLineF();
    QTest::newRow("no shared end") << QLineF(0, 0, 10, 0) << QLineF(11, 0, 20, 0) << 5.0 << false << QLineF();
}

void TestUtilityPolygons::adjoiningUnion()
{
    QFETCH(QLineF, first);
    QFETCH(QLineF, second);
    QFETCH(double, maxAngle);
    QFETCH(bool, merged);
    QFETCH(QLineF, result);
    QLineFEx out(QPointF(-1, -1), QPointF(-2, -2));
    QCOMPARE(
        utility::unionAdjoiningLines(QLineFEx(first, nullptr), QLineFEx(second, nullptr), out, maxAngle, 0.1),
        merged);
    QCOMPARE(out.getLineF(), merged ? result : QLineF(-1, -1, -2, -2));
}

void TestUtilityPolygons::prisms_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::addColumn<bool>("inside");
    QTest::newRow("inside") << 5.0 << 50.0 << 5.0 << true;
    // Floor and ceiling are both exclusive: heights of exactly 0 and 100 count as outside the
    // prism.
    QTest::newRow("at the floor") << 5.0 << 0.0 << 5.0 << false;
    QTest::newRow("at the ceiling") << 5.0 << 100.0 << 5.0 << false;
    QTest::newRow("outside in plan") << 15.0 << 50.0 << 5.0 << false;
    // The second prism stands over another outline and higher up.
    QTest::newRow("second prism") << 105.0 << 250.0 << 5.0 << true;
    // Plan and height must fit the same prism. This point lies over the second outline but at a
    // height that only the first one spans.
    QTest::newRow("second outline, first heights") << 105.0 << 50.0 << 5.0 << false;
}

void TestUtilityPolygons::prisms()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    QFETCH(bool, inside);
    poly3D low;
    low.pol = kSquare;
    low.zMin = 0;
    low.zMax = 100;
    poly3D high;
    high.pol = kSquare.translated(100, 0);
    high.zMin = 200;
    high.zMax = 300;
    // The height is the y of the Ogre vector, checked against zMin and zMax, while its x and z are
    // the plan position looked up in the outline.
    QCOMPARE(utility::isPointInsidePolygons({low, high}, Ogre::Vector3(x, y, z)), inside);
    // The corners are given right to left; taken as they come, they would make a width of -10. The
    // result must have its origin at the top left and positive sides.
    QCOMPARE(utility::orientedRectF(QPointF(10, 0), QPointF(0, 10)), QRectF(0, 0, 10, 10));
}

QTEST_GUILESS_MAIN(TestUtilityPolygons)
#include "tst_utility_polygons.moc"
