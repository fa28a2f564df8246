// The helpers of the joining of visible pieces: one plane and one colour,
// shared edges with their joining points, T-junctions across the list, the
// union of a group and the cleaning of drawing-plane polygons.
#include <QtTest>

#include <cmath>
#include <new>

#include "geometry3d/hiddenlinekernel.h"
#include "geometry3d/hiddenlineunit.h"
#include "hiddenlinefaces.h"
#include "registrotracce.h"

using namespace hiddentest;

using Points = QVector<QVector3D>;
// Runs the joining helpers on small hand-made polygons and compares the vertices, edge flags and
// colours they leave. Outlines come from flat(), go into one polygon through setPoints() or into
// the unit's drawing list through setPieces(), and are read back with points(). The tests share
// one unit, so init() and cleanup() reset its switches and release its lists around each row.
// Declaring the outline type to Qt lets the data tables carry whole outlines for QFETCH.
Q_DECLARE_METATYPE(Points)

namespace {

// Frees the old contours first, so p must already hold a valid count and pointer; raw memory has
// to go through zeroPol() before it comes here.
void setPoints(gpc_polygon& p, const Points& points)
{
    gpc_free_polygon(&p);
    hiddentest::makeFace(p, points);
}

// QVector3D holds floats, so a value such as 10.001 is rounded here. Expected outlines built the
// same way carry the same rounding and can be compared exactly.
Points flat(std::initializer_list<QPointF> list)
{
    Points out;
    for (const QPointF& q : list)
        out.append(QVector3D(float(q.x()), float(q.y()), 0));
    return out;
}

// pListPolDraw made of the given outlines, as the removal leaves it.
void setPieces(HiddenLineUnit& hl, const QVector<Points>& pieces)
{
    // Has to run before the next two assignments; after them it would act on the new count and
    // pointer, not on the old list.
    hl.deinitializeView();
    hl.nPolDraw = pieces.size();
    hl.pListPolDraw = new gpc_polygon[std::size_t(pieces.size())];
    for (int i = 0; i < pieces.size(); ++i) {
        zeroPol(&hl.pListPolDraw[i]);
        setPoints(hl.pListPolDraw[i], pieces[i]);
    }
}

} // namespace

class TestHiddenLineGiunzione : public QObject
{
    Q_OBJECT

    HiddenLineUnit m_hl;

private slots:
    void init()
    {
        HiddenLineUnit& hl = m_hl;
        defaultParametriVR();
        hl.perspectiveOn = false;
        // joiningPoint() expects 0 here and noJoiningPoint() expects 1, so the count must start
        // afresh for each test.
        hl.failAdj = 0;
    }
    // A failed QCOMPARE returns from the test at once. Releasing the view here rather than at the
    // end of the tests makes it happen in that case too.
    void cleanup()
    {
        HiddenLineUnit& hl = m_hl;
        hl.removeOK = 0;
        hl.deinitializeView();
    }
    void samePlane_data();
    void samePlane();
    void adjacent_data();
    void adjacent();
    void joiningPoint();
    void closingEdgeJoiningPoint();
    void noJoiningPoint();
    void joiningPointWithoutMemory();
    void tJunctionsAcrossPieces();
    void tJunctionsOnALongPiece();
    void groupUnion();
    void cleanPolygon2D_data();
    void cleanPolygon2D();
};

void TestHiddenLineGiunzione::samePlane_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<float>("alpha");
    QTest::addColumn<bool>("same");
    QTest::newRow("15 degrees") << 15.0 << 1.0f << true;
    // The value is 19.999, so the result does not hang on rounding at 20 itself.
    QTest::newRow("20 degrees") << 19.999 << 1.0f << true;
    QTest::newRow("25 degrees") << 25.0 << 1.0f << false;
    QTest::newRow("15 degrees, other alpha") << 15.0 << 0.5f << false;
    // The normals are opposite here, about (0, 0, -3) against (0, 0, 2), and still count as one
    // plane: the side a face looks to does not matter.
    QTest::newRow("facing the other way") << 180.0 << 1.0f << true;
}

void TestHiddenLineGiunzione::samePlane()
{
    QFETCH(double, degrees);
    QFETCH(float, alpha);
    QFETCH(bool, same);
    Face a, b;
    const double r = degrees * M_PI / 180;
    // The normals have lengths 2 and 3 and the offsets differ, so the angle must be taken on
    // normalised vectors and the offset left out. At 15 degrees b is about (0.776, 0, 2.898): the
    // dot product 5.796 over 6 gives 0.966, the cosine of 15 degrees.
    a->view_plane = plane{0, 0, 2, 5};
    b->view_plane = plane{std::sin(r) * 3, 0, std::cos(r) * 3, -1};
    a->red = b->red = 0.3f;
    a->green = b->green = 0.4f;
    a->blue = b->blue = 0.5f;
    a->alpha = 1;
    b->alpha = alpha;
    QCOMPARE(testSamePlane(a.get(), b.get()), same);
    // The answer must not depend on which face comes first.
    QCOMPARE(testSamePlane(b.get(), a.get()), same);
}

void TestHiddenLineGiunzione::adjacent_data()
{
    QTest::addColumn<Points>("other");
    QTest::addColumn<bool>("adjacent");
    // Index of the vertex of the other face whose edge flag must drop to 0. The value -1 matches
    // no vertex, so all four flags must stay 1.
    QTest::addColumn<int>("hiddenOfOther");
    QTest::newRow("sharing a side") << flat({{10, 10}, {10, 0}, {20, 0}, {20, 10}}) << true << 0;
    QTest::newRow("sharing it the same way round") << flat({{10, 0}, {10, 10}, {20, 10}, {20, 0}}) << true << 0;
    QTest::newRow("touching at a corner") << flat({{10, 10}, {20, 10}, {20, 20}, {10, 20}}) << false << -1;
    QTest::newRow("boxes 1.5 apart") << flat({{11.5, 0}, {21.5, 0}, {21.5, 10}, {11.5, 10}}) << false << -1;
    QTest::newRow("boxes 0.5 apart") << flat({{10.5, 0}, {20.5, 0}, {20.5, 10}, {10.5, 10}}) << false << -1;
}

void TestHiddenLineGiunzione::adjacent()
{
    HiddenLineUnit& hl = m_hl;
    QFETCH(Points, other);
    QFETCH(bool, adjacent);
    QFETCH(int, hiddenOfOther);
    Face a, b;
    setPoints(a.p, flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    setPoints(b.p, other);
    // With the third argument false the call only marks the shared edge; the vertex count checked
    // at the end shows that no point was inserted.
    QCOMPARE(hl.verifyAdjacent(a.get(), b.get(), false, nullptr), adjacent);
    // a's side from (10, 0) to (10, 10) starts at its vertex 1.
    for (int k = 0; k < 4; ++k) {
        // The flag belongs to the edge that starts at the vertex. The cast is needed because
        // QCOMPARE wants both sides of one type.
        QCOMPARE(a->contours[0].vertices[k].edge_flag, qint16(adjacent && k == 1 ? 0 : 1));
        QCOMPARE(b->contours[0].vertices[k].edge_flag, qint16(k == hiddenOfOther ? 0 : 1));
    }
    QCOMPARE(a->contours[0].vertex_count, 4);
}

void TestHiddenLineGiunzione::joiningPoint()
{
    HiddenLineUnit& hl = m_hl;
    // Squares of side 10 sharing a whole side: the point goes between the
    // side's ends, 0.9 L from its midpoint, inside the other square.
    Face a, b;
    setPoints(a.p, flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    setPoints(b.p, flat({{10, 0}, {20, 0}, {20, 10}, {10, 10}}));
    QVERIFY(hl.verifyAdjacent(a.get(), b.get(), true, nullptr));
    QCOMPARE(hl.failAdj, 0);
    const Points after = points(a.p);
    // Checked before the indexed reads below: a failure returns here, so they cannot run past the
    // end.
    QCOMPARE(after.size(), 5);
    QCOMPARE(after[1], QVector3D(10, 0, 0));
    // The side runs from (10, 0) to (10, 10): midpoint (10, 5), L = 10, so the point lies 9
    // further along x. The tolerance absorbs the rounding of 0.9.
    QVERIFY((after[2] - QVector3D(19, 5, 0)).length() < 1e-5f);
    QCOMPARE(after[3], QVector3D(10, 10, 0));
    QCOMPARE(a->contours[0].vertices[1].edge_flag, qint16(0));
    QCOMPARE(a->contours[0].vertices[2].edge_flag, qint16(1));
}

void TestHiddenLineGiunzione::closingEdgeJoiningPoint()
{
    HiddenLineUnit& hl = m_hl;
    // The shared side is a's closing edge: the point goes after its last
    // vertex, and its depth comes from a's plane.
    Face a, b;
    setPoints(a.p, {QVector3D(10, 10, 5), QVector3D(0, 10, 5), QVector3D(0, 0, 5), QVector3D(10, 0, 5)});
    setPoints(b.p, {QVector3D(10, 0, 5), QVector3D(20, 0, 5), QVector3D(20, 10, 5), QVector3D(10, 10, 5)});
    QVERIFY(hl.verifyAdjacent(a.get(), b.get(), true, nullptr));
    const Points after = points(a.p);
    QCOMPARE(after.size(), 5);
    QCOMPARE(after[0], QVector3D(10, 10, 5));
    QCOMPARE(after[3], QVector3D(10, 0, 5));
    // Appended as vertex 4, so vertices 0 to 3 keep their indices. With the midpoint at (10, 5)
    // and L = 10, x is again 10 + 9 = 19.
    QVERIFY((after[4] - QVector3D(19, 5, 5)).length() < 1e-5f);
    QCOMPARE(a->contours[0].vertices[3].edge_flag, qint16(0));
    QCOMPARE(a->contours[0].vertices[4].edge_flag, qint16(1));
}

void TestHiddenLineGiunzione::noJoiningPoint()
{
    HiddenLineUnit& hl = m_hl;
    // b is a sliver beside a: no ray from the shared side finds room in it.
    Face a, b;
    setPoints(a.p, flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    setPoints(b.p, flat({{10, 0}, {10.001, 0}, {10.001, 10}, {10, 10}}));
    double x = 0, y = 0, z = 0;
    // Vertices 1 and 2 are the ends of a's shared side. The sliver is only 0.001 wide.
    QVERIFY(!expandPolygon(a.get(), b.get(), 0, 1, 2, &x, &y, &z, 0));
    // The faces still count as adjacent when no point is found: failAdj records the miss and a
    // keeps its four vertices.
    QVERIFY(hl.verifyAdjacent(a.get(), b.get(), true, nullptr));
    QCOMPARE(hl.failAdj, 1);
    QCOMPARE(a->contours[0].vertex_count, 4);
}

void TestHiddenLineGiunzione::joiningPointWithoutMemory()
{
    HiddenLineUnit& hl = m_hl;
    // A contour that cannot grow ends the run; it is not left half made.
    Face a, b;
    setPoints(a.p, flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    setPoints(b.p, flat({{10, 0}, {20, 0}, {20, 10}, {10, 10}}));
    // Armed after both faces are built, so that their own allocations do not use up the count.
    hl.hiddenLineFailAllocationAfter(1);
    QVERIFY_EXCEPTION_THROWN(hl.verifyAdjacent(a.get(), b.get(), true, nullptr), std::bad_alloc);
    hl.hiddenLineFailAllocationAfter(-1);
    QCOMPARE(a->contours[0].vertex_count, 4);
}

void TestHiddenLineGiunzione::tJunctionsAcrossPieces()
{
    HiddenLineUnit& hl = m_hl;
    setPieces(hl, {flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), flat({{10, 0}, {20, 0}, {20, 5}, {10, 5}})});
    // Only after a removal.
    hl.removeOK = 0;
    hl.checkPolygons(nullptr);
    QCOMPARE(hl.pListPolDraw[0].contours[0].vertex_count, 4);
    hl.removeOK = 1;
    // Set by hand to show that checkPolygons() settles the flag again for a sound piece.
    hl.pListPolDraw[0].degenerate = 1;
    hl.checkPolygons(nullptr);
    QCOMPARE(hl.pListPolDraw[0].degenerate, qint16(0));
    const Points a = points(hl.pListPolDraw[0]);
    // The corner (10, 5) of piece 1 falls inside the side of piece 0 from (10, 0) to (10, 10).
    // Piece 1 gains nothing, since (10, 10) lies beyond its own side, which ends at y = 5.
    QVERIFY(a.contains(QVector3D(10, 5, 0)));
    QCOMPARE(a.size(), 5);
    QCOMPARE(points(hl.pListPolDraw[1]).size(), 4);
}

void TestHiddenLineGiunzione::tJunctionsOnALongPiece()
{
    HiddenLineUnit& hl = m_hl;
    // Ten small pieces along a long one, listed after and before it: each
    // corner on its side goes into it, whatever the sizes.
    QVector<Points> pieces;
    for (int k = 0; k < 5; ++k)
        pieces << flat({{10.0 * k, 10}, {10.0 * k + 10, 10}, {10.0 * k + 10, 20}, {10.0 * k, 20}});
    pieces << flat({{0, 0}, {100, 0}, {100, 10}, {0, 10}});
    for (int k = 5; k < 10; ++k)
        pieces << flat({{10.0 * k, 10}, {10.0 * k + 10, 10}, {10.0 * k + 10, 20}, {10.0 * k, 20}});
    setPieces(hl, pieces);
    hl.removeOK = 1;
    hl.checkPolygons(nullptr);
    const Points longOne = points(hl.pListPolDraw[5]);
    // The corners at x = 10 to 90 go in, nine in all; those at 0 and 100 are already its own. Each
    // of the nine belongs to two small pieces, yet must be inserted once.
    QCOMPARE(longOne.size(), 4 + 9);
    for (int k = 1; k < 10; ++k)
        QVERIFY(longOne.contains(QVector3D(float(10 * k), 10, 0)));
    for (int i = 0; i < hl.nPolDraw; ++i)
        if (i != 5)
            QCOMPARE(points(hl.pListPolDraw[i]).size(), 4);
}

void TestHiddenLineGiunzione::groupUnion()
{
    HiddenLineUnit& hl = m_hl;
    setPieces(hl,
              {flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), flat({{30, 0}, {40, 0}, {40, 10}, {30, 10}}),
               flat({{10, 0}, {20, 0}, {20, 10}, {10, 10}}), flat({{20, 0}, {30, 0}, {30, 10}, {20, 10}})});
    // Pieces 0 and 2 get different reds, so the result shows that the union keeps the attributes
    // of the piece the walk starts from.
    hl.pListPolDraw[0].red = 0.25f;
    hl.pListPolDraw[0].attribute = 3;
    hl.pListPolDraw[2].red = 0.75f;
    // A chain 0 - 2 - 3 - 1.
    QVector<StructLista*> neighbours(4, nullptr);
    // Each link is entered in both lists, because the walk can only follow the list of the piece
    // it stands on.
    hl.InserisciTestaLista(&neighbours[0], 2);
    hl.InserisciTestaLista(&neighbours[2], 0);
    hl.InserisciTestaLista(&neighbours[2], 3);
    hl.InserisciTestaLista(&neighbours[3], 2);
    hl.InserisciTestaLista(&neighbours[3], 1);
    hl.InserisciTestaLista(&neighbours[1], 3);
    // The count is also the index of the slot being filled: vProf() builds the union in slot 0 and
    // the caller raises the count afterwards.
    hl.nPolDrawSmall = 0;
    hl.pListPolDrawSmall = new gpc_polygon[4];
    for (int i = 0; i < 4; ++i)
        zeroPol(&hl.pListPolDrawSmall[i]);
    QVector<short> visited(4, 0);
    // Goes in as 1 to mark the start of a group and comes back as 0 once a piece has been taken.
    short first = 1;
    hl.vProf(0, neighbours.data(), visited.data(), &first);
    ++hl.nPolDrawSmall;
    QCOMPARE(visited, (QVector<short>{1, 1, 1, 1}));
    QCOMPARE(first, short(0));
    const gpc_polygon& joined = hl.pListPolDrawSmall[0];
    QCOMPARE(joined.contour_count, 1);
    // Four squares of 100 each; a piece missed or taken twice would show in the area or in the
    // contour count.
    QVERIFY(std::fabs(calculateArea(&joined) - 400) < 1e-6);
    QCOMPARE(joined.red, 0.25f);
    QCOMPARE(joined.attribute, qint16(3));
    for (StructLista*& list : neighbours)
        libera_lista(&list);
}

void TestHiddenLineGiunzione::cleanPolygon2D_data()
{
    QTest::addColumn<Points>("before");
    QTest::addColumn<Points>("after");
    QTest::addColumn<bool>("degenerate");
    QTest::addColumn<QString>("trace");
    QTest::newRow("triangle of area 0.3") << flat({{0, 0}, {1, 0}, {0, 0.6}}) << Points() << true
                                          << "errore su minscarto";
    // The outline comes back unchanged; only the flag tells that it cannot be drawn.
    QTest::newRow("two vertices") << flat({{0, 0}, {1, 0}}) << flat({{0, 0}, {1, 0}}) << true << "error1";
    // The spike leaves (5, 10), climbs to (5, 210) and returns 0.008 away. Its first foot and its
    // tip go, while the returning foot (5.008, 10) stays.
    QTest::newRow("spike back within 0.01")
        << flat({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 210}, {5.008, 10}, {0, 10}})
        << flat({{0, 0}, {10, 0}, {10, 10}, {5.008, 10}, {0, 10}}) << false << "Tscarto";
    // The extra corner makes a triangle of area 0.25 with its neighbours (10, 10) and (0, 10), so
    // it is dropped and the square remains.
    QTest::newRow("small corner") << flat({{0, 0}, {10, 0}, {10, 10}, {10.05, 10.05}, {0, 10}})
                                  << flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}}) << false << "minscarto";
    QTest::newRow("plain square") << flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}})
                                  << flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}}) << false << "";
}

void TestHiddenLineGiunzione::cleanPolygon2D()
{
    QFETCH(Points, before);
    QFETCH(Points, after);
    QFETCH(bool, degenerate);
    QFETCH(QString, trace);
    RegistroTracce traces;
    Face f;
    setPoints(f.p, before);
    // Cleared first, so that a 1 found afterwards comes from the call.
    f->degenerate = 0;
    ::cleanPolygon2D(f.get());
    QCOMPARE(bool(f->degenerate), degenerate);
    // A degenerate row with an empty expected outline leaves the remaining vertices unchecked.
    if (!degenerate || !after.isEmpty())
        QCOMPARE(points(f.p), after);
    // The word searched for in the other branch is part of both "Tscarto" and "minscarto", so one
    // search rules out either removal.
    if (!trace.isEmpty())
        QVERIFY(traces.contiene(trace));
    else
        QVERIFY(!traces.contiene("scarto"));
}

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(TestHiddenLineGiunzione)
#include "tst_hiddenlineunit_giunzione.moc"
