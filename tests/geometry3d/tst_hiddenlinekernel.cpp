// The plane, vector and matrix kernel of the hidden-line removal.
#include <QtTest>

#include <cmath>

#include "geometry3d/hiddenlinekernel.h"
#include "geometry3d/hiddenlineunit.h"
#include "hiddenlinefaces.h"

using namespace hiddentest;

// Columns of test data are looked up by meta type, so the vector type is declared here for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(QVector<QVector3D>)

class TestHiddenLineKernel : public QObject
{
    Q_OBJECT

    HiddenLineUnit m_hl;

private slots:
    // Qt Test runs this after each row, failed ones included. The parameters live in one shared
    // record, so without it the tolerance of 0.01 left by pointInPlaneFollowsTolerance would reach
    // the next case.
    void cleanup() { defaultParametriVR(); }
    void planeOfContour_data();
    void planeOfContour();
    void missingCoordinate_data();
    void missingCoordinate();
    void threePoints_data();
    void threePoints();
    void boxCoversEveryContour();
    void pointInPlaneFollowsTolerance();
    void matrices();
    void planeFromSinglePrecision();
    void parametersAreOneRecord();
};

void TestHiddenLineKernel::planeOfContour_data()
{
    QTest::addColumn<QVector<QVector3D>>("contour");
    QTest::addColumn<bool>("degenerate");
    QTest::addColumn<QVector3D>("normal");

    QTest::newRow("collinear") << QVector<QVector3D>{{0, 0, 0}, {1, 1, 1}, {3, 3, 3}} << true << QVector3D();
    QTest::newRow("one point thrice") << QVector<QVector3D>{{2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}} << true
                                      << QVector3D();
    QTest::newRow("square at z 4") << QVector<QVector3D>{{0, 0, 4}, {10, 0, 4}, {10, 10, 4}, {0, 10, 4}} << false
                                   << QVector3D(0, 0, 1);
    // The vertex order sets the sign: the first two edges, (10, 0, 0) and (0, -10, 0), have a
    // cross product with z -100, hence a normal along -z.
    QTest::newRow("square, other way round")
        << QVector<QVector3D>{{0, 10, 4}, {10, 10, 4}, {10, 0, 4}, {0, 0, 4}} << false << QVector3D(0, 0, -1);
    // (10, 0, 0) x (0, 10, 10) = (0, -100, 100), which normalizes to the expected direction.
    QTest::newRow("tilted square") << QVector<QVector3D>{{0, 0, 0}, {10, 0, 0}, {10, 10, 10}, {0, 10, 10}} << false
                                   << QVector3D(0, -1, 1).normalized();
    // Within 1e-7 of the first vertex: the search goes on to the fourth.
    QTest::newRow("first three coincide")
        << QVector<QVector3D>{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}} << false
        << QVector3D(0, 0, 1);
    // An anticlockwise L whose first three vertices turn clockwise.
    QTest::newRow("turning, not first corner")
        << QVector<QVector3D>{{10, 5, 0}, {5, 5, 0}, {5, 10, 0}, {0, 10, 0}, {0, 0, 0}, {10, 0, 0}} << false
        << QVector3D(0, 0, 1);
}

// Builds one face from the row's contour and checks the plane setPlaneToPol stores in it. A normal
// taken from the first corner alone would fail the L-shaped row: that corner's cross product has z
// -25, while the signed area of the whole contour is +75.
void TestHiddenLineKernel::planeOfContour()
{
    QFETCH(QVector<QVector3D>, contour);
    QFETCH(bool, degenerate);
    QFETCH(QVector3D, normal);
    Face f;
    gpc_contour c;
    QVector<gpc_point> vertices;
    for (const QVector3D& v : contour)
        vertices.append(gpc_point{v.x(), v.y(), v.z(), 1});
    c.vertex_count = vertices.size();
    // The contour only borrows the vector's buffer, so the vector has to be complete before this
    // and must outlive the calls that read it.
    c.vertices = vertices.data();
    gpc_add_contour(f.get(), &c, 0);
    f->degenerate = degenerate ? 0 : 1; // the routine sets it either way
    setPlaneToPol(f.get());
    QCOMPARE(bool(f->degenerate), degenerate);
    if (degenerate)
        return;
    const plane& pl = f->plane;
    // With a normal of length 1, evalPlane gives a distance directly, which the last loop relies
    // on.
    QVERIFY(std::fabs(std::sqrt(pl.a * pl.a + pl.b * pl.b + pl.c * pl.c) - 1) < 1e-12);
    // The expected normal is a QVector3D of floats, so it is good to about 1e-7; the tighter 1e-12
    // above is for values computed in double.
    QVERIFY(std::fabs(pl.a - normal.x()) < 1e-6);
    QVERIFY(std::fabs(pl.b - normal.y()) < 1e-6);
    QVERIFY(std::fabs(pl.c - normal.z()) < 1e-6);
    // This also pins down d, which the checks on a, b and c leave open: the square at z 4 needs c
    // 1 and d -4.
    for (const QVector3D& v : contour)
        QVERIFY(std::fabs(evalPlane(pl, v.x(), v.y(), v.z())) < 1e-9);
}

void TestHiddenLineKernel::missingCoordinate_data()
{
    QTest::addColumn<int>("axis"); // 0 x, 1 y, 2 z
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<bool>("degenerate");
    QTest::addColumn<double>("expected");

    // Plane 2x + 3y + 4z - 12 with one coefficient replaced; the other two
    // coordinates are 1 and 1.
    QTest::newRow("x") << 0 << 2.0 << false << (12 - 3 - 4) / 2.0;
    QTest::newRow("y") << 1 << 3.0 << false << (12 - 2 - 4) / 3.0;
    QTest::newRow("z") << 2 << 4.0 << false << (12 - 2 - 3) / 4.0;
    // The limit is on the size of the coefficient: 5e-8 is refused and the answer is 0, while 1e-7
    // itself is still divided by and gives 6 / 1e-7 = 6e7.
    QTest::newRow("y, b 5e-8") << 1 << 5e-8 << true << 0.0;
    // A negative coefficient this small is refused too, so the limit applies to its absolute
    // value.
    QTest::newRow("x, a -5e-8") << 0 << -5e-8 << true << 0.0;
    QTest::newRow("y, b just 1e-7") << 1 << 1e-7 << false << (12 - 2 - 4) / 1e-7;
}

// Solves the plane for one coordinate from the other two. For x: 2x + 3 + 4 - 12 = 0, so x = 2.5.
void TestHiddenLineKernel::missingCoordinate()
{
    QFETCH(int, axis);
    QFETCH(double, coefficient);
    QFETCH(bool, degenerate);
    QFETCH(double, expected);
    plane pl{2, 3, 4, -12};
    double* coefficients[3] = {&pl.a, &pl.b, &pl.c};
    *coefficients[axis] = coefficient;
    // Starting at 0 means the degenerate rows pass only if the call itself raises the flag.
    qint16 flag = 0;
    const double value = axis == 0 ? xValuePlane(pl, 1, 1, &flag)
                         : axis == 1 ? yValuePlane(pl, 1, 1, &flag)
                                     : zValuePlane(pl, 1, 1, &flag);
    QCOMPARE(bool(flag), degenerate);
    QVERIFY(std::isfinite(value));
    // The tolerance is relative for large results, about 0.06 at 6e7, and never drops below 1e-9
    // for small ones.
    QVERIFY(std::fabs(value - expected) <= 1e-9 * std::max(1.0, std::fabs(expected)));
}

void TestHiddenLineKernel::threePoints_data()
{
    QTest::addColumn<QVector3D>("p1");
    QTest::addColumn<QVector3D>("p2");
    QTest::addColumn<QVector3D>("p3");
    QTest::addColumn<bool>("made");

    QTest::newRow("corner") << QVector3D(1, 0, 5) << QVector3D(0, 0, 5) << QVector3D(0, 1, 5) << true;
    QTest::newRow("p1 on p2") << QVector3D(0, 0, 5) << QVector3D(0, 0, 5) << QVector3D(0, 1, 5) << false;
    QTest::newRow("p3 on p2") << QVector3D(1, 0, 5) << QVector3D(0, 0, 5) << QVector3D(0, 0, 5) << false;
    // The outer points lie on opposite sides of p2, so the points are distinct but the cross
    // product is zero.
    QTest::newRow("in line") << QVector3D(1, 1, 1) << QVector3D(0, 0, 0) << QVector3D(-2, -2, -2) << false;
}

void TestHiddenLineKernel::threePoints()
{
    QFETCH(QVector3D, p1);
    QFETCH(QVector3D, p2);
    QFETCH(QVector3D, p3);
    QFETCH(bool, made);
    const double a[3] = {p1.x(), p1.y(), p1.z()}, b[3] = {p2.x(), p2.y(), p2.z()}, c[3] = {p3.x(), p3.y(), p3.z()};
    // Filled with 9s so that the values compared below can only come from the call.
    plane pl{9, 9, 9, 9};
    QCOMPARE(makePlaneFromThreePoints(a, b, c, &pl), made);
    if (!made)
        return;
    // (p1 - p2) x (p3 - p2) = x x y = +z, through z = 5.
    QCOMPARE(pl.c, 1.0);
    // d is minus the normal times a point of the plane: -(1 * 5).
    QCOMPARE(pl.d, -5.0);
    QCOMPARE(evalPlane(pl, 3, 7, 5), 0.0);
}

void TestHiddenLineKernel::boxCoversEveryContour()
{
    Face f;
    addContour(f.p, {{0, 0, 0}, {4, 0, 1}, {4, 4, 2}});
    // This second contour supplies five of the six limits; the first gives only max_x 4 and shares
    // min_y 0 with no other.
    addContour(f.p, {{-3, 9, -5}, {1, 1, 1}, {2, 2, 7}}, 1);
    makeBoundRectPol(f.get());
    QCOMPARE(f->min_x, -3.0);
    QCOMPARE(f->max_x, 4.0);
    QCOMPARE(f->min_y, 0.0);
    QCOMPARE(f->max_y, 9.0);
    QCOMPARE(f->min_z, -5.0);
    QCOMPARE(f->max_z, 7.0);
}

void TestHiddenLineKernel::pointInPlaneFollowsTolerance()
{
    // A plane of length 2: the distance is the value over the length.
    const plane pl{0, 0, 2, -10};
    // At z 5.0009 the plane's value is 0.0018, which divided by the length 2 is 0.0009 and within
    // tolerance. Without the division the point would be refused.
    setplanarTol(0.001);
    QVERIFY(isPointInPlane(3, 3, 5.0009, pl));
    QVERIFY(!isPointInPlane(3, 3, 5.0011, pl));
    // The point just refused is now accepted, so the tolerance is read at each call.
    setplanarTol(0.01);
    QVERIFY(isPointInPlane(3, 3, 5.0011, pl));
}

void TestHiddenLineKernel::matrices()
{
    const double u[3] = {1, 2, 3}, v[3] = {-2, 0, 5};
    double w[3];
    crossProduct(u, v, w);
    QCOMPARE(w[0], 10.0);
    QCOMPARE(w[1], -11.0);
    QCOMPARE(w[2], 4.0);
    // Repeated into an array that already holds a result: the output has to be overwritten, not
    // added to. The length checked below, sqrt(100 + 121 + 16), depends on it.
    crossProduct(u, v, w);
    double n[3] = {7, 7, 7};
    const double zero[3] = {0, 0, 0};
    // A zero vector has no direction: the returned length 0 is the caller's sign that the output
    // was not written.
    QCOMPARE(vectorNormalize(zero, n), 0.0);
    QCOMPARE(n[0], 7.0); // left alone
    QCOMPARE(vectorNormalize(w, n), std::sqrt(237.0));
    QVERIFY(std::fabs(n[0] * n[0] + n[1] * n[1] + n[2] * n[2] - 1) < 1e-15);

    // A translation by (1, 2, 3) after a scale by 2, column vectors.
    double scale[4][4], move[4][4], both[4][4];
    setIdentity(scale);
    setIdentity(move);
    scale[0][0] = scale[1][1] = scale[2][2] = 2;
    move[0][3] = 1;
    move[1][3] = 2;
    move[2][3] = 3;
    dMultMatMat_4x4(move, scale, both);
    double p[4] = {1, 1, 1, 1};
    // Input and output are the same array, so the product must not read components it has already
    // replaced. Each coordinate is doubled, then moved: 1 * 2 + 1 = 3.
    dMultMatVec_4x4(both, p, p);
    QCOMPARE(p[0], 3.0);
    QCOMPARE(p[1], 4.0);
    QCOMPARE(p[2], 5.0);
    QCOMPARE(p[3], 1.0);
    // No division by w.
    double q[4] = {1, 1, 1, 2};
    // With w at 2, a division would bring q[0] back to 1.
    dMultMatVec_4x4(scale, q, q);
    QCOMPARE(q[0], 2.0);
    QCOMPARE(q[3], 2.0);
}

void TestHiddenLineKernel::planeFromSinglePrecision()
{
    const float normal[3] = {0, 1, 0}, point[3] = {5, 250, -3};
    // Takes floats but returns a plane in double: d = -(0 * 5 + 1 * 250 + 0 * -3).
    const plane pl = findPlaneEquation(normal, point);
    QCOMPARE(pl.b, 1.0);
    QCOMPARE(pl.d, -250.0);
}

void TestHiddenLineKernel::parametersAreOneRecord()
{
    HiddenLineUnit& hl = m_hl;
    // The start values are checked before any setter runs, since the setters below write to the
    // same record.
    hl.initGlobalVR();
    QCOMPARE(getMinValue(), 0.5);
    QCOMPARE(getplanarTol(), 0.001);
    QCOMPARE(getAngleUnion(), 20.0);
    QCOMPARE(gettolUnionX(), 0.01);
    QCOMPARE(gettolUnionY(), 0.01);
    QCOMPARE(gettolUnionZ(), 0.01);
    QVERIFY(getRealUnion());
    QCOMPARE(eye1[2], 9999999.0);
    QVERIFY(hl.forceCreateModel);
    QVERIFY(!hl.forceRemoval);
    QVERIFY(!hl.pListPolygonStart);

    setMinValue(2);
    setplanarTol(0.02);
    setAngleUnion(30);
    settolUnionX(0.1);
    settolUnionY(0.2);
    settolUnionZ(0.3);
    setRealUnion(false);
    // The record the window's file and dialog work on is the same one.
    const ParametriVR& shared = parametriVR();
    QCOMPARE(shared.minArea, 2.0);
    QCOMPARE(shared.planarTol, 0.02);
    QCOMPARE(shared.alfa, 30.0);
    QCOMPARE(shared.tolUnionX, 0.1);
    QCOMPARE(shared.tolUnionY, 0.2);
    QCOMPARE(shared.tolUnionZ, 0.3);
    QVERIFY(!shared.isRealUnion);
    QVERIFY(!parametriVR().isRealUnion);
    // The reference taken above stays bound to the record, while the comparison below covers it as
    // a whole against a freshly built one.
    defaultParametriVR();
    QVERIFY(parametriVR() == ParametriVR());
    QVERIFY(parametriVR().isRealUnion);
}

// No application object is created, so the cases here must stay clear of widgets.
QTEST_APPLESS_MAIN(TestHiddenLineKernel)
#include "tst_hiddenlinekernel.moc"
