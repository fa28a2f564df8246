// Planes fitted to 3D polygons, the planarity tests against the shared
// tolerance, and the parallel move of a segment.
#include <cmath>

#include <QtTest>

#include "elements/ctiposolspezrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/hiddenlineunit.h"
#include "testenvironment.h"

namespace {

const QPolygonF kSquare({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});

} // namespace

class TestCSpliFacePlanes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setplanarTol(0.001); }
    void horizontalPlane();
    void planar_data();
    void planar();
    void toleranceIsStrict();
    void toleranceIsShared();
    void slabElement();
    void parallelSegment_data();
    void parallelSegment();
};

void TestCSpliFacePlanes::horizontalPlane()
{
    const plane p = CSpliFace::calculatePlanePol3D(kSquare, {10, 10, 10, 10});
    QCOMPARE(p.a, 0.0);
    QCOMPARE(p.b, 0.0);
    QCOMPARE(std::fabs(p.c), 1.0);
    QCOMPARE(p.d, -10 * p.c);
    // A vertical plane, through x = 100 - y.
    const plane v = CSpliFace::calculatePlanePol3D(
        QPolygonF(QVector<QPointF>{QPointF(100, 0), QPointF(0, 100), QPointF(0, 100), QPointF(100, 0)}), {0, 0, 300, 300});
    QVERIFY(std::fabs(v.c) < 1e-12);
    QVERIFY(std::fabs(std::fabs(v.a) - std::sqrt(0.5)) < 1e-12);
    QVERIFY(std::fabs(v.a * 50 + v.b * 50 + v.d) < 1e-9);
    // No plane for points in line.
    const plane none = CSpliFace::calculatePlanePol3D(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(5, 5), QPointF(9, 9)}), {1, 1, 1});
    QVERIFY(std::isnan(none.a) && std::isnan(none.d));
}

void TestCSpliFacePlanes::planar_data()
{
    QTest::addColumn<QPolygonF>("points");
    QTest::addColumn<QVector<double>>("heights");
    QTest::addColumn<bool>("planar");
    QTest::newRow("flat") << kSquare << QVector<double>{0, 0, 0, 0} << true;
    QTest::newRow("within the tolerance") << kSquare << QVector<double>{0, 0, 0, 0.0005} << true;
    QTest::newRow("one corner up") << kSquare << QVector<double>{0, 0, 0, 1} << false;
    QTest::newRow("a sloping plane") << kSquare << QVector<double>{0, 50, 50, 0} << true;
    QTest::newRow("vertical rectangle")
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(400, 0), QPointF(400, 0), QPointF(0, 0)})
        << QVector<double>{0, 0, 300, 300} << true;
    QTest::newRow("three points in line")
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(50, 0), QPointF(100, 0)}) << QVector<double>{5, 5, 5} << false;
    QTest::newRow("empty") << QPolygonF() << QVector<double>() << true;
    QTest::newRow("heights missing")
        << kSquare << QVector<double>{0, 0} << true;
}

void TestCSpliFacePlanes::planar()
{
    QFETCH(QPolygonF, points);
    QFETCH(QVector<double>, heights);
    QFETCH(bool, planar);
    QCOMPARE(CSpliFace::isPolygon3DPlanar(points, heights), planar);
    // A common base moves the plane, not the answer.
    QVector<double> raised = heights;
    for (double& h : raised)
        h += 250;
    if (heights.size() == points.size())
        QCOMPARE(CSpliFace::isPolygon3DPlanar(points, raised), planar);
}

void TestCSpliFacePlanes::toleranceIsStrict()
{
    const plane p{0, 0, 1, 0};
    QVERIFY(CSpliFace::isPointInPlane(QPointF(3, 4), 0.0009, p));
    QVERIFY(!CSpliFace::isPointInPlane(QPointF(3, 4), 0.001, p));
    QVERIFY(!CSpliFace::isPointInPlane(QPointF(3, 4), -0.001, p));
    const plane nan{std::nan(""), 0, 1, 0};
    QVERIFY(!CSpliFace::isPointInPlane(QPointF(0, 0), 0, nan));
}

void TestCSpliFacePlanes::toleranceIsShared()
{
    QCOMPARE(getplanarTol(), 0.001);
    QVERIFY(!CSpliFace::isPolygon3DPlanar(kSquare, {0, 0, 0, 0.005}));
    setplanarTol(0.01);
    QVERIFY(CSpliFace::isPolygon3DPlanar(kSquare, {0, 0, 0, 0.005}));
    QVERIFY(!CSpliFace::isPolygon3DPlanar(kSquare, {0, 0, 0, 0.1}));
}

void TestCSpliFacePlanes::slabElement()
{
    // A polygon element moved in the scene and with a hole contour: its
    // plane is in scene coordinates and every point counts.
    QPolygonF outline = kSquare;
    outline << QPointF(20, 20) << QPointF(20, 40) << QPointF(40, 40) << QPointF(40, 20);
    CTipoSolSpezRec slab(outline, nullptr);
    slab.setPos(500, 300);
    slab.mz = {0, 100, 100, 0, 20, 20, 40, 40};
    QVERIFY(CSpliFace::isSolPlanar(&slab));
    const plane p = CSpliFace::calculatePlaneSlab(&slab);
    // z = x - 500 in the scene.
    QVERIFY(std::fabs(p.a * 600 + p.b * 300 + p.c * 100 + p.d) < 1e-9);
    QVERIFY(std::fabs(p.a + p.c) < 1e-12);
    // A point of the hole off the plane makes the whole not planar.
    slab.mz[6] = 41;
    QVERIFY(!CSpliFace::isSolPlanar(&slab));
    // Heights missing from a damaged element count as 0, never read past.
    slab.mz = {0, 0};
    QVERIFY(CSpliFace::isSolPlanar(&slab));
    CTipoSolSpezRec empty(QPolygonF(), nullptr);
    QVERIFY(CSpliFace::isSolPlanar(&empty));
}

void TestCSpliFacePlanes::parallelSegment_data()
{
    QTest::addColumn<QLineF>("segment");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QLineF>("moved");
    QTest::newRow("by 10") << QLineF(0, 0, 100, 0) << 10.0 << QLineF(0, 10, 100, 10);
    QTest::newRow("by -10") << QLineF(0, 0, 100, 0) << -10.0 << QLineF(0, -10, 100, -10);
    QTest::newRow("backwards") << QLineF(100, 0, 0, 0) << 10.0 << QLineF(100, -10, 0, -10);
    QTest::newRow("vertical") << QLineF(0, 0, 0, 100) << 5.0 << QLineF(-5, 0, -5, 100);
}

void TestCSpliFacePlanes::parallelSegment()
{
    QFETCH(QLineF, segment);
    QFETCH(double, distance);
    QFETCH(QLineF, moved);
    CSpliFace::TraslaSegParalleloBis(segment, distance);
    QVERIFY2(QLineF(segment.p1(), moved.p1()).length() < 1e-9 && QLineF(segment.p2(), moved.p2()).length() < 1e-9,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(segment.x1()).arg(segment.y1()).arg(segment.x2()).arg(segment.y2())));
}

VELTOCAD_TEST_MAIN(TestCSpliFacePlanes)
#include "tst_cspliface_planes.moc"
