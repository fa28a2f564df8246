// The polygon clipper: its answers on the shapes the hidden-line removal
// meets, and its areas against Clipper's on random polygons with holes.
#include <QtTest>

#include <random>

#include "geometry3d/gpc.h"
#include "gpcpolygons.h"

using namespace gpctest;

// The test tables keep each operation in a QVariant, which needs the type declared to Qt, and the
// macro has to stand at global scope, before the first column of this type.
Q_DECLARE_METATYPE(gpc_operation)

namespace {

// Owns the three polygons of one clip call. QVERIFY and QCOMPARE leave the test function by a
// plain return when they fail, so the destructor is what frees the contours on that path too. A
// polygon that gets no ring stays empty, and the tests of an empty subject or clip rely on that.
struct Fixture
{
    gpc_polygon subject;
    gpc_polygon clip;
    gpc_polygon result;
    ~Fixture()
    {
        gpc_free_polygon(&subject);
        gpc_free_polygon(&clip);
        gpc_free_polygon(&result);
    }
};

// Returns its argument unchanged. It is there for the type: a bare braced list cannot follow << in
// a table row, while a call to this function turns the braces into the QList<QPolygonF> that the
// column holds.
QList<QPolygonF> rings(const QList<QPolygonF>& list)
{
    return list;
}

// The same point set, whatever vertex a ring starts at.
bool sameRing(const gpc_contour& c, const QPolygonF& expected)
{
    // Equal counts come first because the loops below index the expected ring with the contour's
    // count.
    if (c.vertex_count != expected.size())
        return false;
    // Tries each vertex of the contour as the partner of expected[0]. A contour (10,0) (0,0)
    // (0,10) (10,10) matches the expected (0,0) (0,10) (10,10) (10,0) at start 1. Only the start
    // may differ: a ring running the other way fails, so callers that accept both directions also
    // pass the reversed ring.
    for (int start = 0; start < c.vertex_count; ++start) {
        bool all = true;
        for (int i = 0; i < c.vertex_count && all; ++i) {
            const gpc_point& v = c.vertices[(start + i) % c.vertex_count];
            // The comparison is exact, without a tolerance, so expected corners must be numbers
            // that the clipper reproduces to the last bit, such as the small whole numbers used
            // here.
            all = v.x == expected[i].x() && v.y == expected[i].y();
        }
        if (all)
            return true;
    }
    // Two empty rings also end here, since there is no start to try, and count as different.
    return false;
}

// Sums the triangles of each strip, where every vertex after the second closes a triangle with the
// two before it. For (0,0) (1,0) (0,1) (1,1) the cross products are 1 and -1, which gives 0.5 +
// 0.5 = 1. Overlapping triangles are counted twice, so the sum equals the polygon's area only if
// overlaps and gaps are absent or cancel out.
double stripArea(const gpc_strip_set& strips)
{
    double sum = 0;
    for (int s = 0; s < strips.strip_count; ++s) {
        const gpc_contour& c = strips.strips[s];
        // A strip of fewer than three vertices has no triangle and adds nothing.
        for (int i = 0; i + 2 < c.vertex_count; ++i) {
            const gpc_point& a = c.vertices[i];
            const gpc_point& b = c.vertices[i + 1];
            const gpc_point& d = c.vertices[i + 2];
            // Neighbouring triangles of a strip wind in opposite directions, so without the
            // absolute value they would cancel each other.
            sum += std::fabs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) / 2;
        }
    }
    return sum;
}

// Triangles of the strips strictly around the point.
int trianglesAround(const gpc_strip_set& strips, double x, double y)
{
    int count = 0;
    for (int s = 0; s < strips.strip_count; ++s) {
        const gpc_contour& c = strips.strips[s];
        for (int i = 0; i + 2 < c.vertex_count; ++i) {
            const gpc_point* t[3] = {&c.vertices[i], &c.vertices[i + 1], &c.vertices[i + 2]};
            double sides[3];
            for (int k = 0; k < 3; ++k) {
                const gpc_point& a = *t[k];
                const gpc_point& b = *t[(k + 1) % 3];
                // The sign tells on which side of the edge from a to b the point lies; zero means
                // that it is on the edge's line.
                sides[k] = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
            }
            // The point is inside when it is on the same side of all three edges. Both signs are
            // accepted because the winding alternates along a strip. A point exactly on an edge is
            // in neither case, so one on the seam between two triangles counts for neither of
            // them.
            const bool left = sides[0] > 0 && sides[1] > 0 && sides[2] > 0;
            const bool right = sides[0] < 0 && sides[1] < 0 && sides[2] < 0;
            count += left || right;
        }
    }
    return count;
}

} // namespace

// A slot with a _data partner runs once for each row of that table, with a new Fixture each time.
// The fixed shapes pin down contours, order, flags and header fields, where an area alone would
// not show a mistake; the random rounds then compare only areas and sample points, which do not
// depend on how the contours are ordered or started.
class TestGpc : public QObject
{
    Q_OBJECT

private slots:
    void edgeCases_data();
    void edgeCases();
    void exactOrder_data();
    void exactOrder();
    void emptySubject_data();
    void emptySubject();
    void farClipContourIsLeftAlone();
    void holeKeepsItsFlag_data();
    void holeKeepsItsFlag();
    void resultInPlaceKeepsTheHeader();
    void resultVerticesAreFlat();
    void randomAgreeWithClipper_data();
    void randomAgreeWithClipper();
    void stripsTileTheResult();
    void polygonToStrips();
    void longMonotoneRun();
};

void TestGpc::edgeCases_data()
{
    // The names and types of the columns must match the QFETCH lines of edgeCases, and each row
    // streams its values in this order.
    QTest::addColumn<QList<QPolygonF>>("subject");
    QTest::addColumn<QList<QPolygonF>>("clip");
    QTest::addColumn<gpc_operation>("op");
    QTest::addColumn<QList<QPolygonF>>("expected");
    const QPolygonF square = rect(0, 0, 10, 10);
    // Shares the whole edge x = 10 with the square and overlaps it nowhere.
    const QPolygonF right = rect(10, 0, 20, 10);
    QTest::newRow("square minus itself") << rings({square}) << rings({square}) << gpc_difference
                                         << QList<QPolygonF>();
    QTest::newRow("square and itself, union")
        << rings({square}) << rings({square}) << gpc_union << rings({square});
    QTest::newRow("square and itself, intersection")
        << rings({square}) << rings({square}) << gpc_intersection << rings({square});
    QTest::newRow("square and itself, exclusive-or")
        << rings({square}) << rings({square}) << gpc_exclusive_or << QList<QPolygonF>();
    // The shared edge has to vanish completely. The expected ring has four vertices, so a leftover
    // vertex at (10,0) or (10,10) fails the count in sameRing.
    QTest::newRow("two squares on one edge, union")
        << rings({square}) << rings({right}) << gpc_union << rings({rect(0, 0, 20, 10)});
    // The common edge has no area, so the answer is no contour at all rather than a flat one.
    QTest::newRow("two squares on one edge, intersection")
        << rings({square}) << rings({right}) << gpc_intersection << QList<QPolygonF>();
    QTest::newRow("two squares on one edge, difference")
        << rings({square}) << rings({right}) << gpc_difference << rings({square});
    // A zero-width spike: two vertices of a contour only.
    QTest::newRow("spike") << rings({points({QPointF(0, 0), QPointF(5, 5)})}) << rings({square})
                           << gpc_union << rings({square});
    QTest::newRow("spike of the subject, intersection")
        << rings({points({QPointF(1, 1), QPointF(5, 5), QPointF(1, 1)})}) << rings({square})
        << gpc_intersection << QList<QPolygonF>();
    QTest::newRow("overlapping squares, intersection")
        << rings({square}) << rings({rect(5, 5, 15, 15)}) << gpc_intersection << rings({rect(5, 5, 10, 10)});
    // The corner from (5,5) to (10,10) is cut out, leaving an L of six vertices and area 100 - 25
    // = 75.
    QTest::newRow("overlapping squares, difference")
        << rings({square}) << rings({rect(5, 5, 15, 15)}) << gpc_difference
        << rings({points({QPointF(0, 0), QPointF(10, 0), QPointF(10, 5), QPointF(5, 5), QPointF(5, 10),
                             QPointF(0, 10)})});
}

void TestGpc::edgeCases()
{
    QFETCH(QList<QPolygonF>, subject);
    QFETCH(QList<QPolygonF>, clip);
    QFETCH(gpc_operation, op);
    QFETCH(QList<QPolygonF>, expected);
    Fixture f;
    for (const QPolygonF& r : subject)
        addRing(f.subject, r);
    for (const QPolygonF& r : clip)
        addRing(f.clip, r);
    QVERIFY(gpc_polygon_clip(op, &f.subject, &f.clip, &f.result));
    // Must precede the loop: a wrong count ends the test here, before the loop could index
    // contours that the result does not have.
    QCOMPARE(f.result.contour_count, expected.size());
    for (int c = 0; c < expected.size(); ++c) {
        QCOMPARE(f.result.holes[c], 0);
        // Same outline, either way round.
        QVERIFY2(sameRing(f.result.contours[c], expected[c]) || sameRing(f.result.contours[c], reversed(expected[c])),
                 qPrintable(QStringLiteral("contour %1 has %2 vertices").arg(c).arg(f.result.contours[c].vertex_count)));
    }
}

// The callers of the hidden-line removal read the result's order: the
// contour started last comes first, and each is its chain from the left end
// written backwards, so it starts at the bottom corner reached last.
void TestGpc::exactOrder_data()
{
    // There is no clip column: exactOrder unites the subject with an empty clip, so the outlines
    // stay the same and only the order in which they are written is tested.
    QTest::addColumn<QList<QPolygonF>>("subject");
    QTest::addColumn<QList<QPolygonF>>("expected");
    QTest::newRow("one square") << rings({rect(0, 0, 10, 10)})
                                << rings({points({QPointF(10, 0), QPointF(0, 0), QPointF(0, 10), QPointF(10, 10)})});
    // The expected ring is that of the row above, because the direction of the input must not show
    // in the output.
    QTest::newRow("the same square the other way round")
        << rings({reversed(rect(0, 0, 10, 10))})
        << rings({points({QPointF(10, 0), QPointF(0, 0), QPointF(0, 10), QPointF(10, 10)})});
    QTest::newRow("two squares side by side")
        << rings({rect(0, 0, 1, 1), rect(5, 0, 6, 1)})
        << rings({points({QPointF(6, 0), QPointF(5, 0), QPointF(5, 1), QPointF(6, 1)}),
                  points({QPointF(1, 0), QPointF(0, 0), QPointF(0, 1), QPointF(1, 1)})});
    // The square at y = 3 is first in the input, yet the one at y = 0 comes last in the result:
    // the order follows the sweep upwards and not the order of the input.
    QTest::newRow("the lower one started first")
        << rings({rect(5, 3, 6, 4), rect(0, 0, 1, 1)})
        << rings({points({QPointF(6, 3), QPointF(5, 3), QPointF(5, 4), QPointF(6, 4)}),
                  points({QPointF(1, 0), QPointF(0, 0), QPointF(0, 1), QPointF(1, 1)})});
}

void TestGpc::exactOrder()
{
    QFETCH(QList<QPolygonF>, subject);
    QFETCH(QList<QPolygonF>, expected);
    Fixture f;
    for (const QPolygonF& r : subject)
        addRing(f.subject, r);
    QVERIFY(gpc_polygon_clip(gpc_union, &f.subject, &f.clip, &f.result));
    QCOMPARE(f.result.contour_count, expected.size());
    for (int c = 0; c < expected.size(); ++c) {
        QCOMPARE(f.result.holes[c], 0);
        QCOMPARE(f.result.contours[c].vertex_count, expected[c].size());
        for (int v = 0; v < expected[c].size(); ++v) {
            // Vertices are compared index by index, so unlike in edgeCases a different start or
            // direction fails. QCOMPARE allows doubles a tiny relative difference, but an expected
            // zero is matched only by zero.
            QCOMPARE(f.result.contours[c].vertices[v].x, expected[c][v].x());
            QCOMPARE(f.result.contours[c].vertices[v].y, expected[c][v].y());
        }
    }
}

void TestGpc::emptySubject_data()
{
    QTest::addColumn<gpc_operation>("op");
    QTest::addColumn<int>("contours");
    // With nothing as the subject, difference and intersection are empty, while exclusive-or and
    // union give back the clip.
    QTest::newRow("difference") << gpc_difference << 0;
    QTest::newRow("intersection") << gpc_intersection << 0;
    QTest::newRow("exclusive-or") << gpc_exclusive_or << 1;
    QTest::newRow("union") << gpc_union << 1;
}

void TestGpc::emptySubject()
{
    QFETCH(gpc_operation, op);
    QFETCH(int, contours);
    Fixture f;
    addRing(f.clip, rect(0, 0, 3, 2));
    QVERIFY(gpc_polygon_clip(op, &f.subject, &f.clip, &f.result));
    QCOMPARE(f.result.contour_count, contours);
    if (contours) {
        QVERIFY(sameRing(f.result.contours[0], rect(0, 0, 3, 2))
                || sameRing(f.result.contours[0], reversed(rect(0, 0, 3, 2))));
    } else {
        // An empty result has null arrays, not just a count of zero.
        QVERIFY(!f.result.holes);
        QVERIFY(!f.result.contours);
    }
}

void TestGpc::farClipContourIsLeftAlone()
{
    Fixture f;
    addRing(f.subject, rect(0, 0, 10, 10));
    // Lies wholly outside the subject's bounds, so it cannot affect the difference.
    addRing(f.clip, rect(100, 100, 110, 120));
    QVERIFY(gpc_polygon_clip(gpc_difference, &f.subject, &f.clip, &f.result));
    // The clip is an input, but it is passed by a pointer through which it can be changed. A sweep
    // that marked far contours as skipped in their vertex count and did not restore it would fail
    // here.
    QCOMPARE(f.clip.contours[0].vertex_count, 4);
    QCOMPARE(f.result.contour_count, 1);
    QCOMPARE(calculateArea(&f.result), 100.0);
}

void TestGpc::holeKeepsItsFlag_data()
{
    QTest::addColumn<bool>("sameOrientation");
    QTest::newRow("hole the other way round") << false;
    QTest::newRow("hole the same way round") << true;
}

void TestGpc::holeKeepsItsFlag()
{
    QFETCH(bool, sameOrientation);
    Fixture f;
    addRing(f.subject, rect(0, 0, 10, 10));
    const QPolygonF hole = rect(4, 4, 6, 6);
    addRing(f.subject, sameOrientation ? hole : reversed(hole), 1);
    // The area of the subject follows the direction of the rings and not the hole flag: the flag
    // is set in both rows, yet the result is 100 + 4 or 100 - 4.
    QCOMPARE(calculateArea(&f.subject), sameOrientation ? 104.0 : 96.0);
    // Covers the subject with a margin of 5 on each side, so the intersection must return both
    // rings with their areas unchanged.
    addRing(f.clip, rect(-5, -5, 15, 15));
    QVERIFY(gpc_polygon_clip(gpc_intersection, &f.subject, &f.clip, &f.result));
    QCOMPARE(f.result.contour_count, 2);
    // Neither the order of the two contours nor their direction is assumed, hence the count of
    // flags and the absolute areas.
    int holes = 0;
    for (int c = 0; c < 2; ++c) {
        holes += f.result.holes[c];
        if (f.result.holes[c])
            QCOMPARE(std::fabs(ringArea(f.result.contours[c])), 4.0);
        else
            QCOMPARE(std::fabs(ringArea(f.result.contours[c])), 100.0);
    }
    QCOMPARE(holes, 1);
    QCOMPARE(flaggedArea(f.result), 96.0);
}

void TestGpc::resultInPlaceKeepsTheHeader()
{
    Fixture f;
    addRing(f.subject, rect(0, 0, 10, 10));
    f.subject.tag = 42;
    f.subject.red = 0.25f;
    f.subject.green = 0.5f;
    f.subject.blue = 0.75f;
    f.subject.plane.a = 1;
    f.subject.plane.d = -3;
    f.subject.attribute = 7;
    addRing(f.clip, rect(5, -1, 11, 11));
    // The subject is also the result. Its contours are replaced by the left half, 5 by 10, while
    // the tag, colour, plane and attribute set above must survive the call.
    QVERIFY(gpc_polygon_clip(gpc_difference, &f.subject, &f.clip, &f.subject));
    QCOMPARE(f.subject.tag, 42);
    QCOMPARE(f.subject.red, 0.25f);
    QCOMPARE(f.subject.green, 0.5f);
    QCOMPARE(f.subject.blue, 0.75f);
    QCOMPARE(f.subject.plane.a, 1.0);
    QCOMPARE(f.subject.plane.d, -3.0);
    QCOMPARE(f.subject.attribute, qint16(7));
    QCOMPARE(f.subject.contour_count, 1);
    QCOMPARE(calculateArea(&f.subject), 50.0);
}

void TestGpc::resultVerticesAreFlat()
{
    Fixture f;
    // The inputs get values other than the z of 0 and the edge flag of 1 expected below, so input
    // vertices that were copied through unchanged would be noticed.
    addRing(f.subject, rect(0, 0, 10, 10), 0, 7.5, 0);
    addRing(f.clip, rect(5, 5, 15, 15), 0, -2, 0);
    for (gpc_operation op : {gpc_difference, gpc_intersection, gpc_exclusive_or, gpc_union}) {
        // The result is reused for four operations, so the contours of the previous one are
        // released first. In the first pass the polygon is still empty.
        gpc_free_polygon(&f.result);
        QVERIFY(gpc_polygon_clip(op, &f.subject, &f.clip, &f.result));
        // Without this an empty result would skip the loops and pass unchecked. The squares
        // overlap only in part, so each operation leaves some area.
        QVERIFY(f.result.contour_count > 0);
        for (int c = 0; c < f.result.contour_count; ++c) {
            for (int v = 0; v < f.result.contours[c].vertex_count; ++v) {
                QCOMPARE(f.result.contours[c].vertices[v].z, 0.0);
                QCOMPARE(f.result.contours[c].vertices[v].edge_flag, qint16(1));
            }
        }
    }
}

void TestGpc::randomAgreeWithClipper_data()
{
    QTest::addColumn<gpc_operation>("op");
    QTest::newRow("difference") << gpc_difference;
    QTest::newRow("intersection") << gpc_intersection;
    QTest::newRow("exclusive-or") << gpc_exclusive_or;
    QTest::newRow("union") << gpc_union;
}

void TestGpc::randomAgreeWithClipper()
{
    QFETCH(gpc_operation, op);
    // A fixed seed makes a failing round repeatable, and adding the operation gives each row its
    // own polygons.
    std::mt19937 rng(136 + int(op));
    for (int round = 0; round < 300; ++round) {
        Fixture f;
        randomPolygon(rng, f.subject);
        randomPolygon(rng, f.clip);
        QVERIFY(gpc_polygon_clip(op, &f.subject, &f.clip, &f.result));
        const double ours = flaggedArea(f.result);
        const double theirs = clipperArea(op, f.subject, f.clip);
        // Makes the tolerance relative to the size of the subject's first ring, but never tighter
        // than 1e-9: a ring of area 500000 allows a difference of 0.0005.
        const double scale = std::max(1.0, std::fabs(ringArea(f.subject.contours[0])));
        QVERIFY2(std::fabs(ours - theirs) <= 1e-9 * scale,
                 qPrintable(QStringLiteral("round %1: %2 against %3").arg(round).arg(ours, 0, 'g', 17).arg(theirs, 0, 'g', 17)));
    }
}

void TestGpc::stripsTileTheResult()
{
    std::mt19937 rng(2026);
    std::uniform_real_distribution<double> any(0, 1000);
    for (int round = 0; round < 200; ++round) {
        Fixture f;
        randomPolygon(rng, f.subject);
        randomPolygon(rng, f.clip);
        // Goes through the operation values 0 to 3 in turn, 50 rounds each.
        const gpc_operation op = gpc_operation(round % 4);
        QVERIFY(gpc_polygon_clip(op, &f.subject, &f.clip, &f.result));
        gpc_strip_set strips;
        // Clips the same inputs a second time, so this also depends on the call above having left
        // them intact.
        QVERIFY(gpc_tristrip_clip(op, &f.subject, &f.clip, &strips));
        const double area = flaggedArea(f.result);
        // Equal areas alone could hide an overlap that makes up for a gap, which is why the sample
        // points follow.
        QVERIFY2(std::fabs(stripArea(strips) - area) <= 1e-9 * std::max(1.0, area),
                 qPrintable(QStringLiteral("round %1: strips %2, polygon %3").arg(round).arg(stripArea(strips), 0, 'g', 17).arg(area, 0, 'g', 17)));
        for (int k = 0; k < 50; ++k) {
            const double x = any(rng) + 0.5e-3, y = any(rng) + 0.25e-3;
            const int around = trianglesAround(strips, x, y);
            // A point inside the polygon must be in exactly one triangle and a point outside or in
            // a hole in none, so 2 reveals an overlap and 0 inside reveals a gap.
            QVERIFY2(around == insidePolygon(&f.result, x, y),
                     qPrintable(QStringLiteral("round %1 at %2, %3: %4 triangles").arg(round).arg(x).arg(y).arg(around)));
        }
        for (int s = 0; s < strips.strip_count; ++s) {
            for (int v = 0; v < strips.strips[s].vertex_count; ++v) {
                QCOMPARE(strips.strips[s].vertices[v].z, 0.0);
                QCOMPARE(strips.strips[s].vertices[v].edge_flag, qint16(1));
            }
        }
        gpc_free_tristrip(&strips);
        // Freeing must also reset the set, so that it reads as empty afterwards.
        QCOMPARE(strips.strip_count, 0);
        QVERIFY(!strips.strips);
    }
}

void TestGpc::polygonToStrips()
{
    Fixture f;
    addRing(f.subject, rect(0, 0, 10, 10));
    addRing(f.subject, rect(4, 4, 6, 6), 1);
    gpc_strip_set strips;
    QVERIFY(gpc_polygon_to_tristrip(&f.subject, &strips));
    QVERIFY(strips.strip_count > 0);
    QCOMPARE(stripArea(strips), 96.0);
    // The middle of the hole must stay uncovered; the next two points lie in the solid part,
    // beside the hole and below it.
    QCOMPARE(trianglesAround(strips, 5, 5), 0);
    QCOMPARE(trianglesAround(strips, 1, 5.2), 1);
    QCOMPARE(trianglesAround(strips, 8, 1), 1);
    gpc_free_tristrip(&strips);
}

// A stair of many steps minus a few squares: the long monotone runs that
// once made the sweep's tables quadratic.
void TestGpc::longMonotoneRun()
{
    Fixture f;
    const int steps = 20000;
    QPolygonF stair;
    stair << QPointF(0, 0) << QPointF(steps, 0);
    // Walks back from the right, two vertices a step: first (20000,1) and (19999,1), at the end
    // (1,20000) and (0,20000). The column between i - 1 and i is therefore steps - i + 1 high.
    for (int i = steps; i > 0; --i)
        stair << QPointF(i, steps - i + 1) << QPointF(i - 1, steps - i + 1);
    addRing(f.subject, stair);
    // Ten squares of 10 by 10, the last from x = 910 to 920. The stair is still over 19000 high
    // there, so all of them lie inside and become holes.
    for (int i = 0; i < 10; ++i)
        addRing(f.clip, rect(i * 100 + 10, 10, i * 100 + 20, 20));
    QVERIFY(gpc_polygon_clip(gpc_difference, &f.subject, &f.clip, &f.result));
    // The columns add up to 1 + 2 + ... + 20000 = 200010000, and the squares take away 1000,
    // leaving 200009000.
    const double area = double(steps) * (steps + 1) / 2 - 10 * 100;
    QCOMPARE(flaggedArea(f.result), area);
    QCOMPARE(flaggedArea(f.result), clipperArea(gpc_difference, f.subject, f.clip));
}

// Runs without an application object, so a test added here cannot use anything that needs one.
QTEST_APPLESS_MAIN(TestGpc)
#include "tst_gpc.moc"
