// The cleaning of the removal's pieces: equal points, spikes, doubled and
// collinear vertices, T-junctions, shared edges and nested outlines.
#include <QtTest>

#include "documentoprova.h"
#include "elements/cameraitem.h"
#include "geometry3d/hiddenlineclean.h"
#include "geometry3d/hiddenlineunit.h"
#include "hiddenlinefaces.h"

using namespace hiddentest;

using Points = QVector<QVector3D>;
// Lets QtTest carry Points in a data column. The macro specialises a template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Points)

namespace {

// Frees the old contours first, so the new one is contour 0, the one the tests look at.
void setContour(Face& f, const Points& points)
{
    gpc_free_polygon(f.get());
    hiddentest::addContour(*f.get(), points);
}

// Points at depth 0, narrowed to float; expected values go through the same narrowing and so
// compare alike.
Points flat(std::initializer_list<QPointF> list)
{
    Points out;
    for (const QPointF& p : list)
        out.append(QVector3D(float(p.x()), float(p.y()), 0));
    return out;
}

} // namespace

class TestHiddenLineClean : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row, so all start from the same
    // settings.
    void init() { defaultParametriVR(); }
    void cleanPolygon_data();
    void cleanPolygon();
    void cleanDoublePoint_data();
    void cleanDoublePoint();
    void perspectiveDepths();
    void tJunction_data();
    void tJunction();
    void addTjunction();
    void sharedEdges_data();
    void sharedEdges();
    void farBoxesAreNotExamined();
    void nestedOutlines_data();
    void nestedOutlines();
    void longContourCleansWhole();
};

void TestHiddenLineClean::cleanPolygon_data()
{
    QTest::addColumn<Points>("before");
    QTest::addColumn<Points>("after");

    const Points square = flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // Dropping the tip (5, 15) leaves (5, 10) twice. One of them goes as a double, the other
    // because it lies on the edge from (10, 10) to (0, 10).
    QTest::newRow("spiked square") << flat({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 15}, {5, 10}, {0, 10}})
                                   << square;
    QTest::newRow("plain square") << square << square;
    QTest::newRow("mid-edge vertex") << flat({{0, 0}, {5, 0}, {10, 0}, {0, 10}}) << flat({{0, 0}, {10, 0}, {0, 10}});
    // Here the vertex to drop is the first one, lying between the last vertex and the second, so
    // the contour then starts at (0, 0).
    QTest::newRow("on the closing edge") << flat({{0, 5}, {0, 0}, {10, 0}, {0, 10}})
                                         << flat({{0, 0}, {10, 0}, {0, 10}});
    // Of two vertices this close the later one stays, so the corner moves to (10.004, 0.003).
    QTest::newRow("doubled corner") << flat({{0, 0}, {10, 0}, {10.004, 0.003}, {0, 10}})
                                    << flat({{0, 0}, {10.004f, 0.003f}, {0, 10}});
    // Fewer than three vertices enclose nothing and are removed altogether.
    QTest::newRow("two vertices") << flat({{0, 0}, {10, 0}}) << Points();
    QTest::newRow("one vertex") << flat({{3, 3}}) << Points();
    // A spike whose tip is the first vertex: the scan wraps round, and the
    // two ends left equal are the closing pair, which is never compared.
    QTest::newRow("spike at the start") << flat({{5, 15}, {5, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {5, 10}})
                                        << flat({{5, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {5, 10}});
}

void TestHiddenLineClean::cleanPolygon()
{
    QFETCH(Points, before);
    QFETCH(Points, after);
    Face f;
    setContour(f, before);
    ::cleanPolygon(f.get(), nullptr);
    const Points got = points(f.p);
    QCOMPARE(got.size(), after.size());
    // qFuzzyCompare is relative and does not work against an exact zero, so 1 is added to every
    // coordinate on both sides.
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(qFuzzyCompare(got[i] + QVector3D(1, 1, 1), after[i] + QVector3D(1, 1, 1)),
                 qPrintable(QString("vertex %1").arg(i)));
}

void TestHiddenLineClean::cleanDoublePoint_data()
{
    QTest::addColumn<Points>("before");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("usable");

    QTest::newRow("0.005 apart merge") << flat({{0, 0}, {0.005, 0.005}, {10, 0}, {10, 10}}) << 3 << true;
    QTest::newRow("0.02 apart stay") << flat({{0, 0}, {0.02, 0}, {10, 0}, {10, 10}}) << 4 << true;
    // The closing pair is not compared, so all four vertices stay and the contour counts as
    // usable.
    QTest::newRow("last equals first") << flat({{0, 0}, {10, 0}, {10, 10}, {0, 0}}) << 4 << true;
    // Neighbours are 0.003 apart and the ends of the run 0.009, all within 0.01, so the four
    // become one and 6 vertices become 3.
    QTest::newRow("a run of four") << flat({{0, 0}, {0, 0.003}, {0, 0.006}, {0, 0.009}, {10, 0}, {10, 10}}) << 3
                                   << true;
    // The merge itself works, but two vertices are no outline, and the answer is false.
    QTest::newRow("left with two") << flat({{0, 0}, {0.001, 0}, {10, 0}}) << 2 << false;
}

void TestHiddenLineClean::cleanDoublePoint()
{
    QFETCH(Points, before);
    QFETCH(int, left);
    QFETCH(bool, usable);
    Face f;
    setContour(f, before);
    // The :: is needed: inside this slot the bare name would mean the slot itself.
    QCOMPARE(::cleanDoublePoint(f.get(), nullptr), usable);
    QCOMPARE(f->contours[0].vertex_count, left);
    Face none;
    // A polygon with no contour at all is not usable either.
    QVERIFY(!::cleanDoublePoint(none.get(), nullptr));
}

void TestHiddenLineClean::perspectiveDepths()
{
    DocumentoProva doc;
    QVERIFY(doc.mycamera);
    // The near and far distances fix how a projected depth maps back to a distance from the eye,
    // so they are set before any depth is taken.
    doc.mycamera->setDistanzaMinima(10);
    doc.mycamera->setDistanzaMassima(1000);
    // 0.005 apart once projected, some 0.04 apart in the view.
    const double z1 = 0.5, z2 = 0.505;
    // In parallel projection the removal lends no camera.
    QVERIFY(isPoint3DEqual(1, 1, z1, 1, 1, z2, 0.01, 0.01, 0.01, nullptr));
    // With these distances the two depths come to about -13.29 and -13.25. Their gap is over the
    // 0.01 allowed, although the projected values differ by only 0.005.
    QVERIFY(std::fabs(depthEye(z1, &doc) - depthEye(z2, &doc)) > 0.01);
    QVERIFY(!isPoint3DEqual(1, 1, z1, 1, 1, z2, 0.01, 0.01, 0.01, &doc));
    // The camera changes the way depths are compared; x still counts as it stands, and 0.005 is
    // within 0.01.
    QVERIFY(isPoint3DEqual(1, 1, z1, 1.005, 1, z1, 0.01, 0.01, 0.01, &doc));
    // The two ends of the projected range are the far and near distances.
    QVERIFY(std::fabs(depthEye(-1, &doc) + 1000) < 1e-9);
    QVERIFY(std::fabs(depthEye(1, &doc) + 10) < 1e-9);
}

void TestHiddenLineClean::tJunction_data()
{
    QTest::addColumn<QVector3D>("q");
    QTest::addColumn<bool>("junction");

    // The segment (0, 0, 0) to (10, 0, 10).
    QTest::newRow("middle") << QVector3D(5, 0, 5) << true;
    // The tolerance works both ways: across the segment 0.005 still counts as on it and 0.02 does
    // not, while along it a point 0.005 from an end is taken for that end.
    QTest::newRow("off by 0.005") << QVector3D(5, 0.005f, 5) << true;
    QTest::newRow("off by 0.02") << QVector3D(5, 0.02f, 5) << false;
    QTest::newRow("0.005 from an end") << QVector3D(0.005f, 0, 0.005f) << false;
    QTest::newRow("0.005 from the other") << QVector3D(9.995f, 0, 9.995f) << false;
    QTest::newRow("0.02 from an end") << QVector3D(0.02f, 0, 0.02f) << true;
    QTest::newRow("beyond the end") << QVector3D(11, 0, 11) << false;
    // At x = 5 the segment has depth 5. Seen from the front the point lies on it, so depth alone
    // rules it out.
    QTest::newRow("other depth") << QVector3D(5, 0, 6) << false;
}

void TestHiddenLineClean::tJunction()
{
    QFETCH(QVector3D, q);
    QFETCH(bool, junction);
    // The floats of the row widen to double here, so 0.005f arrives slightly off 0.005, well clear
    // of the tolerance.
    const double p1[3] = {0, 0, 0}, p2[3] = {10, 0, 10}, r[3] = {q.x(), q.y(), q.z()};
    QCOMPARE(isTJunction(p1, p2, r, nullptr), junction);
    // A segment of no length has no junction.
    QVERIFY(!isTJunction(p1, p1, p1, nullptr));
}

void TestHiddenLineClean::addTjunction()
{
    Face f;
    setContour(f, flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    // On the closing edge (0, 10)-(0, 0): inserted at the front.
    QVERIFY(::addTjunction(0, 4, 0, f.get(), nullptr));
    // The insertion at the front moves every old vertex up by one, so indexes taken before the
    // call no longer hold.
    QCOMPARE(points(f.p), flat({{0, 4}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    // On the edge (10, 0)-(10, 10), now vertices 2 and 3.
    QVERIFY(::addTjunction(10, 6, 0, f.get(), nullptr));
    QCOMPARE(points(f.p), flat({{0, 4}, {0, 0}, {10, 0}, {10, 6}, {10, 10}, {0, 10}}));
    // The inserted vertex starts an edge of its own, and that edge is flagged like the others.
    QCOMPARE(f->contours[0].vertices[3].edge_flag, qint16(1));
    // A corner, or a point off every edge, changes nothing.
    QVERIFY(::addTjunction(10, 10, 0, f.get(), nullptr));
    QVERIFY(::addTjunction(5, 5, 0, f.get(), nullptr));
    // The calls answer true even when nothing is inserted, so the vertex count is what shows
    // whether the contour changed.
    QCOMPARE(f->contours[0].vertex_count, 6);
    // Holes are left alone.
    Face h;
    // The contour is flagged as a hole, and (5, 0) lies on its first edge, so it is the flag that
    // keeps the vertex out.
    addContour(h.p, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 1);
    QVERIFY(::addTjunction(5, 0, 0, h.get(), nullptr));
    QCOMPARE(h->contours[0].vertex_count, 3);
}

void TestHiddenLineClean::sharedEdges_data()
{
    QTest::addColumn<bool>("both");
    QTest::newRow("a only") << false;
    QTest::newRow("both") << true;
}

void TestHiddenLineClean::sharedEdges()
{
    QFETCH(bool, both);
    Face a, b;
    // Unit squares side by side at depth 3, touching along x = 1.
    square(a.p, 0, 0, 1, 1, 3);
    square(b.p, 1, 0, 2, 1, 3);
    QVERIFY(testEdges(a.get(), b.get(), both, nullptr));
    // a's edge (1, 0)-(1, 1) starts at its vertex 1; b's (1, 1)-(1, 0) at 3.
    for (int v = 0; v < 4; ++v) {
        // A flag belongs to the edge that starts at its vertex. The shared edge is cleared in a,
        // and in b only when both is set.
        QCOMPARE(a->contours[0].vertices[v].edge_flag, qint16(v == 1 ? 0 : 1));
        QCOMPARE(b->contours[0].vertices[v].edge_flag, qint16(both && v == 3 ? 0 : 1));
    }
    // Set to -1 so that the 0 and the 3 below must have been written by the search.
    int contour = -1, vertex = -1;
    QVERIFY(overlapPoligons3D(1, 1, 3, 1, 0, 3, b.get(), &contour, &vertex, nullptr));
    QCOMPARE(contour, 0);
    QCOMPARE(vertex, 3);
    // At another depth the edges are not shared.
    Face c;
    // The same outline as b but one unit deeper, so it differs from the shared case in depth
    // alone.
    square(c.p, 1, 0, 2, 1, 4);
    QVERIFY(!testEdges(a.get(), c.get(), false, nullptr));
}

void TestHiddenLineClean::farBoxesAreNotExamined()
{
    Face a, b;
    square(a.p, 0, 0, 1, 1, 0);
    square(b.p, 1, 0, 2, 1, 0);
    // b's box says it lies 1.5 to the right: its edges are never looked at.
    b->min_x = a->max_x + 1.5;
    // Only the box is moved; the vertices still touch a. What changes the answer is therefore the
    // box and not the edges.
    b->max_x = b->min_x + 1;
    QVERIFY(!testEdges(a.get(), b.get(), true, nullptr));
    // A gap of 0.9 between the boxes still lets the edges be compared, and these do touch.
    b->min_x = a->max_x + 0.9;
    QVERIFY(testEdges(a.get(), b.get(), true, nullptr));
}

void TestHiddenLineClean::nestedOutlines_data()
{
    QTest::addColumn<QVector<int>>("order"); // 0 outer, 1 hole, 2 island
    QTest::newRow("outer, hole, island") << QVector<int>{0, 1, 2};
    QTest::newRow("outer, island, hole") << QVector<int>{0, 2, 1};
    QTest::newRow("island, hole, outer") << QVector<int>{2, 1, 0};
    QTest::newRow("hole, outer, island") << QVector<int>{1, 0, 2};
}

void TestHiddenLineClean::nestedOutlines()
{
    QFETCH(QVector<int>, order);
    // Half the side of each square, indexed by role and not by place in the list.
    const double sizes[3] = {50, 30, 10};
    // findPolHole takes a plain array, so these are not wrapped in Face: each is zeroed before it
    // is filled and freed by hand at the end.
    gpc_polygon list[3];
    for (int i = 0; i < 3; ++i) {
        zeroPol(&list[i]);
        const double s = sizes[order[i]];
        square(list[i], -s, -s, s, s, 0);
    }
    QVERIFY(findPolHole(list, 3));
    // Turns the order round, from role to place: for {1, 0, 2} the outer outline is list[1] and
    // the hole list[0].
    const int outer = order.indexOf(0), hole = order.indexOf(1), island = order.indexOf(2);
    QVERIFY(!list[outer].degenerate);
    // The hole stops being a piece of its own. Its outline becomes the second contour of the outer
    // one, flagged as a hole, while the island stays a separate piece.
    QVERIFY(list[hole].degenerate);
    QVERIFY(!list[island].degenerate);
    QCOMPARE(list[outer].contour_count, 2);
    QVERIFY(list[outer].holes[1]);
    // The hole's square starts at -30 and the island's at -10, so this tells which of the two was
    // taken in.
    QCOMPARE(list[outer].contours[1].vertices[0].x, -30.0);
    QCOMPARE(list[island].contour_count, 1);
    // What is drawn: the ring between 50 and 30, and the island.
    QVERIFY(insidePolygon(&list[outer], 40, 0));
    // The point lies between the island's 10 and the hole's 30, inside the gap.
    QVERIFY(!insidePolygon(&list[outer], 20, 0));
    for (gpc_polygon& p : list)
        gpc_free_polygon(&p);
}

void TestHiddenLineClean::longContourCleansWhole()
{
    // Every vertex doubled, and a spike on every other edge: one scan of
    // each step leaves the plain polygon.
    Points ring;
    // At 1.8 degrees a step each corner stands about 0.49 off the line through its neighbours, far
    // over the tolerance, so no real corner may go as collinear.
    const int corners = 200;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * M_PI * i / corners;
        const QVector3D p(float(1000 * std::cos(a)), float(1000 * std::sin(a)), 0);
        // The double is 0.001 away, near enough to merge. Either of the two may remain, which the
        // 0.01 allowed on the radius covers.
        ring << p << p + QVector3D(0.001f, 0, 0);
        // Odd corners get a spike out to radius 1100 and back. Even ones give 2 points and odd
        // ones 4, so 600 vertices must come down to 200.
        if (i % 2)
            ring << p * 1.1f << p;
    }
    Face f;
    setContour(f, ring);
    ::cleanPolygon(f.get(), nullptr);
    QCOMPARE(f->contours[0].vertex_count, corners);
    for (const QVector3D& p : points(f.p))
        QVERIFY(std::fabs(p.length() - 1000) < 0.01);
}

// Creates the application object before the tests run; one of them builds a whole document with a
// camera.
QTEST_MAIN(TestHiddenLineClean)
#include "tst_hiddenlineclean.moc"
