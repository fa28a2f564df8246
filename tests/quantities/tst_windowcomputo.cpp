// The surface measures of meshes that the bill of quantities and the
// meshes' area texts use.
#include "quantities/windowcomputo.h"

#include <cmath>

#include <QtTest>

#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "testenvironment.h"

namespace {

struct Vertice
{
    double x, y, z;
};

} // namespace

Q_DECLARE_METATYPE(QVector<Vertice>)

namespace {

// A triangle mesh of the given vertices and corner triples.
CTipoMeshRec* triangoli(const QVector<Vertice>& v, const QVector<QVector<int>>& t)
{
    auto* mesh = new CTipoMeshRec(nullptr, nullptr, kTriMesh);
    for (const Vertice& p : v) {
        mesh->vertici.append(QPointF(p.x, p.y));
        mesh->ztry.append(p.z);
    }
    for (const QVector<int>& corners : t) {
        auto* tri = new TipoTryMesh;
        for (int k = 0; k < 3; ++k)
            tri->pointIndices[k] = corners.at(k);
        mesh->triMesh.append(tri);
    }
    return mesh;
}

// A grid of rows by columns points spaced step apart, heights from f.
template <class F>
CTipoMeshRec* griglia(int rows, int columns, double step, F f)
{
    auto* mesh = new CTipoMeshRec(nullptr, nullptr, kGridMesh);
    for (int r = 0; r < rows; ++r) {
        auto* row = new RigaGridQObject;
        for (int c = 0; c < columns; ++c) {
            row->poly.append(QPointF(c * step, r * step));
            row->zgrid.append(f(c * step, r * step));
        }
        mesh->m_rigaGrid.append(row);
    }
    return mesh;
}

} // namespace

class TestWindowComputo : public QObject
{
    Q_OBJECT

private slots:
    void grid_data();
    void grid();
    void triangles_data();
    void triangles();
    void slopedPolygon_data();
    void slopedPolygon();
};

void TestWindowComputo::grid_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("area");
    QTest::newRow("flat 2x2") << 2 << 2 << 0.0 << 10000.0;
    QTest::newRow("flat 3x4") << 3 << 4 << 0.0 << 60000.0;
    // Rising 3 in 4 along x: each metre of plan is 1.25 m of surface.
    QTest::newRow("sloped 3x3") << 3 << 3 << 0.75 << 50000.0;
    QTest::newRow("one row") << 1 << 5 << 0.0 << 0.0;
    QTest::newRow("one column") << 4 << 1 << 0.0 << 0.0;
    QTest::newRow("no rows") << 0 << 0 << 0.0 << 0.0;
}

void TestWindowComputo::grid()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(double, slope);
    QFETCH(double, area);
    std::unique_ptr<CTipoMeshRec> mesh(
        griglia(rows, columns, 100, [slope](double x, double) { return slope * x; }));
    QCOMPARE(WindowComputo::SuperficieMesh(mesh.get()), area);
}

void TestWindowComputo::triangles_data()
{
    QTest::addColumn<QVector<Vertice>>("vertices");
    QTest::addColumn<QVector<QVector<int>>>("corners");
    QTest::addColumn<double>("area");
    const QVector<Vertice> right{{0, 0, 0}, {300, 0, 0}, {0, 400, 0}};
    QTest::newRow("right triangle") << right << QVector<QVector<int>>{{0, 1, 2}} << 60000.0;
    // Standing upright: the heights alone give it its surface.
    QTest::newRow("upright") << QVector<Vertice>{{0, 0, 0}, {300, 0, 0}, {0, 0, 400}}
                             << QVector<QVector<int>>{{0, 1, 2}} << 60000.0;
    QTest::newRow("two triangles") << QVector<Vertice>{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}
                                   << QVector<QVector<int>>{{0, 1, 2}, {0, 2, 3}} << 10000.0;
    QTest::newRow("no triangles") << right << QVector<QVector<int>>{} << 0.0;
    // A damaged record: a corner past the vertex list counts for nothing.
    QTest::newRow("corner past the list")
        << right << QVector<QVector<int>>{{0, 1, 2}, {0, 1, 7}, {-1, 1, 2}} << 60000.0;
    // Three points in a line whose rounding leaves Heron's product a hair
    // below zero: no surface, and not a sum spoilt for good.
    const double k = 0.7, m = 5.5;
    QTest::newRow("flat sliver") << QVector<Vertice>{{0, 0, 0},
                                                     {k, 2 * k, 3 * k},
                                                     {k * m, 2 * k * m, 3 * k * m},
                                                     {300, 0, 0},
                                                     {0, 400, 0}}
                                 << QVector<QVector<int>>{{0, 1, 2}, {0, 3, 4}} << 60000.0;
}

void TestWindowComputo::triangles()
{
    QFETCH(QVector<Vertice>, vertices);
    QFETCH(QVector<QVector<int>>, corners);
    QFETCH(double, area);
    std::unique_ptr<CTipoMeshRec> mesh(triangoli(vertices, corners));
    const double got = WindowComputo::SuperficieTrimesh(mesh.get());
    QVERIFY(std::isfinite(got));
    QCOMPARE(got, area);
}

void TestWindowComputo::slopedPolygon_data()
{
    QTest::addColumn<QPolygonF>("plan");
    QTest::addColumn<QVector<qreal>>("heights");
    QTest::addColumn<double>("area");
    const QPolygonF rect(QVector<QPointF>{{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    const QPolygonF backwards(QVector<QPointF>{{0, 0}, {0, 300}, {400, 300}, {400, 0}});
    QTest::newRow("pitch rising 300 over 300")
        << rect << QVector<qreal>{0, 0, 300, 300} << 400 * 300 * std::sqrt(2.0);
    QTest::newRow("flat") << rect << QVector<qreal>{0, 0, 0, 0} << 120000.0;
    QTest::newRow("clockwise, same pitch")
        << backwards << QVector<qreal>{0, 0, 400, 400} << 300 * 400 * std::sqrt(2.0);
    // Every vertex's height counts, the first side's too: a flat outline
    // high up is its plan area, one falling from its first side as steep.
    QTest::newRow("flat at 300") << rect << QVector<qreal>{300, 300, 300, 300} << 120000.0;
    QTest::newRow("falling from the first side")
        << rect << QVector<qreal>{300, 300, 0, 0} << 400 * 300 * std::sqrt(2.0);
    QTest::newRow("pitch along the first side")
        << rect << QVector<qreal>{0, 400, 400, 0} << 300 * 400 * std::sqrt(2.0);
    QTest::newRow("two vertices") << QPolygonF(QVector<QPointF>{{0, 0}, {400, 0}}) << QVector<qreal>{0, 0}
                                  << 0.0;
}

void TestWindowComputo::slopedPolygon()
{
    QFETCH(QPolygonF, plan);
    QFETCH(QVector<qreal>, heights);
    QFETCH(double, area);
    CTipoSolSpezRec polygon(plan, nullptr);
    polygon.setPos(25, -40);
    polygon.setPolygon(plan.translated(-25, 40));
    polygon.mz = heights;
    const double got = WindowComputo::SuperficiePoligonoInclinatoHdl(&polygon);
    QVERIFY2(std::fabs(got - area) < 1e-6, qPrintable(QString::number(got, 'f', 6)));
}

VELTOCAD_TEST_MAIN(TestWindowComputo)
#include "tst_windowcomputo.moc"
