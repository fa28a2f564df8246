// The comparison of two faces of the hidden-line removal, the split of a face
// by a plane and the helpers they share.
#include <QtTest>

#include <cmath>

#include "geometry3d/hiddenlinecompare.h"
#include "geometry3d/hiddenlineunit.h"
#include "hiddenlinefaces.h"

using namespace hiddentest;

namespace {

// Puts each vertex into the polygon's own plane equation and allows 1e-9 for rounding. A polygon
// without contours passes, so the area has to be checked as well.
bool everyDepthOnPlane(const gpc_polygon& p)
{
    for (int c = 0; c < p.contour_count; ++c)
        for (int v = 0; v < p.contours[c].vertex_count; ++v) {
            const gpc_point& q = p.contours[c].vertices[v];
            if (std::fabs(evalPlane(p.plane, q.x, q.y, q.z)) > 1e-9)
                return false;
        }
    return true;
}

// Reversing the vertices turns the normal round, so the plane is worked out again afterwards and
// copied to view_plane, keeping the two in step. Only the first contour is turned.
void reverseContour(gpc_polygon& p)
{
    gpc_contour& c = p.contours[0];
    std::reverse(c.vertices, c.vertices + c.vertex_count);
    setPlaneToPol(&p);
    p.view_plane = p.plane;
}

} // namespace

class TestHiddenLineCompare : public QObject
{
    Q_OBJECT

    HiddenLineUnit m_hl;

private slots:
    // Brings the unit back to its starting state before each row, and the cleanup does so once
    // more after the last.
    void init() { m_hl.initGlobalVR(); }
    void cleanupTestCase() { m_hl.initGlobalVR(); }
    void compareFace_data();
    void compareFace();
    void resultElsewhereKeepsFaceHeader();
    void splitByPlane_data();
    void splitByPlane();
    void splitWithoutPlane();
    void quadOnSteepPlanes_data();
    void quadOnSteepPlanes();
    void copyDropsShortContours();
    void copyIsDeep();
    void duplicateListCopiesVisiblePieces();
    void halfTurn();
    void rotationMapsVectors_data();
    void rotationMapsVectors();
    void invert_data();
    void invert();
};

void TestHiddenLineCompare::compareFace_data()
{
    // The number picks a case of the switch in compareFace(); rows 6 and 7 also tilt the face.
    QTest::addColumn<int>("occluder");
    QTest::addColumn<bool>("subtracted");
    QTest::addColumn<double>("area"); // what is left of the face

    // The face: the square [0, 10]^2 at depth 0 (the eye is far along +z),
    // or, for the interpenetrating rows, the same square tilted to z = x.
    QTest::newRow("behind an occluder") << 0 << true << 50.0;
    // The winding flips the occluder's normal, which must not change what it hides.
    QTest::newRow("behind, occluder wound the other way") << 1 << true << 50.0;
    QTest::newRow("in front of it") << 2 << false << 100.0;
    // The planes are 0.05 apart, near enough to count as one, so neither hides the other.
    QTest::newRow("same view plane") << 3 << false << 100.0;
    QTest::newRow("in the occluder's plane") << 4 << false << 100.0;
    // The occluder starts at x = 11 and the face ends at 10, so they cannot overlap.
    QTest::newRow("boxes apart") << 5 << false << 100.0;
    // The flat occluder at depth 5 is in front where z = x is below 5. The half with x under 5
    // goes and 50 is left.
    QTest::newRow("interpenetrating, large") << 6 << true << 50.0;
    // The occluder covers 0.4 by 0.5, and only its part with x under 5, an area of 0.1, is in
    // front of the face. An overlap this small leaves the face whole.
    QTest::newRow("interpenetrating, small") << 7 << false << 100.0;
}

void TestHiddenLineCompare::compareFace()
{
    QFETCH(int, occluder);
    QFETCH(bool, subtracted);
    QFETCH(double, area);
    Face a, b;
    const bool tilted = occluder >= 6;
    if (tilted)
        makeFace(a.p, {{0, 0, 0}, {10, 0, 10}, {10, 10, 10}, {0, 10, 0}});
    else
        square(a.p, 0, 0, 10, 10, 0);
    // Marks on the face, which must still be there after its contours are replaced.
    a->tag = 7;
    a->red = 0.25f;
    a->attribute = 3;
    switch (occluder) {
    case 0: square(b.p, 5, 0, 15, 10, 5); break;
    case 1:
        square(b.p, 5, 0, 15, 10, 5);
        reverseContour(b.p);
        break;
    case 2: square(b.p, 5, 0, 15, 10, -5); break;
    case 3: square(b.p, 5, 0, 15, 10, 0.05); break;
    case 4:
        square(b.p, 5, 0, 15, 10, 0);
        b->view_plane.d = 3; // apart after the view transform
        break;
    case 5: square(b.p, 11, 0, 15, 10, 5); break;
    case 6: square(b.p, 0, 0, 10, 10, 5); break;
    case 7: square(b.p, 4.8, 0, 5.2, 0.5, 5); break;
    }
    // Kept aside because the face is also the result and may be overwritten by the call.
    const plane facePlane = a->plane;
    QCOMPARE(::compareFace(a.get(), b.get(), a.get()), subtracted);
    // The face records in cut what the call answers.
    QCOMPARE(a->cut, qint16(subtracted ? 1 : 0));
    // The area is measured in the x-y plane: the tilted square counts as 100, though its sides of
    // 10 and about 14.1 give some 141 in space.
    QVERIFY(std::fabs(calculateArea(a.get()) - area) < 1e-9);
    QCOMPARE(a->plane.d, facePlane.d);
    // The subtraction makes new vertices on the cut. They need depths from the face's own plane,
    // and the tilted rows would show a wrong one.
    QVERIFY(everyDepthOnPlane(a.p));
    QCOMPARE(a->tag, 7);
    QCOMPARE(a->red, 0.25f);
    QCOMPARE(a->attribute, qint16(3));
    if (occluder == 0 || occluder == 6) {
        // What is left lies where the occluder does not hide: x from 0 to 5
        // behind the flat occluder, x from 5 to 10 above the cut one.
        makeBoundRectPol(a.get());
        QCOMPARE(a->min_x, occluder == 0 ? 0.0 : 5.0);
        QCOMPARE(a->max_x, occluder == 0 ? 5.0 : 10.0);
    }
}

void TestHiddenLineCompare::resultElsewhereKeepsFaceHeader()
{
    Face a, b, r;
    square(a.p, 0, 0, 10, 10, 0);
    square(b.p, 5, 0, 15, 10, 5);
    a->tag = 4;
    a->alpha = 0.5f;
    // The result's own sequence number survives, while tag, alpha and plane come from the face.
    r->sequence = 99;
    QVERIFY(::compareFace(a.get(), b.get(), r.get()));
    QCOMPARE(calculateArea(r.get()), 50.0);
    // With a separate result the face keeps its full area; in compareFace() it is overwritten.
    QCOMPARE(calculateArea(a.get()), 100.0);
    QCOMPARE(r->tag, 4);
    QCOMPARE(r->alpha, 0.5f);
    QCOMPARE(r->cut, qint16(1));
    QCOMPARE(r->sequence, 99);
    QCOMPARE(r->plane.c, a->plane.c);
    QCOMPARE(b->contour_count, 1); // the occluder is not changed
    QCOMPARE(calculateArea(b.get()), 100.0);
}

void TestHiddenLineCompare::splitByPlane_data()
{
    // The cutting plane is a x + b y + d = 0, upright because its c is 0. The areas are those of
    // the square where that sum is below and above zero.
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("negativeArea");
    QTest::addColumn<double>("positiveArea");

    // The square [0, 10]^2 at depth 3, whose quad is [-10, 20]^2.
    QTest::newRow("x = 5") << 1.0 << 0.0 << -5.0 << 50.0 << 50.0;
    // The sum is 2 - x, positive for x under 2: a strip of 2 by 10 on the positive side, and 80 on
    // the other.
    QTest::newRow("x = 2, the other way") << -1.0 << 0.0 << 2.0 << 80.0 << 20.0;
    // Through two corners of the quad: each is in both halves.
    QTest::newRow("diagonal through quad corners") << 1.0 << -1.0 << 0.0 << 50.0 << 50.0;
    // The quad's left edge lies in the plane: no crossing to compute.
    QTest::newRow("along a quad edge") << 1.0 << 0.0 << 10.0 << 0.0 << 100.0;
    QTest::newRow("along a quad edge, other side") << -1.0 << 0.0 << -10.0 << 100.0 << 0.0;
    // The sum y - 20 is zero along the quad's upper edge and negative on the whole square.
    QTest::newRow("along the top edge") << 0.0 << 1.0 << -20.0 << 100.0 << 0.0;
    QTest::newRow("along the bottom edge") << 0.0 << -1.0 << -10.0 << 100.0 << 0.0;
}

void TestHiddenLineCompare::splitByPlane()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, d);
    QFETCH(double, negativeArea);
    QFETCH(double, positiveArea);
    Face p, negative, positive;
    square(p.p, 0, 0, 10, 10, 3);
    p->sequence = 12;
    p->green = 0.75f;
    const plane cut{a, b, 0, d};
    QVERIFY(decoupe(p.get(), &cut, negative.get(), positive.get()));
    // The square is already in the frame of its own plane.
    QCOMPARE(points(p.p).first(), QVector3D(0, 0, 3));
    for (gpc_polygon* part : {negative.get(), positive.get()}) {
        const double expected = part == negative.get() ? negativeArea : positiveArea;
        // Checked before the degenerate case is set aside: a cut along an edge must not leave
        // infinities or NaN even in the empty half.
        QVERIFY(allFinite(*part));
        // The whole square lies on one side, so the other part is flagged and nothing more is
        // asked of it.
        if (expected == 0) {
            QVERIFY(part->degenerate);
            continue;
        }
        QVERIFY(!part->degenerate);
        QVERIFY(std::fabs(calculateArea(part) - expected) < 1e-9);
        // Both parts carry on the header of the face they came from.
        QCOMPARE(part->sequence, 12);
        QCOMPARE(part->green, 0.75f);
        // Its own plane, z = 3, whichever way the clipper wound it.
        QVERIFY(std::fabs(std::fabs(part->plane.c) - 1) < 1e-12);
        // Holds for both windings: c = 1 goes with d = -3, and c = -1 with d = 3.
        QVERIFY(std::fabs(3 * part->plane.c + part->plane.d) < 1e-9);
        QVERIFY(std::fabs(part->min_z - 3) < 1e-9 && std::fabs(part->max_z - 3) < 1e-9);
        // Flips the test for the negative part: for the cut x = 5 its vertex at x = 0 gives -5,
        // and times -1 that is 5. The 1e-6 allows for vertices on the cut, which reach this loop
        // as floats.
        const double sign = part == negative.get() ? -1 : 1;
        for (const QVector3D& v : points(*part)) {
            QVERIFY(sign * evalPlane(cut, v.x(), v.y(), v.z()) > -1e-6);
            QVERIFY(v.x() >= part->min_x - 1e-6 && v.x() <= part->max_x + 1e-6);
        }
    }
}

void TestHiddenLineCompare::splitWithoutPlane()
{
    Face p, negative, positive;
    addContour(p.p, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    // Written over by hand: no coefficient is large enough to solve for a coordinate, although the
    // triangle itself is sound.
    p->plane = plane{0, 0, 5e-8, 0};
    const plane cut{1, 0, 0, -5};
    QVERIFY(!decoupe(p.get(), &cut, negative.get(), positive.get()));
    // The failure is marked on the face and on both parts, and the parts hold no contour, so a
    // caller can tell from any of the three.
    QVERIFY(p->degenerate);
    QVERIFY(negative->degenerate && positive->degenerate);
    QCOMPARE(negative->contour_count + positive->contour_count, 0);
}

void TestHiddenLineCompare::quadOnSteepPlanes_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    // Which coordinate is worked out from the other two: z if c is large enough, else y, else x. A
    // coefficient of 5e-8 counts as zero, since dividing by it would throw the vertices far away.
    QTest::addColumn<int>("solved"); // 0 x, 1 y, 2 z, -1 none

    QTest::newRow("z") << 0.0 << 0.6 << 0.8 << 2;
    QTest::newRow("c 5e-8: y") << 0.0 << 1.0 << 5e-8 << 1;
    QTest::newRow("c and b tiny: x") << 1.0 << 5e-8 << 5e-8 << 0;
    QTest::newRow("none") << 5e-8 << 5e-8 << 0.0 << -1;
}

void TestHiddenLineCompare::quadOnSteepPlanes()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(int, solved);
    Face p, quad;
    addContour(p.p, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    // The plane need not pass through the triangle: the quad comes from the plane and the box
    // alone.
    p->plane = plane{a, b, c, -2};
    // The box is given as 0 to 4 on every axis, so a margin of 10 makes the given coordinates -10
    // and 14. In the first row y = -10 then gives z = (2 + 6) / 0.8 = 10, and y = 14 gives z = -8.
    p->min_x = p->min_y = p->min_z = 0;
    p->max_x = p->max_y = p->max_z = 4;
    QCOMPARE(makePlaneExtraPolygon(p.get(), quad.get(), 10), solved >= 0);
    QCOMPARE(bool(p->degenerate), solved < 0);
    if (solved < 0)
        return;
    QCOMPARE(quad->contour_count, 1);
    QCOMPARE(quad->contours[0].vertex_count, 4);
    QVERIFY(allFinite(quad.p));
    QCOMPARE(quad->plane.c, c);
    QCOMPARE(quad->alpha, 1.0f);
    for (const QVector3D& v : points(quad.p)) {
        // The vertices come back as floats, hence the wide tolerance.
        QVERIFY(std::fabs(evalPlane(p->plane, v.x(), v.y(), v.z())) < 1e-3);
        // The two given coordinates are the box grown by the margin.
        const float given[3] = {v.x(), v.y(), v.z()};
        for (int axis = 0; axis < 3; ++axis)
            if (axis != solved)
                QVERIFY(given[axis] == -10 || given[axis] == 14);
    }
}

void TestHiddenLineCompare::copyDropsShortContours()
{
    Face source, copy;
    addContour(source.p, {{0, 0, 0}});
    addContour(source.p, {{0, 0, 0}, {1, 1, 1}});
    source->tag = 5;
    // Dropping every contour is still a success. The empty outcome shows in the degenerate flag,
    // which is set on the source as well as on the copy.
    QVERIFY(copyPol(copy.get(), source.get()));
    QCOMPARE(copy->contour_count, 0);
    QVERIFY(copy->degenerate);
    QVERIFY(source->degenerate);

    Face mixed, copy2;
    addContour(mixed.p, {{0, 0, 0}, {1, 1, 1}});
    addContour(mixed.p, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 1);
    mixed->tag = 8;
    QVERIFY(copyPol(copy2.get(), mixed.get()));
    QCOMPARE(copy2->contour_count, 1);
    // The short contour in front is gone, so the triangle moves from place 1 to place 0, and its
    // hole flag has to move with it.
    QCOMPARE(copy2->holes[0], 1);
    QCOMPARE(copy2->tag, 8);
    QVERIFY(!mixed->degenerate);
}

void TestHiddenLineCompare::copyIsDeep()
{
    Face source, copy;
    square(source.p, 0, 0, 2, 2, 1);
    // Cleared on one vertex, since a copy that merely set the usual 1 would otherwise pass.
    source->contours[0].vertices[2].edge_flag = 0;
    source->sequence = 31;
    source->blue = 0.5f;
    QVERIFY(copyPol(copy.get(), source.get()));
    // Contours and vertices must have arrays of their own, or freeing one polygon would leave the
    // other pointing at released memory.
    QVERIFY(copy->contours != source->contours);
    QVERIFY(copy->contours[0].vertices != source->contours[0].vertices);
    QCOMPARE(points(copy.p), points(source.p));
    QCOMPARE(copy->contours[0].vertices[2].edge_flag, qint16(0));
    QCOMPARE(copy->sequence, 31);
    QCOMPARE(copy->blue, 0.5f);
    QCOMPARE(copy->max_x, 2.0);
    QCOMPARE(copy->plane.d, source->plane.d);
}

void TestHiddenLineCompare::duplicateListCopiesVisiblePieces()
{
    HiddenLineUnit& hl = m_hl;
    // The unit takes over this array: the test does not free it, and deinitializeView() at the end
    // releases it.
    hl.pListPolDraw = new gpc_polygon[2];
    hl.nPolDraw = 2;
    square(hl.pListPolDraw[0], 0, 0, 1, 1, 0);
    square(hl.pListPolDraw[1], 5, 5, 7, 7, 2);
    QVERIFY(hl.duplicateList());
    QVERIFY(hl.duplicateList()); // the old copy is released first
    QCOMPARE(hl.nPolDrawInit, 2);
    // The second piece is compared, so a copy that stopped after the first would be noticed.
    QVERIFY(hl.pListInit[1].contours != hl.pListPolDraw[1].contours);
    QCOMPARE(points(hl.pListInit[1]), points(hl.pListPolDraw[1]));
    hl.deinitializeView();
    // Both pointers are null again, so the lists cannot be used or released twice.
    QVERIFY(!hl.pListInit && !hl.pListPolDraw);
}

void TestHiddenLineCompare::halfTurn()
{
    Matrix4x4 m;
    // Opposite vectors have a zero cross product, which gives no axis to turn about, so this case
    // needs an axis chosen in another way.
    const Vector3D from{0, 0, -1}, to{0, 0, 1};
    Matrix4x4_SetRotateVectorToVector(&m, &from, &to);
    // Built about the x axis: a half turn about y.
    const double expected[4][4] = {{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            QVERIFY2(std::fabs(m.value[i][j] - expected[i][j]) < 1e-15, qPrintable(QString("%1 %2").arg(i).arg(j)));
}

void TestHiddenLineCompare::rotationMapsVectors_data()
{
    QTest::addColumn<QVector3D>("from");
    QTest::addColumn<QVector3D>("to");
    QTest::newRow("x to z") << QVector3D(1, 0, 0) << QVector3D(0, 0, 1);
    // Normalised, since the matrix can carry one vector onto the other only if their lengths
    // agree.
    QTest::newRow("slanted to z") << QVector3D(1, 2, 3).normalized() << QVector3D(0, 0, 1);
    // No turn at all: the cross product is zero here too, and the result has to be the identity on
    // this vector.
    QTest::newRow("same") << QVector3D(0, 0, 1) << QVector3D(0, 0, 1);
    // Opposite again, but along x, so an axis that suits the z case cannot simply be x here.
    QTest::newRow("x to -x") << QVector3D(1, 0, 0) << QVector3D(-1, 0, 0);
}

void TestHiddenLineCompare::rotationMapsVectors()
{
    QFETCH(QVector3D, from);
    QFETCH(QVector3D, to);
    Matrix4x4 m;
    const Vector3D u{from.x(), from.y(), from.z()}, v{to.x(), to.y(), to.z()};
    Matrix4x4_SetRotateVectorToVector(&m, &u, &v);
    const double row[3] = {u.x, u.y, u.z};
    for (int j = 0; j < 3; ++j) {
        // Vectors are rows multiplied from the left, so the sum runs down a column of the matrix.
        const double image = row[0] * m.value[0][j] + row[1] * m.value[1][j] + row[2] * m.value[2][j];
        QVERIFY(std::fabs(image - (&v.x)[j]) < 1e-6);
    }
    // A rotation: its rows stay unit and square to each other (to the
    // single precision of the vectors given).
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) {
            double dot = 0;
            for (int j = 0; j < 3; ++j)
                dot += m.value[i][j] * m.value[k][j];
            // Row i times row k: 1 for a row with itself, 0 for two different rows.
            QVERIFY(std::fabs(dot - (i == k ? 1 : 0)) < 1e-6);
        }
}

void TestHiddenLineCompare::invert_data()
{
    QTest::addColumn<QVector<double>>("matrix");
    QTest::addColumn<bool>("invertible");
    // Scales 2, 4 and 8 on the diagonal and the shift 1, 2, 3 in the last row, where row vectors
    // expect it.
    QTest::newRow("scale and shift") << QVector<double>{2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 1, 2, 3, 1} << true;
    // The first column is 0, 0, 5, 0, so elimination has to fetch its first pivot from the third
    // row.
    QTest::newRow("needs swaps") << QVector<double>{0, 1, 0, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, 0, 1, 1} << true;
    QTest::newRow("dense") << QVector<double>{4, 7, 2, 1, 3, 6, 1, 9, 2, 5, 3, 4, 8, 1, 6, 2} << true;
    QTest::newRow("zero row") << QVector<double>{1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 9, 1, 2, 3} << false;
    // Subtracting one equal row from the other leaves a row of zeros, so a pivot is missing only
    // after elimination has begun.
    QTest::newRow("equal rows") << QVector<double>{1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 1} << false;
}

void TestHiddenLineCompare::invert()
{
    QFETCH(QVector<double>, matrix);
    QFETCH(bool, invertible);
    // The inversion works in place, so a second copy is kept for both checks below.
    Matrix4x4 m, original;
    for (int i = 0; i < 16; ++i)
        m.value[i / 4][i % 4] = original.value[i / 4][i % 4] = matrix[i];
    QCOMPARE(e3matrix4x4_invert(&m), invertible);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (!invertible) {
                // A matrix that cannot be inverted has to come back exactly as it was, not half
                // eliminated.
                QCOMPARE(m.value[i][j], original.value[i][j]);
                continue;
            }
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += original.value[i][k] * m.value[k][j];
            // The original times its inverse must give the identity, so no inverse has to be
            // written out by hand.
            QVERIFY(std::fabs(sum - (i == j ? 1 : 0)) < 1e-12);
        }
}

QTEST_APPLESS_MAIN(TestHiddenLineCompare)
#include "tst_hiddenlinecompare.moc"
