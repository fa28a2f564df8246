// The grid meshes the generators build point by point: the rows a mesh is
// given, the document it takes from its scene, and what closing it does to
// the stacking order, the edges and the flags.
#include "elements/utilitymesh.h"

#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

// Drives UtilityMesh in the order a generator uses it: initMesh() lays out the rows,
// setElementMesh() fills in points, closeMesh() finishes the mesh. Each mesh is a child of the
// fixture's floor.
class TestUtilityMesh : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_floor = m_fixture.begin(); }
    void cleanup() { m_fixture.end(); }
    void initMesh_data();
    void initMesh();
    void setAndClose();

private:
    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
};

// The long profile asks for 1500 points in each of 2 rows, the single row for the fewest rows
// tried.
void TestUtilityMesh::initMesh_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("points");
    QTest::newRow("a curved tile") << 2 << 9;
    QTest::newRow("one row") << 1 << 3;
    QTest::newRow("a long profile") << 2 << 1500;
}

void TestUtilityMesh::initMesh()
{
    QFETCH(int, rows);
    QFETCH(int, points);
    // Starts as a triangle mesh, so finding kGridMesh afterwards shows that initMesh() sets the
    // type itself.
    auto* mesh = new CTipoMeshRec(m_floor, nullptr, kTriMesh);
    // Rows a mesh had before are replaced.
    mesh->m_rigaGrid.append(new RigaGridQObject);
    UtilityMesh::initMesh(mesh, 12.5, points, rows, points);
    QCOMPARE(mesh->myDocument(), m_fixture.document());
    QCOMPARE(mesh->m_tipoMesh, short(kGridMesh));
    QCOMPARE(mesh->quotaElemento(), 12.5);
    QCOMPARE(mesh->getNumPartiX(), points);
    QCOMPARE(mesh->getNumPartiY(), rows);
    QCOMPARE(mesh->m_rigaGrid.size(), rows);
    for (const RigaGridQObject* row : qAsConst(mesh->m_rigaGrid)) {
        // Each row gets both of its lists at full length, heights at 0, so setElementMesh() can
        // write to any index.
        QCOMPARE(row->poly.size(), points);
        QCOMPARE(row->zgrid, QVector<double>(points, 0.0));
    }
}

// Fills two equal 2 by 2 grids, then closes them one after the other to see how they stack.
void TestUtilityMesh::setAndClose()
{
    Scene* scene = m_fixture.document()->scene();
    auto* first = new CTipoMeshRec(m_floor, nullptr, kGridMesh);
    auto* second = new CTipoMeshRec(m_floor, nullptr, kGridMesh);
    for (CTipoMeshRec* mesh : {first, second}) {
        UtilityMesh::initMesh(mesh, 0, 2, 2, 2);
        // The column comes before the row: (1, 0) is the second point of row 0. Point (0, 0) is
        // not set and stays at the origin with height 0.
        UtilityMesh::setElementMesh(mesh, 1, 0, QPointF(40, 0), 3);
        UtilityMesh::setElementMesh(mesh, 0, 1, QPointF(0, -20), 4);
        UtilityMesh::setElementMesh(mesh, 1, 1, QPointF(40, -20), 5);
    }
    QCOMPARE(first->m_rigaGrid.at(0)->poly, QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(40, 0)}));
    QCOMPARE(first->m_rigaGrid.at(1)->zgrid, (QVector<double>{4, 5}));
    // Taken after both meshes exist and are filled, so the rise measured below comes from
    // closeMesh() alone.
    const double top = scene->zValueMassimo();
    UtilityMesh::closeMesh(first);
    UtilityMesh::closeMesh(second);
    // Each above everything before it, a tenth apart.
    QCOMPARE(first->zValue(), top + 0.1);
    QCOMPARE(second->zValue(), first->zValue() + 0.1);
    QCOMPARE(scene->zValueMassimo(), second->zValue());
    QVERIFY(!first->reticoloVisibile());
    QVERIFY(first->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(first->flags() & QGraphicsItem::ItemIsMovable);
    // One handle per grid point, 2 by 2.
    QCOMPARE(first->totalHandles(), 4);
    QCOMPARE(first->getSelectionPolygon().boundingRect(), QRectF(0, -20, 40, 20));
}

VELTOCAD_TEST_MAIN(TestUtilityMesh)
#include "tst_utilitymesh.moc"
