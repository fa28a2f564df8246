// The section outlines: loose segments chained from their open end into
// closed outlines and open lines, within the join tolerance and the floor,
// the first candidate of a tie, the scan along the element's run, and the
// outlines that overlap or share an edge united.
#include <QLineF>
#include <QPolygonF>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>

#include "geometry3d/gpc.h"
#include "geometry3d/hiddenlineclean.h"
#include "geometry3d/hiddenlineunit.h"

// Feeds hand-made segments to one shared HiddenLineUnit and checks what its chaining and union
// leave in the unit's public arrays. The helper chain() allocates those arrays, runs
// makePolygonFromListSegment and copies the result out, so each test compares plain Qt outlines
// and lines. Most tests pin one rule with a few segments; the last one sets the unit against
// plainChain(), a slow second version of the same rules, on seeded random input. The union test
// goes on from the arrays chain() left in the unit, so the chaining has to come first there. The
// arrays outlive the call and are released by the next chain() or by cleanup().
Q_DECLARE_METATYPE(QVector<QLineF>)

namespace {

tipoSeg seg(const QLineF& l, qint32 tag = 1, qint32 floor = 0)
{
    tipoSeg s;
    s.x1 = l.x1();
    s.y1 = l.y1();
    s.x2 = l.x2();
    s.y2 = l.y2();
    s.tag = tag;
    s.floor = floor;
    return s;
}

// Every segment gets the same tag and floor 0, so a whole list counts as one run of one element
// unless a test joins lists with different tags.
QVector<tipoSeg> segs(const QVector<QLineF>& lines, qint32 tag = 1)
{
    QVector<tipoSeg> out;
    for (const QLineF& l : lines)
        out << seg(l, tag);
    return out;
}

// Result copied out of the unit. An open line of several segments is not marked as such: its
// segments simply follow each other in open, each one's end near the next one's start.
struct Chained
{
    QVector<QPolygonF> outlines;
    QVector<QLineF> open;
};

// The rooms the pass makes, then the chaining.
Chained chain(HiddenLineUnit& hl, QVector<tipoSeg> segments)
{
    hl.resetSez();
    delete[] hl.advancedLines;
    const int n = segments.size();
    // One slot per segment is enough for both arrays: an outline uses up at least three segments,
    // and an open line's segment is stored once.
    hl.pListPolSez = new gpc_polygon[std::size_t(n)];
    for (int i = 0; i < n; ++i)
        zeroPol(&hl.pListPolSez[i]);
    hl.nTotPolSez = 0;
    hl.advancedLines = new tipoSeg[std::size_t(n)];
    hl.lastObjAdvancedLines = 0;
    // segments is a by-value copy and data() detaches it, so the chaining may reorder or shorten
    // the list without touching the caller's vector, which some tests use again.
    hl.makePolygonFromListSegment(segments.data(), n);
    Chained c;
    for (qint32 i = 0; i < hl.nTotPolSez; ++i) {
        QPolygonF p;
        const gpc_contour& k = hl.pListPolSez[i].contours[0];
        for (int v = 0; v < k.vertex_count; ++v)
            p << QPointF(k.vertices[v].x, k.vertices[v].y);
        c.outlines << p;
    }
    for (qint32 i = 0; i < hl.lastObjAdvancedLines; ++i)
        c.open << QLineF(hl.advancedLines[i].x1, hl.advancedLines[i].y1, hl.advancedLines[i].x2,
                         hl.advancedLines[i].y2);
    return c;
}

// Shoelace sum; the modulo joins the last vertex to the first. The absolute value makes the result
// independent of winding, so holes must be subtracted by the caller. A 10 by 10 square gives 100
// either way round, a contour without vertices 0.
double ringArea(const gpc_contour& c)
{
    double sum = 0;
    for (int i = 0; i < c.vertex_count; ++i) {
        const gpc_point& a = c.vertices[i];
        const gpc_point& b = c.vertices[(i + 1) % c.vertex_count];
        sum += a.x * b.y - a.y * b.x;
    }
    return std::fabs(sum / 2);
}

// Area of an outline whose hole flags say which contours take away.
double coveredArea(const gpc_polygon& p)
{
    // With a null holes array every contour adds. A 10 by 10 outline with a 4 by 4 hole gives 100
    // - 16 = 84.
    double area = 0;
    for (int c = 0; c < p.contour_count; ++c)
        area += (p.holes && p.holes[c] ? -1 : 1) * ringArea(p.contours[c]);
    return area;
}

// The edges run head to tail, each one's end being the next one's start, and the fourth ends at
// (x0, y0). Tests index them by this order.
QVector<QLineF> squareEdges(double x0, double y0, double side)
{
    const QPointF a(x0, y0), b(x0 + side, y0), c(x0 + side, y0 + side), d(x0, y0 + side);
    return {QLineF(a, b), QLineF(b, c), QLineF(c, d), QLineF(d, a)};
}

// The chaining as plainly as it can be put: every step scans from the
// front, every segment taken closes its gap from behind.
Chained plainChain(QVector<tipoSeg> segments)
{
    // Needs at least one segment, since start() takes the last one without looking at the count.
    // The live part of the list is rest[0] to rest[remaining - 1].
    Chained out;
    int remaining = segments.size();
    tipoSeg* rest = segments.data();
    QVector<tipoSeg> chain;
    // Used for a chain that found no continuation. On an empty chain it adds nothing, which the
    // final call relies on when the last segment closed an outline.
    const auto openLine = [&] {
        for (const tipoSeg& s : chain)
            out.open << QLineF(s.x1, s.y1, s.x2, s.y2);
        chain.clear();
    };
    // Takes the new chain's first segment from the back, then lets headGroup work on what is left
    // with that segment's tag, before any scan. The count is lowered first, so the taken segment
    // is no longer a candidate.
    const auto start = [&] {
        chain = {rest[--remaining]};
        headGroup(rest, remaining, chain.last().tag);
    };
    start();
    while (remaining > 0) {
        const tipoSeg cur = chain.last();
        int best = -1;
        bool turned = false;
        double bestDistance = 0;
        for (int k = 0; k < remaining; ++k) {
            const tipoSeg& s = rest[k];
            // The tolerance belongs to the pair, not to the whole list, so it is worked out anew
            // for each candidate.
            const double tol = isJoined(s, cur);
            const double a = std::hypot(s.x1 - cur.x2, s.y1 - cur.y2), b = std::hypot(s.x2 - cur.x2, s.y2 - cur.y2);
            // A candidate's start is preferred: if both its ends lie within tolerance, it is taken
            // unturned and measured by its start, even when its end is closer.
            const bool viaStart = a < tol, viaEnd = !viaStart && b < tol;
            const double d = viaStart ? a : b;
            // The strict comparison keeps the earlier candidate on equal distances; with <= the
            // last of a tie would win and the results would part from the unit's.
            if ((viaStart || viaEnd) && s.floor == cur.floor && (best < 0 || d < bestDistance)) {
                best = k;
                turned = viaEnd;
                bestDistance = d;
            }
            // Runs without a match are passed over. Once something is found, the scan still
            // finishes that run, so a closer segment of the same tag can replace it, but one in a
            // later run is never looked at.
            if (best >= 0 && (k + 1 == remaining || rest[k + 1].tag != s.tag))
                break;
        }
        if (best < 0) {
            openLine();
            start();
            continue;
        }
        // Copied before the removal below, which changes the list. Turning it makes x2, y2 the
        // open end again, the only end the next step measures from.
        tipoSeg t = rest[best];
        if (turned)
            SwapSeg(&t);
        chain << t;
        // The call gets the old count and remaining drops afterwards, so the list and its length
        // stay in step.
        removeObjectAtIndex(rest, remaining--, best);
        // Fewer than three segments cannot enclose anything, so the test for closing waits until
        // then. It compares the chain's first segment with the one just added.
        if (chain.size() >= 3 && closingTest(chain.first(), t)) {
            QPolygonF p;
            // Only the starts are kept, one vertex per segment, so small gaps between neighbours
            // vanish from the outline.
            for (const tipoSeg& s : chain)
                p << QPointF(s.x1, s.y1);
            out.outlines << p;
            chain.clear();
            if (remaining > 0)
                start();
        }
    }
    // Writes out the chain still growing when the segments ran out, including a last segment that
    // start() took and no scan followed.
    openLine();
    return out;
}

} // namespace

// One unit serves all tests, so init() and cleanup(), which Qt Test runs around every data row,
// must leave nothing behind for the next row.
class TestHiddenLineSezioni : public QObject
{
    Q_OBJECT

    HiddenLineUnit m_hl;

private slots:
    void init() { m_hl.perspectiveOn = false; }
    void cleanup()
    {
        HiddenLineUnit& hl = m_hl;
        hl.resetSez();
        delete[] hl.advancedLines;
        // The next chain() calls delete[] on this pointer before allocating, so a stale value
        // would be freed twice.
        hl.advancedLines = nullptr;
        hl.lastObjAdvancedLines = 0;
        hl.perspectiveOn = true;
    }
    void squareInAnyOrder_data();
    void squareInAnyOrder();
    void singleSegmentIsAnOpenLine();
    void chainsGrowFromTheOpenEnd_data();
    void chainsGrowFromTheOpenEnd();
    void floorsNeverJoin();
    void joinTolerance_data();
    void joinTolerance();
    void candidateChoice_data();
    void candidateChoice();
    void outlinesUnite_data();
    void outlinesUnite();
    void sameAsThePlainScan_data();
    void sameAsThePlainScan();
};

void TestHiddenLineSezioni::squareInAnyOrder_data()
{
    QTest::addColumn<QVector<int>>("order");
    QTest::addColumn<QVector<bool>>("reversed");
    QTest::newRow("in order") << QVector<int>{0, 1, 2, 3} << QVector<bool>{false, false, false, false};
    QTest::newRow("backwards") << QVector<int>{3, 2, 1, 0} << QVector<bool>{false, false, false, false};
    QTest::newRow("shuffled") << QVector<int>{2, 0, 3, 1} << QVector<bool>{false, false, false, false};
    // Both lists go by position: here the first segment fed in is edge 1, reversed, and the second
    // is edge 3 as it stands.
    QTest::newRow("mixed directions") << QVector<int>{1, 3, 0, 2} << QVector<bool>{true, false, true, true};
    QTest::newRow("all turned") << QVector<int>{0, 2, 1, 3} << QVector<bool>{true, true, true, true};
}

void TestHiddenLineSezioni::squareInAnyOrder()
{
    HiddenLineUnit& hl = m_hl;
    QFETCH(QVector<int>, order);
    QFETCH(QVector<bool>, reversed);
    const QVector<QLineF> edges = squareEdges(0, 0, 100);
    QVector<tipoSeg> input;
    for (int k = 0; k < 4; ++k) {
        QLineF l = edges[order[k]];
        // Turned before the shift, so the displaced end is always the segment's second one. The
        // shift is about 0.22 long, which is why the corners are checked to 0.5 and not exactly.
        if (reversed[k])
            l = QLineF(l.p2(), l.p1());
        // Ends a little apart, well within the tolerance of 1.
        l.setP2(l.p2() + QPointF(0.2, -0.1));
        input << seg(l);
    }
    const Chained c = chain(hl, input);
    QCOMPARE(c.outlines.size(), 1);
    QVERIFY(c.open.isEmpty());
    const QPolygonF& p = c.outlines.first();
    QCOMPARE(p.size(), 4);
    for (const QPointF& corner : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)})
        QVERIFY2(std::any_of(p.begin(), p.end(), [&](const QPointF& v) { return QLineF(v, corner).length() < 0.5; }),
                 qPrintable(QString("corner %1 %2").arg(corner.x()).arg(corner.y())));
    // The outline's record: grey, one contour that is not a hole, depth 0.
    const gpc_polygon& r = hl.pListPolSez[0];
    QCOMPARE(r.contour_count, 1);
    QCOMPARE(r.holes[0], 0);
    QCOMPARE(r.red, 0.8f);
    QCOMPARE(r.alpha, 0.9f);
    QCOMPARE(r.tag, 0);
    QCOMPARE(r.contours[0].vertices[2].z, 0.0);
    QCOMPARE(r.contours[0].vertices[2].edge_flag, qint16(1));
}

void TestHiddenLineSezioni::singleSegmentIsAnOpenLine()
{
    HiddenLineUnit& hl = m_hl;
    const Chained c = chain(hl, {seg(QLineF(0, 0, 50, 0))});
    QVERIFY(c.outlines.isEmpty());
    QCOMPARE(c.open, QVector<QLineF>{QLineF(0, 0, 50, 0)});
}

void TestHiddenLineSezioni::chainsGrowFromTheOpenEnd_data()
{
    const QLineF ab(0, 0, 10, 0), bc(10, 0, 10, 10);
    QTest::addColumn<QVector<QLineF>>("input");
    QTest::addColumn<QVector<QLineF>>("open");
    QTest::addColumn<int>("lines");
    // The chain starts with the last segment and grows from its end.
    QTest::newRow("B-C, A-B: one line") << QVector<QLineF>{bc, ab} << QVector<QLineF>{ab, bc} << 1;
    // B-C starts and ends at (10, 10), while A-B's nearer end is 10 away at (10, 0). A-B does
    // touch the chain's start, but nothing grows from there, so two lines result.
    QTest::newRow("A-B, B-C: two lines") << QVector<QLineF>{ab, bc} << QVector<QLineF>{bc, ab} << 2;
}

void TestHiddenLineSezioni::chainsGrowFromTheOpenEnd()
{
    HiddenLineUnit& hl = m_hl;
    QFETCH(QVector<QLineF>, input);
    QFETCH(QVector<QLineF>, open);
    QFETCH(int, lines);
    const Chained c = chain(hl, segs(input));
    QVERIFY(c.outlines.isEmpty());
    QCOMPARE(c.open, open);
    // Lines apart leave a gap between one's end and the next one's start.
    int breaks = 1;
    for (int i = 1; i < c.open.size(); ++i)
        breaks += c.open[i].p1() == c.open[i - 1].p2() ? 0 : 1;
    QCOMPARE(breaks, lines);
}

void TestHiddenLineSezioni::floorsNeverJoin()
{
    HiddenLineUnit& hl = m_hl;
    const QVector<QLineF> edges = squareEdges(0, 0, 100);
    QVector<tipoSeg> input;
    for (int k = 0; k < 4; ++k)
        input << seg(edges[k], 1, k % 2);
    const Chained c = chain(hl, input);
    QVERIFY(c.outlines.isEmpty());
    QCOMPARE(c.open.size(), 4);
    // Every segment a line of its own: no end meets the next start.
    for (int i = 1; i < c.open.size(); ++i)
        QVERIFY(c.open[i].p1() != c.open[i - 1].p2());

    // The same square on one floor closes.
    for (tipoSeg& s : input)
        s.floor = 3;
    QCOMPARE(chain(hl, input).outlines.size(), 1);
}

void TestHiddenLineSezioni::joinTolerance_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("gap");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("joined");
    // The pairs of rows straddle the limit, which depends on length: segments of 0.5 join below
    // 0.05, segments of 3 below 1.
    QTest::newRow("0.5 long, 0.04 apart") << 0.5 << 0.04 << 0.05 << true;
    QTest::newRow("0.5 long, 0.06 apart") << 0.5 << 0.06 << 0.05 << false;
    QTest::newRow("3 long, 0.9 apart") << 3.0 << 0.9 << 1.0 << true;
    QTest::newRow("3 long, 1.1 apart") << 3.0 << 1.1 << 1.0 << false;
}

void TestHiddenLineSezioni::joinTolerance()
{
    HiddenLineUnit& hl = m_hl;
    QFETCH(double, length);
    QFETCH(double, gap);
    QFETCH(double, tolerance);
    QFETCH(bool, joined);
    // All on one axis: for length 3 and gap 0.9 the first ends at 3 and the second runs from 3.9
    // to 6.9.
    const QLineF second(length + gap, 0, 2 * length + gap, 0);
    const QLineF first(0, 0, length, 0);
    const QLineF away(100, 100, 100 + length, 100);
    QVERIFY(std::fabs(isJoined(seg(first), seg(second)) - tolerance) < 1e-12);
    // Joined, the second follows the first; otherwise the far one, which
    // starts the next chain, comes between.
    const Chained c = chain(hl, segs({second, away, first}));
    QCOMPARE(c.open.size(), 3);
    QCOMPARE(c.open[0], first);
    QCOMPARE(c.open[1], joined ? second : away);
}

void TestHiddenLineSezioni::candidateChoice_data()
{
    QTest::addColumn<QVector<QLineF>>("candidates");
    QTest::addColumn<QVector<int>>("tags");
    QTest::addColumn<int>("taken");
    // Measured from the origin, right and left both start 0.3 away, a tie, and near starts 0.1
    // away. The column taken is an index into the candidates.
    const QLineF right(0.3, 0, 0.3, 5), left(-0.3, 0, -0.3, 5), near(0, 0.1, 5, 0.1);
    QTest::newRow("tie: the first met") << QVector<QLineF>{right, left} << QVector<int>{1, 1} << 0;
    QTest::newRow("tie the other way") << QVector<QLineF>{left, right} << QVector<int>{1, 1} << 0;
    QTest::newRow("a later one closer") << QVector<QLineF>{right, near} << QVector<int>{1, 1} << 1;
    // The scan ends with the run of the element it found something in.
    QTest::newRow("closer in the next run") << QVector<QLineF>{right, near} << QVector<int>{2, 3} << 0;
    QTest::newRow("closer in the same run") << QVector<QLineF>{right, near} << QVector<int>{2, 2} << 1;
}

void TestHiddenLineSezioni::candidateChoice()
{
    HiddenLineUnit& hl = m_hl;
    QFETCH(QVector<QLineF>, candidates);
    QFETCH(QVector<int>, tags);
    QFETCH(int, taken);
    QVector<tipoSeg> input;
    for (int i = 0; i < candidates.size(); ++i)
        input << seg(candidates[i], tags[i]);
    // The chain's first segment, of an element of its own, ends at the origin.
    input << seg(QLineF(-10, -10, 0, 0), 9);
    const Chained c = chain(hl, input);
    QVERIFY(c.open.size() >= 2);
    QCOMPARE(c.open[0], QLineF(-10, -10, 0, 0));
    QCOMPARE(c.open[1], candidates[taken]);
}

void TestHiddenLineSezioni::outlinesUnite_data()
{
    QTest::addColumn<QVector<QLineF>>("second");
    QTest::addColumn<int>("joined");
    QTest::addColumn<int>("groups");
    QTest::addColumn<double>("area");
    QTest::newRow("sharing an edge") << squareEdges(10, 0, 10) << 1 << 1 << 200.0;
    // Two squares of 100 share a 5 by 5 corner: 100 + 100 - 25 = 175.
    QTest::newRow("overlapping") << squareEdges(5, 5, 10) << 1 << 1 << 175.0;
    QTest::newRow("apart") << squareEdges(30, 0, 10) << 2 << 2 << 200.0;
    // The inner one becomes a hole of the outer and a group of its own,
    // not drawn.
    QTest::newRow("one inside the other") << squareEdges(2, 2, 4) << 1 << 2 << 84.0;
}

void TestHiddenLineSezioni::outlinesUnite()
{
    HiddenLineUnit& hl = m_hl;
    QFETCH(QVector<QLineF>, second);
    QFETCH(int, joined);
    QFETCH(int, groups);
    QFETCH(double, area);
    // The different tags make the two squares separate elements, so that they chain into two
    // outlines even where they share an edge.
    QVector<tipoSeg> input = segs(squareEdges(0, 0, 10), 1) + segs(second, 2);
    chain(hl, input);
    QCOMPARE(hl.nTotPolSez, 2);
    // Expected to return true in every row, also for squares that lie apart, so true does not mean
    // that a hole was found.
    QVERIFY(findPolHole(hl.pListPolSez, hl.nTotPolSez));
    hl.unionPolSez(nullptr);
    int shown = 0;
    double total = 0;
    for (qint32 i = 0; i < hl.nTotPolSezSmall; ++i) {
        // Groups marked degenerate are left out of the count and the area but still count in
        // nTotPolSezSmall: with one square inside the other there are 2 groups and 1 shown.
        if (hl.pListPolSezSmall[i].degenerate)
            continue;
        ++shown;
        total += coveredArea(hl.pListPolSezSmall[i]);
        // The grey of the first outline of the group stays.
        QCOMPARE(hl.pListPolSezSmall[i].red, 0.8f);
        QCOMPARE(hl.pListPolSezSmall[i].alpha, 0.9f);
    }
    QCOMPARE(shown, joined);
    QVERIFY2(std::fabs(total - area) < 0.5, qPrintable(QString::number(total)));
    // Every outline lands in exactly one joined one.
    QCOMPARE(hl.nTotPolSezSmall, groups);
}

void TestHiddenLineSezioni::sameAsThePlainScan_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("elements");
    // The sizes vary without growing steadily: seed 3 gives 15 elements, seed 1 gives 65 and seed
    // 11 gives 175.
    for (int seed = 1; seed <= 12; ++seed)
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed << 5 * seed + (seed % 3) * 60;
}

void TestHiddenLineSezioni::sameAsThePlainScan()
{
    HiddenLineUnit& hl = m_hl;
    // Rings and broken rings of elements on a small lattice, so that
    // their corners meet other elements' too; shuffled a little, some
    // turned round, some on another floor.
    QFETCH(int, seed);
    QFETCH(int, elements);
    // The standard fixes the sequence of mt19937, and plain remainders are used instead of library
    // distributions, so a seed gives the same input everywhere. Adding or moving a draw changes
    // every case after it.
    std::mt19937 random(static_cast<unsigned>(seed));
    QVector<tipoSeg> input;
    for (int e = 0; e < elements; ++e) {
        const int x = int(random() % 6) * 10, y = int(random() % 6) * 10;
        const int w = 10 * (1 + int(random() % 3)), h = 10 * (1 + int(random() % 3));
        QVector<QLineF> edges = squareEdges(x, y, w);
        // Turns the square of side w into a rectangle w by h. Edge 0 lies on the bottom and needs
        // no change; the other three must agree on the new top corners or the ring would not
        // close.
        edges[1].setP2(QPointF(x + w, y + h));
        edges[2] = QLineF(x + w, y + h, x, y + h);
        edges[3].setP1(QPointF(x, y + h));
        const bool broken = random() % 4 == 0;
        for (int k = 0; k < 4; ++k) {
            // About one ring in four lacks its top edge and can close only through another
            // element's segments.
            if (broken && k == 2)
                continue;
            QLineF l = edges[k];
            if (random() % 3 == 0)
                l = QLineF(l.p2(), l.p1());
            input << seg(l, e, random() % 7 == 0 ? 1 : 0);
        }
    }
    // Swaps neighbours in one pass, so a segment can be carried several places on. It may cross
    // into the next element's run, which splits runs and puts the end-of-run rule to work.
    for (int i = 0; i + 1 < input.size(); ++i)
        if (random() % 5 == 0)
            input.move(i, i + 1);
    const Chained plain = plainChain(input);
    const Chained c = chain(hl, input);
    // Vertex order and starting point count too, so both versions must take the same segments in
    // the same order, not merely find the same shapes.
    QCOMPARE(c.outlines, plain.outlines);
    QCOMPARE(c.open, plain.open);
    // Guards against an input that closes nothing, where comparing the outlines would prove
    // nothing.
    QVERIFY(!plain.outlines.isEmpty());
}

// The class with Q_OBJECT is declared in a source file, so the generated moc code has to be
// included below it.
QTEST_MAIN(TestHiddenLineSezioni)
#include "tst_hiddenlineunit_sezioni.moc"
