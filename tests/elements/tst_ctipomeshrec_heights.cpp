// Heights and levels of a mesh: the slope from a base line, raising and
// scaling, the lowest and highest point and the level above the floor.
#include "elements/ctipomeshrec.h"

#include <cmath>

#include <QtMath>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"

namespace {

// Test rows hold the kind as an int and cast it back with Kind(kind), because QTest columns need a
// type known to the meta-type system. A value below zero can then stand for a mesh of neither
// kind, as lowestAndHighest() does with -1.
enum Kind { Grid, Tri };

// Heights come back in one flat list, vertex by vertex or row after row, so point j of grid row i
// sits at 4 * i + j in the test grid. The expected lists below follow that order.
QVector<double> altezze(const CTipoMeshRec* mesh)
{
    if (mesh->m_tipoMesh == kTriMesh)
        return mesh->ztry;
    QVector<double> out;
    for (const RigaGridQObject* row : mesh->m_rigaGrid)
        out += row->zgrid;
    return out;
}

// Same order as altezze(), in the mesh's own coordinates, so two calls compare equal when the plan
// has not changed.
QPolygonF punti(const CTipoMeshRec* mesh)
{
    if (mesh->m_tipoMesh == kTriMesh)
        return QPolygonF(mesh->vertici);
    QPolygonF out;
    for (const RigaGridQObject* row : mesh->m_rigaGrid)
        out += row->poly;
    return out;
}

} // namespace

class TestMeshHeights : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slopeHeights_data();
    void slopeHeights();
    void raise_data();
    void raise();
    void scaleHeights_data();
    void scaleHeights();
    void lowestAndHighest_data();
    void lowestAndHighest();
    void absoluteLevel();

private:
    CTipoMeshRec* make(Kind kind, QGraphicsItem* parent = nullptr);

    FloorFixture m_fixture{FloorFixture::SenzaScena};
    // Set again by init() before each test row and not deleted here; after cleanup() neither
    // pointer may be used.
    CTipoLucRec* m_floor = nullptr;
    Documento* m_w = nullptr;
};

void TestMeshHeights::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.document();
}

void TestMeshHeights::cleanup()
{
    m_fixture.end();
}

CTipoMeshRec* TestMeshHeights::make(Kind kind, QGraphicsItem* parent)
{
    return addTestMesh(parent ? parent : m_floor, m_w, kind == Grid ? kGridMesh : kTriMesh);
}

// The expected height is the distance from the base line times the tangent of the slope. At 45
// degrees the factor is 1, so the height equals the distance.
void TestMeshHeights::slopeHeights_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("slope");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QVector<double>>("heights");
    const double r3 = std::sqrt(3.0);
    // Triangle mesh vertices (0,0) (100,0) (100,80) (0,80) (50,40).
    QTest::newRow("flat") << int(Tri) << 0.0 << QPointF(0, 0) << QPointF(100, 0)
                          << QVector<double>{0, 0, 0, 0, 0};
    QTest::newRow("45 degrees from the first side")
        << int(Tri) << 45.0 << QPointF(0, 0) << QPointF(100, 0) << QVector<double>{0, 0, 80, 80, 40};
    // The distance carries no sign: y = 0 and y = 80 both lie 40 from the line and both rise to
    // 40, while the centre vertex lies on the line and stays at 0.
    QTest::newRow("both sides of a middle line")
        << int(Tri) << 45.0 << QPointF(0, 40) << QPointF(100, 40) << QVector<double>{40, 40, 40, 40, 0};
    // The tangent of 30 degrees is 1/r3, so the two vertices at x = 0, 100 away, reach about 57.7
    // and the centre, 50 away, about 28.9.
    QTest::newRow("30 degrees from a vertical line")
        << int(Tri) << 30.0 << QPointF(100, 0) << QPointF(100, 80)
        << QVector<double>{100 / r3, 0, 0, 100 / r3, 50 / r3};
    // Equal base points give no direction, so the distance is taken from the point itself:
    // (100,80) is about 128.06 away and (50,40) about 64.03.
    QTest::newRow("one base point") << int(Tri) << 45.0 << QPointF(0, 0) << QPointF(0, 0)
                                    << QVector<double>{0, 100, std::hypot(100, 80), 80, std::hypot(50, 40)};
    // Grid rows at y = 0, 50, 100, points at x = 0, 100, 200, 300.
    QTest::newRow("grid, 45 degrees from the middle row")
        << int(Grid) << 45.0 << QPointF(0, 50) << QPointF(300, 50)
        << QVector<double>{50, 50, 50, 50, 0, 0, 0, 0, 50, 50, 50, 50};
    // The distance from the line through (0,0) and (100,50) is |x/2 - y| / sqrt(1.25). The point
    // (300,0) gives 150 / sqrt(1.25), about 134.2. Its foot lies past (100,50), so the line counts
    // as endless and not as a segment.
    QVector<double> slanted;
    for (double d : {0, 50, 100, 150, 50, 0, 50, 100, 100, 50, 0, 50})
        slanted.append(d / std::sqrt(1.25));
    QTest::newRow("grid, from a slanted line")
        << int(Grid) << 45.0 << QPointF(0, 0) << QPointF(100, 50) << slanted;
}

void TestMeshHeights::slopeHeights()
{
    QFETCH(int, kind);
    QFETCH(double, slope);
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QVector<double>, heights);
    CTipoMeshRec* mesh = make(Kind(kind));
    const QPolygonF before = punti(mesh);
    // The slope is a field of the mesh and not an argument, so it has to be set before the heights
    // are worked out.
    mesh->pendenzaSol = slope;
    mesh->calcolaAltezzeVertici(p1, p2);
    const QVector<double> got = altezze(mesh);
    QCOMPARE(got.size(), heights.size());
    // An absolute tolerance is used because QCOMPARE on doubles compares relatively, and a
    // rounding residue next to an expected 0 would fail.
    for (int i = 0; i < heights.size(); ++i)
        QVERIFY2(std::abs(got.at(i) - heights.at(i)) < 1e-9,
                 qPrintable(QStringLiteral("%1: %2, expected %3").arg(i).arg(got.at(i)).arg(heights.at(i))));
    // The level and the plan stay.
    QCOMPARE(mesh->quotaElemento(), 20.0);
    QCOMPARE(punti(mesh), before);
}

void TestMeshHeights::raise_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("points");
    QTest::newRow("grid level") << int(Grid) << false;
    QTest::newRow("grid points") << int(Grid) << true;
    QTest::newRow("triangles level") << int(Tri) << false;
    QTest::newRow("triangles points") << int(Tri) << true;
}

void TestMeshHeights::raise()
{
    QFETCH(int, kind);
    QFETCH(bool, points);
    CTipoMeshRec* mesh = make(Kind(kind));
    const QVector<double> before = altezze(mesh);
    const qreal low = mesh->minZ();
    const qreal high = mesh->maxZ();
    // With points false the level goes from 20 to 45 and the heights stay; with true each height
    // gains 25 and the level stays at 20. The lowest and highest values include the level, so they
    // rise by 25 both ways.
    mesh->traslaZ(25, points);
    // Every point once, or the level alone.
    const QVector<double> after = altezze(mesh);
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after.at(i), before.at(i) + (points ? 25 : 0));
    QCOMPARE(mesh->quotaElemento(), points ? 20.0 : 45.0);
    QCOMPARE(mesh->minZ(), low + 25);
    QCOMPARE(mesh->maxZ(), high + 25);
}

void TestMeshHeights::scaleHeights_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("factor");
    QTest::newRow("grid to zero") << int(Grid) << 0.0;
    QTest::newRow("triangles to zero") << int(Tri) << 0.0;
    QTest::newRow("grid halved") << int(Grid) << 0.5;
    QTest::newRow("triangles mirrored") << int(Tri) << -1.0;
}

void TestMeshHeights::scaleHeights()
{
    QFETCH(int, kind);
    QFETCH(double, factor);
    CTipoMeshRec* mesh = make(Kind(kind));
    const QVector<double> before = altezze(mesh);
    // The factor acts on the level as well as on the points: 0.5 brings the level from 20 to 10,
    // and -1 brings it to -20 and turns the heights upside down.
    mesh->deformaZeta(factor);
    QCOMPARE(mesh->quotaElemento(), 20 * factor);
    const QVector<double> after = altezze(mesh);
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after.at(i), before.at(i) * factor);
}

void TestMeshHeights::lowestAndHighest_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<double>>("heights");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // The results are level plus height: 100 - 5 = 95 and 100 + 10 = 110.
    QTest::newRow("triangles") << int(Tri) << QVector<double>{10, -5, 0, 3, 7} << 100.0 << 95.0 << 110.0;
    // The extremes sit in the last row, so a search that stops early misses them: -20 - 40 = -60
    // and -20 + 23 = 3.
    QTest::newRow("grid") << int(Grid) << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, -40, 2, 23} << -20.0
                          << -60.0 << 3.0;
    // With nothing to search the starting bounds come back, the low one above the high one. A
    // level of 100 is too small to change a double of that size.
    QTest::newRow("no points") << -1 << QVector<double>{} << 100.0 << 1e99 << -1e99;
}

void TestMeshHeights::lowestAndHighest()
{
    QFETCH(int, kind);
    QFETCH(QVector<double>, heights);
    QFETCH(double, level);
    QFETCH(double, low);
    QFETCH(double, high);
    CTipoMeshRec* mesh = kind < 0 ? new CTipoMeshRec(m_floor, m_w, kTriMesh) : make(Kind(kind));
    if (kind == Tri)
        mesh->ztry = heights;
    if (kind == Grid) {
        // Each row takes its four heights, so row 2 gets entries 8 to 11: 8, -40, 2 and 23.
        for (int i = 0; i < 3; ++i)
            mesh->m_rigaGrid[i]->zgrid = heights.mid(4 * i, 4);
    }
    mesh->setMeshQuota(level);
    QCOMPARE(mesh->minZ(), low);
    QCOMPARE(mesh->maxZ(), high);
}

void TestMeshHeights::absoluteLevel()
{
    // The floor's level counts in getAbsoluteQuote() and is left out by getAbsoluteQuoteNoLayer():
    // 300 + 20 = 320 against 20.
    m_floor->setQuotaLuc(300);
    CTipoMeshRec* onFloor = make(Tri);
    QCOMPARE(onFloor->getAbsoluteQuote(), 320.0);
    QCOMPARE(onFloor->getAbsoluteQuoteNoLayer(), 20.0);
    // Nested objects add their own levels.
    auto* outer = new CTipoObjRec(m_floor, m_w);
    outer->setQuotaELemento(50);
    auto* inner = new CTipoObjRec(outer, m_w);
    inner->setQuotaELemento(7);
    // The sum climbs through each parent: 20 + 7 + 50 = 77 without the floor, and 377 with its
    // 300.
    CTipoMeshRec* inObject = make(Grid, inner);
    QCOMPARE(inObject->getAbsoluteQuote(), 377.0);
    QCOMPARE(inObject->getAbsoluteQuoteNoLayer(), 77.0);
}

// The moc include that follows is needed because a Q_OBJECT class declared in a .cpp file gets its
// meta-object code from there.
VELTOCAD_TEST_MAIN(TestMeshHeights)
#include "tst_ctipomeshrec_heights.moc"
