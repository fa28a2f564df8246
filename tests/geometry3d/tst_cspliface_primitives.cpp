// The face record and the builder's primitives: quadrilaterals, the
// triangles of a region with holes and its heights, and texture coordinates.
#include <algorithm>
#include <cmath>
#include <limits>

#include <QtTest>

#include "geometry3d/cspliface.h"
#include "core/globaliunit.h"
#include "styles/ctipomateriale.h"

namespace {

double area3D(const tipoPolyRec& t)
{
    const QVector3D a(t.polygon().at(0).x(), t.polygon().at(0).y(), t.qtVert.at(0));
    const QVector3D b(t.polygon().at(1).x(), t.polygon().at(1).y(), t.qtVert.at(1));
    const QVector3D c(t.polygon().at(2).x(), t.polygon().at(2).y(), t.qtVert.at(2));
    return 0.5 * double(QVector3D::crossProduct(b - a, c - a).length());
}

double totalArea(const QVector<tipoPolyRec>& faces)
{
    double sum = 0;
    for (const tipoPolyRec& f : faces)
        sum += area3D(f);
    return sum;
}

QPolygonF square(double x, double y, double side)
{
    return QPolygonF(QVector<QPointF>{QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side), QPointF(x, y + side)});
}

bool near(QVector2D a, QVector2D b)
{
    return std::fabs(a.x() - b.x()) < 1e-5f && std::fabs(a.y() - b.y()) < 1e-5f;
}

} // namespace

class TestCSpliFacePrimitives : public QObject
{
    Q_OBJECT

private slots:
    void recordDefaultsAndClean();
    void checkPoint();
    void quadAsOneFace();
    void quadAsTwoTriangles();
    void regions_data();
    void regions();
    void ringLeavesTheHoleEmpty();
    void crossingContoursInterpolateHeights();
    void noContourAppendsNothing();
    void triangleKeepsTheModel();
    void manyVerticesAreNotDropped();
    void singleFaceToTriangles();
    void mapping_data();
    void mapping();
    void lastFacesGetCoordinates();
    void noTriangleNoMapping();
};

void TestCSpliFacePrimitives::recordDefaultsAndClean()
{
    const tipoPolyRec fresh;
    QCOMPARE(fresh.gruppo, -1);
    QVERIFY(fresh.parte.isEmpty());
    QVERIFY(!fresh.mat && !fresh.matDown && !fresh.matFlanks && !fresh.apertura);
    QVERIFY(fresh.polygon().isEmpty() && fresh.qtVert.isEmpty() && fresh.uv.isEmpty());
    QCOMPARE(fresh.quota(), 0.0);
    QCOMPARE(fresh.spessore(), 0.0);

    CTipoMateriale m1, m2;
    tipoPolyRec r;
    r.setPolygon({{0, 0}, {1, 0}, {1, 1}});
    r.setQtVert({1, 2, 3});
    r.uv = QVector<QVector2D>(3, QVector2D(1, 1));
    r.setQuota(5);
    r.setMat(&m1);
    r.setMatDown(&m2);
    r.setMatFlanks(&m2);
    r.setSpessore(2);
    r.gruppo = 7;
    r.parte = SLAB_TOP;
    r.riservato = true;
    r.clean();
    QVERIFY(r.polygon().isEmpty() && r.getQtVert().isEmpty() && r.uv.isEmpty());
    QCOMPARE(r.quota(), 0.0);
    QCOMPARE(r.spessore(), 0.0);
    QVERIFY(!r.getMat());
    // What names the part and the solid stays, for the next face of it.
    QCOMPARE(r.gruppo, 7);
    QCOMPARE(r.parte, SLAB_TOP);
    QCOMPARE(r.matDown, &m2);
    QCOMPARE(r.matFlanks, &m2);
    QVERIFY(r.riservato);
}

void TestCSpliFacePrimitives::checkPoint()
{
    tipoPolyRec r;
    r.setPolygon({{0, 0}, {10, 0}, {10, 10}});
    r.setQtVert({1, 2, 3});
    QVERIFY(r.checkPoint(QPointF(10, 0), 2));
    // The height need not be the point's own.
    QVERIFY(r.checkPoint(QPointF(10, 0), 3));
    QVERIFY(!r.checkPoint(QPointF(10, 0), 2.0001));
    QVERIFY(!r.checkPoint(QPointF(5, 5), 1));
}

void TestCSpliFacePrimitives::quadAsOneFace()
{
    CSpliFace b(0, false);
    CTipoMateriale m;
    b.SFFaccia4ToSol(&m, {0, 0}, {100, 0}, {100, 50}, {0, 50}, 1, 2, 3, 4);
    QCOMPARE(b.facce().size(), 1);
    const tipoPolyRec& f = b.facce().first();
    QCOMPARE(f.polygon(), QVector<QPointF>({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    QCOMPARE(f.qtVert, QVector<double>({1, 2, 3, 4}));
    QCOMPARE(f.uv, QVector<QVector2D>({QVector2D(0, 0), QVector2D(1, 0), QVector2D(0, 1), QVector2D(1, 1)}));
    QCOMPARE(f.mat, &m);
    QCOMPARE(f.gruppo, 0);
    QVERIFY(f.parte.isEmpty());
    QCOMPARE(f.quota(), 0.0);
}

void TestCSpliFacePrimitives::quadAsTwoTriangles()
{
    CSpliFace b(2, false);
    b.SFFaccia4ToSolTri(nullptr, {0, 0}, {100, 0}, {100, 50}, {0, 50}, 1, 2, 3, 4, WALL_FRONT);
    QCOMPARE(b.facce().size(), 2);
    QCOMPARE(b.facce().at(0).polygon(), QVector<QPointF>({{0, 0}, {100, 0}, {100, 50}}));
    QCOMPARE(b.facce().at(0).qtVert, QVector<double>({1, 2, 3}));
    QCOMPARE(b.facce().at(1).polygon(), QVector<QPointF>({{0, 0}, {100, 50}, {0, 50}}));
    QCOMPARE(b.facce().at(1).qtVert, QVector<double>({1, 3, 4}));
    for (const tipoPolyRec& f : b.facce()) {
        QCOMPARE(f.parte, WALL_FRONT);
        QCOMPARE(f.uv, QVector<QVector2D>(3, QVector2D(0, 0)));
    }
}

void TestCSpliFacePrimitives::regions_data()
{
    QTest::addColumn<QVector<QPolygonF>>("contours");
    QTest::addColumn<QVector<QVector<double>>>("heights");
    QTest::addColumn<double>("area");
    const QVector<double> flat(4, 7);
    QTest::newRow("square with a hole")
        << QVector<QPolygonF>{square(0, 0, 100), square(30, 30, 40)} << QVector<QVector<double>>{flat, flat}
        << 8400.0;
    // Enclosed three times: odd, so filled.
    QTest::newRow("the hole given twice")
        << QVector<QPolygonF>{square(0, 0, 100), square(30, 30, 40), square(30, 30, 40)}
        << QVector<QVector<double>>{flat, flat, flat} << 10000.0;
    QPolygonF reversed = square(30, 30, 40);
    std::reverse(reversed.begin(), reversed.end());
    QTest::newRow("hole wound the other way")
        << QVector<QPolygonF>{square(0, 0, 100), reversed}
        << QVector<QVector<double>>{flat, flat} << 8400.0;
    QTest::newRow("a square and a two-point contour")
        << QVector<QPolygonF>{square(0, 0, 100), QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(50, 50)})}
        << QVector<QVector<double>>{flat, {0, 0}} << 10000.0;
    // Points on one plan line, heights 0 and 300: a wall face.
    QTest::newRow("vertical rectangle")
        << QVector<QPolygonF>{QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(400, 0), QPointF(400, 0), QPointF(0, 0)})}
        << QVector<QVector<double>>{{0, 0, 300, 300}} << 120000.0;
    QTest::newRow("slanted vertical rectangle")
        << QVector<QPolygonF>{QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(300, 400), QPointF(300, 400), QPointF(0, 0)})}
        << QVector<QVector<double>>{{0, 0, 300, 300}} << 150000.0;
    // A sloping roof pitch: its area in space, not in plan.
    QTest::newRow("sloping square")
        << QVector<QPolygonF>{square(0, 0, 100)} << QVector<QVector<double>>{{0, 0, 100, 100}}
        << 10000.0 * std::sqrt(2.0);
}

void TestCSpliFacePrimitives::regions()
{
    QFETCH(QVector<QPolygonF>, contours);
    QFETCH(QVector<QVector<double>>, heights);
    QFETCH(double, area);
    CSpliFace b(2, false);
    QVERIFY(b.tasselate(contours, heights, tipoPolyRec(), nullptr, SLAB_TOP));
    QVERIFY(!b.facce().isEmpty());
    for (const tipoPolyRec& t : b.facce()) {
        QCOMPARE(t.polygon().size(), 3);
        QCOMPARE(t.qtVert.size(), 3);
        QCOMPARE(t.parte, SLAB_TOP);
    }
    QVERIFY2(std::fabs(totalArea(b.facce()) - area) < 1e-6 * area, qPrintable(QString::number(totalArea(b.facce()))));
}

void TestCSpliFacePrimitives::ringLeavesTheHoleEmpty()
{
    CSpliFace b(2, false);
    QVERIFY(b.tasselate({square(0, 0, 100), square(30, 30, 40)}, {QVector<double>(4, 5), QVector<double>(4, 5)},
                        tipoPolyRec(), nullptr, QString()));
    QSet<QPair<double, double>> corners;
    for (const tipoPolyRec& t : b.facce()) {
        const QPointF centre = (t.polygon().at(0) + t.polygon().at(1) + t.polygon().at(2)) / 3;
        QVERIFY(!QRectF(30, 30, 40, 40).contains(centre));
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(t.qtVert.at(k), 5.0);
            corners.insert({t.polygon().at(k).x(), t.polygon().at(k).y()});
        }
    }
    // The ring's own eight corners, none added.
    QCOMPARE(corners.size(), 8);
}

void TestCSpliFacePrimitives::crossingContoursInterpolateHeights()
{
    // Two squares that cross: the crossing points get the height of the
    // plane the squares lie in (z = x).
    const QPolygonF a = square(0, 0, 100);
    const QPolygonF c = square(50, 50, 100);
    auto heightsOf = [](const QPolygonF& p) {
        QVector<double> z;
        for (const QPointF& q : p)
            z.append(q.x());
        return z;
    };
    CSpliFace b(2, false);
    QVERIFY(b.tasselate({a, c}, {heightsOf(a), heightsOf(c)}, tipoPolyRec(), nullptr, QString()));
    bool crossing = false;
    for (const tipoPolyRec& t : b.facce()) {
        for (int k = 0; k < 3; ++k) {
            QVERIFY(std::fabs(t.qtVert.at(k) - t.polygon().at(k).x()) < 1e-4);
            crossing = crossing || t.polygon().at(k) == QPointF(100, 50) || t.polygon().at(k) == QPointF(50, 100);
        }
    }
    QVERIFY(crossing);
    // Odd winding: the overlap is a hole.
    const double planArea = 2 * 10000.0 - 2 * 2500.0;
    QVERIFY(std::fabs(totalArea(b.facce()) - planArea * std::sqrt(2.0)) < 1e-3);
}

void TestCSpliFacePrimitives::noContourAppendsNothing()
{
    CSpliFace b(2, false);
    b.SFFaccia4ToSol(nullptr, {0, 0}, {1, 0}, {1, 1}, {0, 1}, 0, 0, 0, 0);
    QVERIFY(!b.tasselate({QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 10)})}, {{0, 0}}, tipoPolyRec(), nullptr, QString()));
    QVERIFY(!b.tasselate({}, {}, tipoPolyRec(), nullptr, QString()));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(!b.tasselate({square(0, 0, 10)}, {{0, nan, 0, 0}}, tipoPolyRec(), nullptr, QString()));
    QCOMPARE(b.facce().size(), 1);
}

void TestCSpliFacePrimitives::triangleKeepsTheModel()
{
    CSpliFace b(2, false);
    CTipoMateriale m;
    tipoPolyRec model;
    model.gruppo = 12;
    model.setQuota(300);
    model.setSpessore(4);
    model.uv = {QVector2D(1, 2)};
    QVERIFY(b.tasselate({square(0, 0, 10)}, {{1, 1, 1, 1}}, model, &m, SLAB_BOTTOM));
    QCOMPARE(b.facce().size(), 2);
    for (const tipoPolyRec& t : b.facce()) {
        QCOMPARE(t.gruppo, 12);
        QCOMPARE(t.quota(), 300.0);
        QCOMPARE(t.spessore(), 4.0);
        QCOMPARE(t.mat, &m);
        QCOMPARE(t.parte, SLAB_BOTTOM);
        // Entries the model had stay, the new ones are zero.
        QCOMPARE(t.uv, QVector<QVector2D>({QVector2D(1, 2), QVector2D(), QVector2D()}));
    }
}

void TestCSpliFacePrimitives::manyVerticesAreNotDropped()
{
    // A star of 2000 points crossed by a second one: far more crossings
    // than the 256 the old tessellator allowed.
    auto star = [](double turn) {
        QPolygonF p;
        for (int i = 0; i < 2000; ++i) {
            const double a = turn + i * 2 * M_PI / 2000;
            const double r = i % 2 ? 100 : 60;
            p.append(QPointF(r * std::cos(a), r * std::sin(a)));
        }
        return p;
    };
    CSpliFace b(2, false);
    QVERIFY(b.tasselate({star(0), star(M_PI / 2000 / 2)}, {QVector<double>(2000, 0), QVector<double>(2000, 0)},
                        tipoPolyRec(), nullptr, QString()));
    QVERIFY(b.facce().size() > 2000);
}

void TestCSpliFacePrimitives::singleFaceToTriangles()
{
    CSpliFace b(0, false);
    b.SFFaccia4ToSol(nullptr, {0, 0}, {1, 0}, {1, 1}, {0, 1}, 0, 0, 0, 0);
    CTipoMateriale m;
    tipoPolyRec face;
    face.setPolygon({{0, 0}, {100, 0}, {100, 100}, {50, 150}, {0, 100}});
    face.setQtVert({1, 2, 3, 4, 5});
    face.setMat(&m);
    face.gruppo = 9;
    face.setQuota(40);
    const QVector<tipoPolyRec> kept = b.splitFaceToTriangle(&face, SLAB_EDGE, false);
    QCOMPARE(kept.size(), 1 + 3);
    const QVector<tipoPolyRec> only = b.splitFaceToTriangle(&face, SLAB_EDGE, true);
    QCOMPARE(only.size(), 3);
    QCOMPARE(b.facce().size(), 3);
    for (const tipoPolyRec& t : only) {
        QCOMPARE(t.mat, &m);
        QCOMPARE(t.parte, SLAB_EDGE);
        QCOMPARE(t.gruppo, -1);
        QCOMPARE(t.quota(), 0.0);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(t.qtVert.at(k), face.qtVert.at(face.polygon().indexOf(t.polygon().at(k))));
    }
    // The list's own face, cleared away under it, still gives its triangles.
    const QVector<tipoPolyRec> again = b.splitFaceToTriangle(&b.facce().first(), SLAB_TOP, true);
    QCOMPARE(again.size(), 1);
}

void TestCSpliFacePrimitives::mapping_data()
{
    QTest::addColumn<bool>("flip");
    QTest::addColumn<float>("angle");
    QTest::addColumn<QVector2D>("offset");
    QTest::newRow("plain") << false << 0.0f << QVector2D();
    QTest::newRow("flipped") << true << 0.0f << QVector2D();
    QTest::newRow("turned 90") << false << 90.0f << QVector2D();
    QTest::newRow("offset") << false << 0.0f << QVector2D(10, 5);
    QTest::newRow("flipped, turned 30, offset") << true << 30.0f << QVector2D(-20, 7.5);
}

void TestCSpliFacePrimitives::mapping()
{
    QFETCH(bool, flip);
    QFETCH(float, angle);
    QFETCH(QVector2D, offset);
    // A face in the plane y = 0, from the origin along x and up.
    CSpliFace::Triangle t{{QVector3D(0, 0, 0), QVector3D(200, 0, 0), QVector3D(200, 0, 150)}};
    CSpliFace::Triangle s{{QVector3D(0, 0, 0), QVector3D(200, 0, 150), QVector3D(50, 0, 25)}};
    const QVector<QVector<QVector2D>> uv =
        CSpliFace::computeUVMappingForTriangles({t, s}, QVector3D(0, 0, 0), QVector3D(1, 0, 0), 100, 50, flip, offset, angle);
    QCOMPARE(uv.size(), 2);
    // The plain mapping gives v's sign; the others follow from it.
    const QVector<QVector<QVector2D>> plain =
        CSpliFace::computeUVMappingForTriangles({t, s}, QVector3D(0, 0, 0), QVector3D(1, 0, 0), 100, 50, false, {}, 0);
    const float sign = plain.at(0).at(2).y() > 0 ? 1 : -1;
    const float a = angle * float(M_PI) / 180;
    int k = 0;
    for (const CSpliFace::Triangle& tri : {t, s}) {
        QCOMPARE(uv.at(k).size(), 3);
        for (int i = 0; i < 3; ++i) {
            const float u = tri.p[i].x() / 100;
            const float v = sign * (flip ? -1 : 1) * tri.p[i].z() / 50;
            QVERIFY(near(plain.at(k).at(i), QVector2D(u, sign * tri.p[i].z() / 50)));
            const QVector2D expected(u * std::cos(a) - v * std::sin(a) - offset.x() / 100,
                                     u * std::sin(a) + v * std::cos(a) - offset.y() / 50);
            QVERIFY2(near(uv.at(k).at(i), expected),
                     qPrintable(QStringLiteral("%1 %2").arg(uv.at(k).at(i).x()).arg(uv.at(k).at(i).y())));
        }
        ++k;
    }
    // |v| = z / 50 at the top corner; a quarter turn takes (u, v) to (-v, u).
    QVERIFY(std::fabs(std::fabs(plain.at(0).at(2).y()) - 3) < 1e-5f);
    if (angle == 90.0f && !flip && offset.isNull()) {
        const QVector2D p = plain.at(0).at(2);
        QVERIFY(near(uv.at(0).at(2), QVector2D(-p.y(), p.x())));
    }
}

void TestCSpliFacePrimitives::lastFacesGetCoordinates()
{
    CSpliFace b(2, true);
    b.SFFaccia4ToSol(nullptr, {0, 0}, {1, 0}, {1, 1}, {0, 1}, 0, 0, 0, 0);
    // A wall face in the plane y = 0, split in two.
    b.SFFaccia4ToSolTri(nullptr, {0, 0}, {100, 0}, {100, 0}, {0, 0}, 0, 0, 50, 50, QString());
    b.calculateLastNuv(QVector3D(0, 0, 0), QVector3D(1, 0, 0), 100, 50, 2, WALL_BACK, false, {}, 0);
    const QVector<tipoPolyRec>& f = b.facce();
    QCOMPARE(f.size(), 3);
    QVERIFY(f.at(0).parte.isEmpty());
    QCOMPARE(f.at(1).parte, WALL_BACK);
    QCOMPARE(f.at(2).parte, WALL_BACK);
    QCOMPARE(f.at(0).uv.at(3), QVector2D(1, 1));
    // The last face is the first triangle of the mapping, whose normal
    // gives v's direction; both faces share it.
    const float s = f.at(2).uv.at(1).y() > 0 ? 1 : -1;
    QVERIFY(near(f.at(1).uv.at(0), QVector2D(0, 0)));
    QVERIFY(near(f.at(1).uv.at(1), QVector2D(1, 0)));
    QVERIFY(near(f.at(1).uv.at(2), QVector2D(1, s)));
    QVERIFY(near(f.at(2).uv.at(0), QVector2D(0, 0)));
    QVERIFY(near(f.at(2).uv.at(1), QVector2D(1, s)));
    QVERIFY(near(f.at(2).uv.at(2), QVector2D(0, s)));
    // More faces than the list holds, or none: nothing out of range.
    b.calculateLastNuv(QVector3D(), QVector3D(1, 0, 0), 100, 50, 10, SLAB_TOP, false, {}, 0);
    QCOMPARE(b.facce().at(0).parte, SLAB_TOP);
    b.calculateLastNuv(QVector3D(), QVector3D(1, 0, 0), 100, 50, 0, WALL_UP, false, {}, 0);
    QCOMPARE(b.facce().at(2).parte, SLAB_TOP);
}

void TestCSpliFacePrimitives::noTriangleNoMapping()
{
    QVERIFY(CSpliFace::computeUVMappingForTriangles({}, QVector3D(), QVector3D(1, 0, 0), 100, 100, false, {}, 0)
                .isEmpty());
}

QTEST_GUILESS_MAIN(TestCSpliFacePrimitives)
#include "tst_cspliface_primitives.moc"
