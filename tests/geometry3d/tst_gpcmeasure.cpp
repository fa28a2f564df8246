// The small measures and edits of the clipper's polygons: point tests,
// orientation, area, the area filters and single-vertex edits.
#include <QtTest>

#include <cstdio>
#include <unistd.h>

#include "geometry3d/gpc.h"
#include "gpcpolygons.h"

using namespace gpctest;

namespace {

// Frees the contours of the record when the test function ends, also when a failed check returns
// early.
struct Owned
{
    gpc_polygon p;
    ~Owned() { gpc_free_polygon(&p); }
};

// What a call writes to the standard output.
template <typename Call>
QByteArray standardOutput(Call call)
{
    // Text still in the buffer from before the call would otherwise end up in the file and be
    // taken for output of the call.
    std::fflush(stdout);
    // A writable array and not a pointer to a literal, because mkstemp writes the name it has
    // chosen over the X characters.
    char name[] = "/tmp/gpcmeasureXXXXXX";
    const int file = mkstemp(name);
    // Keeps a second descriptor to the real output, as the dup2 below closes the first one.
    const int saved = dup(STDOUT_FILENO);
    dup2(file, STDOUT_FILENO);
    call();
    // Must come before the output is switched back, or buffered text of the call would go to the
    // real output and be missing from the file.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // Opened anew by name to read from the start: the descriptor used for writing has its position
    // at the end of the text.
    QFile written(QString::fromLocal8Bit(name));
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    close(file);
    unlink(name);
    return bytes;
}

} // namespace

// Each test builds its own record, and each table row gets a new one. Several of the functions
// tested change the record they are given, so those tests check what is left in it, including the
// fields that must not change, as well as the answer.
class TestGpcMeasure : public QObject
{
    Q_OBJECT

private slots:
    void insideUnitSquare_data();
    void insideUnitSquare();
    void pointInAHoleIsOutside();
    void orientation_data();
    void orientation();
    void filterInPlace_data();
    void filterInPlace();
    void filterIntoNewRecord();
    void removeVertex_data();
    void removeVertex();
    void addVertexFirst();
    void zeroPolIsOpaqueBlack();
    void counts();
};

void TestGpcMeasure::insideUnitSquare_data()
{
    QTest::addColumn<QPolygonF>("ring");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("inside");
    // Kept apart because insideCounturd answers differently from the other three functions on some
    // borders and on the line of an edge.
    QTest::addColumn<int>("insideFar"); // insideCounturd
    const QPolygonF square = rect(0, 0, 1, 1);
    QTest::newRow("centre") << square << QPointF(0.5, 0.5) << 1 << 1;
    // The plain tests treat the border as half open: points on the left and bottom edges are
    // outside, points on the right and top edges inside. Squares set side by side thus do not both
    // claim a point on their common edge. insideCounturd answers 0 on all four edges.
    QTest::newRow("left edge") << square << QPointF(0, 0.5) << 0 << 0;
    QTest::newRow("bottom edge") << square << QPointF(0.5, 0) << 0 << 0;
    QTest::newRow("right edge") << square << QPointF(1, 0.5) << 1 << 0;
    QTest::newRow("top edge") << square << QPointF(0.5, 1) << 1 << 0;
    QTest::newRow("outside") << square << QPointF(1.5, 0.5) << 0 << 0;
    const QPolygonF ell({QPointF(0, 0), QPointF(2, 0), QPointF(2, 1), QPointF(1, 1), QPointF(1, 2), QPointF(0, 2)});
    // Inside, on the line of the edge from (2, 1) to (1, 1).
    QTest::newRow("L on an edge's line") << ell << QPointF(0.5, 1) << 1 << 0;
    QTest::newRow("L inside") << ell << QPointF(0.5, 1.5) << 1 << 1;
    // Within the bounds of the L, 0 to 2 both ways, but in the corner that is cut out, so a mere
    // test of the bounds would fail.
    QTest::newRow("L notch") << ell << QPointF(1.5, 1.5) << 0 << 0;
}

void TestGpcMeasure::insideUnitSquare()
{
    QFETCH(QPolygonF, ring);
    QFETCH(QPointF, point);
    QFETCH(int, inside);
    QFETCH(int, insideFar);
    Owned o;
    addRing(o.p, ring);
    QCOMPARE(insideCountur(&o.p.contours[0], point.x(), point.y()), inside);
    // With a single ring and no hole, the polygon tests must give the same answer as the contour
    // test.
    QCOMPARE(insidePolygon(&o.p, point.x(), point.y()), inside);
    QCOMPARE(insidePolygond(&o.p, point.x(), point.y()), inside);
    QCOMPARE(insideCounturd(&o.p.contours[0], point.x(), point.y()), insideFar);
}

void TestGpcMeasure::pointInAHoleIsOutside()
{
    Owned o;
    addRing(o.p, rect(0, 0, 10, 10));
    addRing(o.p, reversed(rect(4, 4, 6, 6)), 1);
    QCOMPARE(insidePolygon(&o.p, 5, 5), 0);
    QCOMPARE(insidePolygon(&o.p, 2, 5), 1);
    // The point is 0.00005 away from the segment and counts as on it; at 0.0002 in the next line
    // it no longer does.
    QCOMPARE(verifyPoint(0, 0, 10, 0, 5, 0.5e-4), qint16(1));
    QCOMPARE(verifyPoint(0, 0, 10, 0, 5, 2e-4), qint16(0));
    // The segment is only about 0.00007 long, and the answer is 0 even for its own starting point.
    QCOMPARE(verifyPoint(0, 0, 0.5e-4, 0.5e-4, 0, 0), qint16(0));
}

void TestGpcMeasure::orientation_data()
{
    QTest::addColumn<QPolygonF>("ring");
    QTest::addColumn<int>("clockwise");
    // Goes up first and then right. The cross products of successive vertices add up to -2, a
    // signed area of -1.
    const QPolygonF turn({QPointF(0, 0), QPointF(0, 1), QPointF(1, 1), QPointF(1, 0)});
    // Clockwise is -1 and the opposite is 1. Both are nonzero, so the answer must be compared and
    // not used as a truth value.
    QTest::newRow("clockwise") << turn << -1;
    QTest::newRow("counter-clockwise") << reversed(turn) << 1;
    // A ring without area has no direction and is answered like a counter-clockwise one, as is the
    // empty ring below.
    QTest::newRow("flat") << points({QPointF(0, 0), QPointF(1, 1), QPointF(2, 2)}) << 1;
    QTest::newRow("empty") << QPolygonF() << 1;
}

void TestGpcMeasure::orientation()
{
    QFETCH(QPolygonF, ring);
    QFETCH(int, clockwise);
    Owned o;
    addRing(o.p, ring);
    QCOMPARE(int(isClockwise(&o.p)), clockwise);
    QCOMPARE(int(isClockwiseContour(&o.p.contours[0])), clockwise);
    // The area of a contour carries no sign: the square gives 1 in both directions.
    QCOMPARE(calculateAreaCountour(&o.p.contours[0]), ring.size() == 4 ? 1.0 : 0.0);
}

void TestGpcMeasure::filterInPlace_data()
{
    QTest::addColumn<QList<double>>("sides"); // squares of side sqrt(area)
    QTest::addColumn<QList<double>>("kept");
    QTest::newRow("0.2, 3, 0.4") << QList<double>{0.2, 3, 0.4} << QList<double>{3};
    QTest::newRow("3, 0.2, 4") << QList<double>{3, 0.2, 4} << QList<double>{3, 4};
    QTest::newRow("a single 0.2") << QList<double>{0.2} << QList<double>();
    // A ring exactly at the minimum of 0.5 is kept; only smaller ones go.
    QTest::newRow("a single 0.5") << QList<double>{0.5} << QList<double>{0.5};
    QTest::newRow("0.2 and 0.3") << QList<double>{0.2, 0.3} << QList<double>();
    QTest::newRow("none") << QList<double>() << QList<double>();
}

void TestGpcMeasure::filterInPlace()
{
    QFETCH(QList<double>, sides);
    QFETCH(QList<double>, kept);
    Owned o;
    o.p.tag = 9;
    o.p.floor = 3;
    o.p.red = 0.5f;
    o.p.alpha = 0.25f;
    double x = 0;
    // Each ring is one wide and as high as its value, so the value is its area. Steps of 10 keep
    // the rings apart.
    for (double area : sides) {
        addRing(o.p, rect(x, 0, x + 1, area), int(x) % 2);
        x += 10;
    }
    const int answer = filterPolygon1(&o.p, 0.5);
    QCOMPARE(answer > 0, !kept.isEmpty());
    // When no ring reaches the minimum, the record is marked as degenerate; the header fields
    // below keep their values in either case.
    QCOMPARE(o.p.degenerate, qint16(kept.isEmpty() ? 1 : 0));
    QCOMPARE(o.p.tag, 9);
    QCOMPARE(o.p.floor, 3);
    QCOMPARE(o.p.red, 0.5f);
    QCOMPARE(o.p.alpha, 0.25f);
    if (kept.isEmpty())
        return;
    QCOMPARE(o.p.contour_count, kept.size());
    // The rings that are left close up and keep their order: 3, 0.2, 4 becomes 3, 4.
    for (int c = 0; c < kept.size(); ++c)
        QCOMPARE(calculateAreaCountour(&o.p.contours[c]), kept[c]);
}

void TestGpcMeasure::filterIntoNewRecord()
{
    // Allocated on the heap because filterPolygon can point its argument to a new record; the
    // second pointer keeps the old one within reach for the checks and the delete.
    gpc_polygon* owner = new gpc_polygon;
    owner->tag = 5;
    addRing(*owner, rect(0, 0, 1, 0.2));
    addRing(*owner, rect(0, 0, 2, 2), 1);
    gpc_polygon* p = owner;
    QVERIFY(filterPolygon(p, 0.5) > 0);
    QVERIFY(p != owner);
    QCOMPARE(p->tag, 5);
    QCOMPARE(p->contour_count, 1);
    // The ring moves from index 1 to index 0, and its hole flag must move with it.
    QCOMPARE(p->holes[0], 1);
    QCOMPARE(calculateArea(p), 4.0);
    // The old record is emptied but not deleted, which remains the caller's task.
    QCOMPARE(owner->contour_count, 0);
    // Nothing reaches the minimum: the record stays as it was, unmarked.
    gpc_polygon* small = p;
    // Differs from filterPolygon1, which marks the record in this case: here the answer of 0 is
    // the only sign.
    QCOMPARE(filterPolygon(small, 10), 0);
    QCOMPARE(small, p);
    QCOMPARE(p->degenerate, qint16(0));
    QCOMPARE(p->contour_count, 1);
    gpc_free_polygon(p);
    delete p;
    delete owner;
}

void TestGpcMeasure::removeVertex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPolygonF>("left");
    QTest::addColumn<QByteArray>("printed");
    QTest::newRow("the middle one") << 1 << points({QPointF(0, 0), QPointF(0, 1)}) << QByteArray();
    QTest::newRow("the first") << 0 << points({QPointF(1, 0), QPointF(0, 1)}) << QByteArray();
    // A ring of three has the indices 0 to 2. Index 3 must leave it unchanged and print the
    // message, which is compared byte for byte, including the space at its end.
    QTest::newRow("past the end") << 3 << points({QPointF(0, 0), QPointF(1, 0), QPointF(0, 1)})
                                  << QByteArray("Indice errato ");
}

void TestGpcMeasure::removeVertex()
{
    QFETCH(int, index);
    QFETCH(QPolygonF, left);
    QFETCH(QByteArray, printed);
    Owned o;
    addRing(o.p, points({QPointF(0, 0), QPointF(1, 0), QPointF(0, 1)}));
    // The rows with an empty text also verify that a valid removal prints nothing.
    QCOMPARE(standardOutput([&] { gpc_remove_vertex(&o.p, 0, index); }), printed);
    QCOMPARE(o.p.contours[0].vertex_count, left.size());
    for (int v = 0; v < left.size(); ++v) {
        QCOMPARE(o.p.contours[0].vertices[v].x, left[v].x());
        QCOMPARE(o.p.contours[0].vertices[v].y, left[v].y());
    }
}

void TestGpcMeasure::addVertexFirst()
{
    Owned o;
    addRing(o.p, points({QPointF(0, 0), QPointF(1, 0), QPointF(0, 1)}), 0, 0, 0);
    // Inserting at index 0 moves the three existing vertices up by one. They have the edge flag 0,
    // so the 1 of the new vertex can be told apart from theirs.
    QVERIFY(gpc_add_vertex(&o.p, 0, 0, -1, -2, 3));
    QCOMPARE(o.p.contours[0].vertex_count, 4);
    const gpc_point& first = o.p.contours[0].vertices[0];
    QCOMPARE(first.x, -1.0);
    QCOMPARE(first.y, -2.0);
    QCOMPARE(first.z, 3.0);
    QCOMPARE(first.edge_flag, qint16(1));
    QCOMPARE(o.p.contours[0].vertices[1].x, 0.0);
    QCOMPARE(o.p.contours[0].vertices[1].edge_flag, qint16(0));
    // An index equal to the count is valid and appends. Vertex 3 is then still the former last
    // one, (0,1).
    QVERIFY(gpc_add_vertex(&o.p, 0, 4, 5, 6, 7));
    QCOMPARE(o.p.contours[0].vertex_count, 5);
    QCOMPARE(o.p.contours[0].vertices[4].x, 5.0);
    QCOMPARE(o.p.contours[0].vertices[3].y, 1.0);
}

void TestGpcMeasure::zeroPolIsOpaqueBlack()
{
    gpc_polygon p;
    // The fields get values other than those expected after the reset, so a field that zeroPol
    // left out would show.
    p.tag = 4;
    p.floor = 2;
    p.degenerate = 1;
    p.plane.c = 3;
    p.max_x = 8;
    p.red = 1;
    p.alpha = 0.5f;
    p.attribute = 6;
    zeroPol(&p);
    // Alpha is the exception: it goes to 1, not to 0.
    QCOMPARE(p.alpha, 1.0f);
    QCOMPARE(p.tag, 0);
    QCOMPARE(p.floor, 0);
    QCOMPARE(p.degenerate, qint16(0));
    QCOMPARE(p.plane.c, 0.0);
    QCOMPARE(p.max_x, 0.0);
    QCOMPARE(p.red, 0.0f);
    QCOMPARE(p.attribute, qint16(0));
    QCOMPARE(p.contour_count, 0);
    QVERIFY(!p.holes && !p.contours);
}

void TestGpcMeasure::counts()
{
    Owned o;
    addRing(o.p, rect(0, 0, 10, 10));
    addRing(o.p, reversed(rect(4, 4, 6, 6)), 1);
    addRing(o.p, points({QPointF(20, 0), QPointF(21, 0), QPointF(20, 1)}));
    // The square and the triangle count, the flagged ring does not. The points include those of
    // the hole: 4 + 4 + 3 = 11.
    QCOMPARE(countCounturNoHole(&o.p), 2);
    QCOMPARE(getTotPunti(&o.p), 11);
}

// The point lists of the test data are polygons, a type of the GUI module.
QTEST_MAIN(TestGpcMeasure)
#include "tst_gpcmeasure.moc"
