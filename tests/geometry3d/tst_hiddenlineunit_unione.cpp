// The joining of visible pieces: coplanar pieces of one colour sharing
// edges become one face, others keep a seam drawn once, the union angle,
// the union option off, a chain of three, an empty model, the candidate
// pairs of the grid against every pair, and a shortage of memory.
#include <QtTest>

#include <cmath>
#include <random>

#include "documentoprova.h"
#include "geometry3d/hiddenlinekernel.h"
#include "geometry3d/hiddenlineunit.h"
#include "hiddenlinefaces.h"
#include "messagerecord.h"

using Points = QVector<QVector3D>;

namespace {

// Points are laid on z = 0 in the order given. Coordinates are narrowed to float, which keeps the
// small whole numbers used in these tests exact.
Points flat(std::initializer_list<QPointF> list)
{
    Points out;
    for (const QPointF& q : list)
        out.append(QVector3D(float(q.x()), float(q.y()), 0));
    return out;
}

// The corners run counter-clockwise from the lower left, so two neighbours walk their shared edge
// in opposite directions: squareAt(0, 0, 10) goes from (10, 0) up to (10, 10), squareAt(10, 0, 10)
// closes from (10, 10) down to (10, 0).
Points squareAt(double x0, double y0, double side)
{
    return flat({{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}});
}

// The removal's result as joining finds it.
void setPieces(HiddenLineUnit& hl, const QVector<Points>& pieces)
{
    // The view of an earlier call is given up first, because the count and the list pointer are
    // overwritten just below.
    hl.deinitializeView();
    hl.nPolDraw = pieces.size();
    // The unit owns this array from here on: nothing in the tests deletes it, and cleanup() only
    // calls deinitializeView().
    hl.pListPolDraw = new gpc_polygon[std::size_t(std::max(1, int(pieces.size())))];
    for (int i = 0; i < pieces.size(); ++i) {
        zeroPol(&hl.pListPolDraw[i]);
        hiddentest::makeFace(hl.pListPolDraw[i], pieces[i]);
        // Every piece gets the same opaque grey, so colour never keeps two pieces apart unless a
        // test changes a channel afterwards.
        hl.pListPolDraw[i].red = 0.5f;
        hl.pListPolDraw[i].green = 0.5f;
        hl.pListPolDraw[i].blue = 0.5f;
        hl.pListPolDraw[i].alpha = 1;
    }
}

// Puts the unit in the state where the removal is done and only the joining is pending. A
// joinFace() that succeeds then moves removeOK from 1 to 2 and clears forceUnion; one that gives
// up leaves both as set here.
void requestJoining(HiddenLineUnit& hl)
{
    hl.removeOK = 1;
    hl.forceCreateModel = false;
    hl.forceRemoval = false;
    hl.forceUnion = true;
}

// The flag of the edge of contour 0 that runs between the two points, either way.
int edgeFlag(const gpc_polygon& p, QPointF a, QPointF b)
{
    const gpc_contour& c = p.contours[0];
    for (int v = 0; v < c.vertex_count; ++v) {
        const QPointF from(c.vertices[v].x, c.vertices[v].y);
        // The modulo closes the contour: in a square, vertex 3 is paired with vertex 0. An edge's
        // flag is kept on the vertex it starts from.
        const QPointF to(c.vertices[(v + 1) % c.vertex_count].x, c.vertices[(v + 1) % c.vertex_count].y);
        if ((from == a && to == b) || (from == b && to == a))
            return c.vertices[v].edge_flag;
    }
    // No such edge. The value differs from both flags, 0 and 1, so a comparison also fails when
    // the edge has been lost or split.
    return -1;
}

// Contour areas are added without their sign, so a hole would add to the total instead of being
// taken away. The result is the face's area only for outlines without holes, which is why the
// callers also check for a single contour.
double area(const gpc_polygon& p)
{
    double total = 0;
    for (int c = 0; c < p.contour_count; ++c)
        total += std::fabs(calculateAreaCountour(&p.contours[c]));
    return total;
}

} // namespace

class TestHiddenLineUnione : public QObject
{
    Q_OBJECT

private slots:
    // m_doc lives as long as the test class and the unit is reached through it, so the options are
    // set afresh before each test. viewJoined starts true so that unionOffOnlyMarksSeams() can see
    // joinFace() turn it off.
    void init()
    {
        HiddenLineUnit& hl = HiddenLineUnit::di(&m_doc);
        defaultParametriVR();
        hl.perspectiveOn = false;
        hl.viewJoined = true;
    }
    void cleanup()
    {
        HiddenLineUnit& hl = HiddenLineUnit::di(&m_doc);
        // Takes back the allocation failure armed by outOfMemoryFallsBackToTheRemoval(). It stands
        // here because a failed check leaves the test function at once, while cleanup() still
        // runs.
        hl.hiddenLineFailAllocationAfter(-1);
        hl.deinitializeView();
        hl.deinitializeModel();
        // Undoes setRealUnion(false), which would otherwise outlast the test that sets it.
        defaultParametriVR();
    }
    void sharedEdgeMakesOneFace();
    void colourApartLeavesOneSeam_data();
    void colourApartLeavesOneSeam();
    void unionAngle_data();
    void unionAngle();
    void unionOffOnlyMarksSeams();
    void chainOfThreeIsOneFace();
    void emptyModelLeavesTheFlags();
    void gridPairsAreEveryNearPair_data();
    void gridPairsAreEveryNearPair();
    void outOfMemoryFallsBackToTheRemoval();
    void setwireAndReset();

private:
    DocumentoProva m_doc;
};

void TestHiddenLineUnione::sharedEdgeMakesOneFace()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&m_doc);
    setPieces(hl, {squareAt(0, 0, 10), squareAt(10, 0, 10)});
    requestJoining(hl);
    hl.joinFace(&m_doc);
    QCOMPARE(hl.removeOK, qint16(2));
    QVERIFY(!hl.forceUnion);
    QVERIFY(hl.viewJoined);
    QCOMPARE(hl.nPolDrawSmall, 1);
    const gpc_polygon& joined = hl.pListPolDrawSmall[0];
    QCOMPARE(joined.degenerate, qint16(0));
    QCOMPARE(joined.contour_count, 1);
    // Two squares of 10 by 10 give 200; a lost or doubled piece would give 100 or 300.
    QVERIFY(std::fabs(area(joined) - 200) < 1e-6);
    // QCOMPARE on doubles allows a relative error, but against 0.0 only zero itself passes.
    QCOMPARE(joined.min_x, 0.0);
    QCOMPARE(joined.max_x, 20.0);
    QCOMPARE(joined.min_y, 0.0);
    QCOMPARE(joined.max_y, 10.0);
    // The outer outline alone: nothing left on the shared edge's line inside.
    for (int v = 0; v < joined.contours[0].vertex_count; ++v) {
        const gpc_point& q = joined.contours[0].vertices[v];
        // Only points strictly between the ends are refused. The corners (10, 0) and (10, 10) may
        // stay as vertices, since they lie on the outer outline too.
        QVERIFY2(!(std::fabs(q.x - 10) < 1e-9 && q.y > 1e-9 && q.y < 10 - 1e-9), qPrintable(QString::number(q.y)));
        QCOMPARE(q.edge_flag, qint16(1));
    }
    QCOMPARE(hl.failAdj, 0);
}

void TestHiddenLineUnione::colourApartLeavesOneSeam_data()
{
    // The number is the index into the channels array of the test, so each row changes exactly one
    // channel.
    QTest::addColumn<int>("component");
    QTest::newRow("red") << 0;
    QTest::newRow("green") << 1;
    QTest::newRow("blue") << 2;
    QTest::newRow("alpha") << 3;
}

void TestHiddenLineUnione::colourApartLeavesOneSeam()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&m_doc);
    QFETCH(int, component);
    setPieces(hl, {squareAt(0, 0, 10), squareAt(10, 0, 10)});
    // Pointers into the second piece let the row pick the channel. One difference, 0.5 against
    // 0.25 or alpha 1 against 0.25, has to be enough to keep the faces apart.
    float* channels[4] = {&hl.pListPolDraw[1].red, &hl.pListPolDraw[1].green, &hl.pListPolDraw[1].blue,
                          &hl.pListPolDraw[1].alpha};
    *channels[component] = 0.25f;
    requestJoining(hl);
    hl.joinFace(&m_doc);
    QCOMPARE(hl.removeOK, qint16(2));
    QCOMPARE(hl.nPolDrawSmall, 2);
    // Drawn once: a seam in the face of the lower index, an outline in the other.
    QCOMPARE(edgeFlag(hl.pListPolDrawSmall[0], {10, 0}, {10, 10}), 0);
    QCOMPARE(edgeFlag(hl.pListPolDrawSmall[1], {10, 0}, {10, 10}), 1);
    // An edge with no neighbour keeps flag 1, which shows that the 0 belongs to the seam and not
    // to the whole outline.
    QCOMPARE(edgeFlag(hl.pListPolDrawSmall[0], {0, 0}, {10, 0}), 1);
}

void TestHiddenLineUnione::unionAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("faces");
    // The limit is inclusive: 20.0 degrees still joins, 20.5 does not.
    QTest::newRow("exactly the union angle") << 20.0 << 1;
    QTest::newRow("a little more") << 20.5 << 2;
    QTest::newRow("flat") << 0.0 << 1;
}

void TestHiddenLineUnione::unionAngle()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&m_doc);
    QFETCH(double, angle);
    QFETCH(int, faces);
    // The rows are built around a limit of 20. If the default changes, the test stops here instead
    // of failing on the face counts.
    QCOMPARE(getAngleUnion(), 20.0);
    // The second piece turned about the shared edge x = 10.
    const double a = angle * M_PI / 180;
    // At 20 degrees the far edge drops to about z = -3.64. Seen in x and y the piece is still the
    // square from 10 to 20, so the shared edge matches in every row and only the angle decides.
    const float dz = float(-10 * std::tan(a));
    setPieces(hl, {squareAt(0, 0, 10),
                   {QVector3D(10, 0, 0), QVector3D(20, 0, dz), QVector3D(20, 10, dz), QVector3D(10, 10, 0)}});
    hl.pListPolDraw[0].view_plane = plane{0, 0, 1, 0};
    // Read as ax + by + cz + d = 0, the plane holds the shared edge, since 10 sin a - 10 sin a =
    // 0, and the far edge, since 20 sin a - 10 tan a cos a - 10 sin a = 0. The normal leans by the
    // angle from the first piece's (0, 0, 1).
    hl.pListPolDraw[1].view_plane = plane{std::sin(a), 0, std::cos(a), -10 * std::sin(a)};
    requestJoining(hl);
    hl.joinFace(&m_doc);
    QCOMPARE(hl.nPolDrawSmall, faces);
}

void TestHiddenLineUnione::unionOffOnlyMarksSeams()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&m_doc);
    setRealUnion(false);
    setPieces(hl, {squareAt(0, 0, 10), squareAt(10, 0, 10)});
    requestJoining(hl);
    hl.joinFace(&m_doc);
    QCOMPARE(hl.removeOK, qint16(2));
    // With the option off there is no joined list. The pieces stay in pListPolDraw and viewJoined
    // is turned off.
    QCOMPARE(hl.nPolDrawSmall, 0);
    QVERIFY(!hl.viewJoined);
    QCOMPARE(hl.nPolDraw, 2);
    QCOMPARE(edgeFlag(hl.pListPolDraw[0], {10, 0}, {10, 10}), 0);
    // Both sides of the seam are 0 here, unlike the case of different colours, where the face of
    // the higher index keeps its 1.
    QCOMPARE(edgeFlag(hl.pListPolDraw[1], {10, 0}, {10, 10}), 0);
    QCOMPARE(edgeFlag(hl.pListPolDraw[0], {0, 0}, {10, 0}), 1);
    // The option stays the user's.
    QVERIFY(!getRealUnion());
}

void TestHiddenLineUnione::chainOfThreeIsOneFace()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&m_doc);
    // A and C share nothing; B, last in the list, links them.
    setPieces(hl, {squareAt(0, 0, 10), squareAt(20, 0, 10), squareAt(10, 0, 10)});
    requestJoining(hl);
    hl.joinFace(&m_doc);
    // Joining has to carry over from pair to pair: pieces 0 and 1 belong together only through
    // piece 2, which comes after both.
    QCOMPARE(hl.nPolDrawSmall, 1);
    QCOMPARE(hl.pListPolDrawSmall[0].contour_count, 1);
    QVERIFY(std::fabs(area(hl.pListPolDrawSmall[0]) - 300) < 1e-6);
}

void TestHiddenLineUnione::emptyModelLeavesTheFlags()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&m_doc);
    hl.deinitializeModel();
    hl.deinitializeView();
    hl.removeOK = 1;
    hl.forceCreateModel = false;
    // The removal is still asked for, but there is no model to run it on. joinFace() must then
    // leave removeOK and forceUnion as they were, so that the request stays open.
    hl.forceRemoval = true;
    hl.forceUnion = true;
    hl.joinFace(&m_doc);
    QCOMPARE(hl.removeOK, qint16(1));
    QVERIFY(hl.forceUnion);
    QVERIFY(!hl.pListPolDrawSmall);
    QCOMPARE(hl.nPolDrawSmall, 0);
}

void TestHiddenLineUnione::gridPairsAreEveryNearPair_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("spread");
    QTest::addColumn<bool>("oneHuge");
    QTest::newRow("sparse") << 300 << 2000.0 << false;
    QTest::newRow("dense") << 300 << 100.0 << false;
    // One face far larger than the rest is near all of them, so it must turn up in every other
    // face's list.
    QTest::newRow("with a face over everything") << 200 << 500.0 << true;
}

void TestHiddenLineUnione::gridPairsAreEveryNearPair()
{
    QFETCH(int, count);
    QFETCH(double, spread);
    QFETCH(bool, oneHuge);
    // The fixed seed repeats the same faces on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-spread, spread), size(0, 40);
    std::vector<gpc_polygon> faces(static_cast<std::size_t>(count));
    for (gpc_polygon& f : faces) {
        f.min_x = at(random);
        f.min_y = at(random);
        f.max_x = f.min_x + size(random);
        f.max_y = f.min_y + size(random);
    }
    if (oneHuge) {
        faces[5].min_x = faces[5].min_y = -1e7;
        faces[5].max_x = faces[5].max_y = 1e7;
    }
    // Touching within the margin exactly.
    faces[1].min_x = faces[0].max_x + 1;
    // The gap in x between faces 0 and 1 is exactly the margin of 1, and they share the same range
    // in y. The comparisons below are strict, so a gap equal to the margin still counts as near.
    faces[1].min_y = faces[0].min_y;
    faces[1].max_y = faces[0].max_y;
    faces[1].max_x = faces[1].min_x + 3;
    // The last argument is the margin, and must match the 1 written into the comparisons below.
    VicinatoFacce near(faces.data(), count, 1);
    for (int a = 0; a < count; ++a) {
        std::vector<qint32> expected;
        for (int b = 0; b < count; ++b) {
            const gpc_polygon& p = faces[std::size_t(a)];
            const gpc_polygon& q = faces[std::size_t(b)];
            // Two boxes are near unless a gap wider than the margin parts them in x or in y. A
            // face is never its own neighbour.
            if (a != b
                && !(p.min_x - 1 > q.max_x || q.min_x > p.max_x + 1 || p.min_y - 1 > q.max_y
                     || q.min_y > p.max_y + 1))
                expected.push_back(b);
        }
        // The expected list grows with b, so vicine() must give ascending indices with no repeats,
        // even for a face that covers the whole area.
        QCOMPARE(near.vicine(a), expected);
    }
    // QVERIFY leaves the function when it fails, so front() is never called on an empty list.
    // Index 1 is the lowest that face 0 can have as a neighbour, hence it comes first.
    QVERIFY(!near.vicine(0).empty());
    QCOMPARE(near.vicine(0).front(), 1);
}

void TestHiddenLineUnione::outOfMemoryFallsBackToTheRemoval()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&m_doc);
    setPieces(hl, {squareAt(0, 0, 10), squareAt(10, 0, 10), squareAt(20, 0, 10)});
    requestJoining(hl);
    MessageRecord messages;
    // Armed after setPieces(), so that only allocations made during joinFace() can fail.
    hl.hiddenLineFailAllocationAfter(3);
    hl.joinFace(&m_doc);
    QCOMPARE(messages.texts(), QStringList{"Memoria insufficiente per la vista vettoriale"});
    // The state is the one requestJoining() set up: the removal's result still counts and the
    // joining is still pending, with no partial list left behind.
    QCOMPARE(hl.removeOK, qint16(1));
    QVERIFY(hl.forceUnion);
    QVERIFY(!hl.pListPolDrawSmall);
    QCOMPARE(hl.nPolDrawSmall, 0);
    QVERIFY(!hl.hiddenLineRunning());
}

void TestHiddenLineUnione::setwireAndReset()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(&m_doc);
    setPieces(hl, {squareAt(0, 0, 10), squareAt(10, 0, 10)});
    requestJoining(hl);
    hl.joinFace(&m_doc);
    QCOMPARE(hl.nPolDrawSmall, 1);
    // resetUF() drops the joined faces; setwire() below goes further, taking removeOK back to 0
    // and asking for all three steps again.
    hl.resetUF();
    QVERIFY(!hl.pListPolDrawSmall);
    QCOMPARE(hl.nPolDrawSmall, 0);
    hl.setwire();
    QCOMPARE(hl.removeOK, qint16(0));
    QVERIFY(hl.forceCreateModel);
    QVERIFY(hl.forceRemoval);
    QVERIFY(hl.forceUnion);
}

QTEST_MAIN(TestHiddenLineUnione)
#include "tst_hiddenlineunit_unione.moc"
