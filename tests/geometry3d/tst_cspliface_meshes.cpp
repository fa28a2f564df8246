// Mesh faces, and the builder's dispatch over kinds, objects and window
// frames, on elements of a test floor.
#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/conversionielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/cspliface.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testwall.h"
#include "riaperturaverificata.h"

namespace {

// A grid mesh of rows x columns points 10 apart, heights from f, under parent.
CTipoMeshRec* grid(QGraphicsItem* parent, Documento* w, int rows, int columns,
                   double (*f)(double, double) = [](double, double) { return 0.0; })
{
    // The new mesh becomes a child of parent and the pointer is returned for the test to adjust.
    // Points are laid out by row, so r moves y and c moves x. With rows = 0 the loop adds nothing
    // and a mesh without rows is still returned, which the empty-mesh cases use.
    auto* mesh = new CTipoMeshRec(parent, w, kGridMesh);
    for (int r = 0; r < rows; ++r) {
        auto* row = new RigaGridQObject;
        for (int c = 0; c < columns; ++c) {
            row->poly.append(QPointF(10 * c, 10 * r));
            row->zgrid.append(f(10 * c, 10 * r));
        }
        mesh->m_rigaGrid.append(row);
    }
    mesh->createSelectionPolygon();
    return mesh;
}

// Half the length of the cross product of two edges from corner 0. It reads three corners, so it
// suits triangles and would ignore a fourth. QVector3D holds floats, so the result has single
// precision; callers should compare with a tolerance relative to the size of the sum.
double area3D(const tipoPolyRec& t)
{
    const QVector3D a(t.polygon().at(0).x(), t.polygon().at(0).y(), t.qtVert.at(0));
    const QVector3D b(t.polygon().at(1).x(), t.polygon().at(1).y(), t.qtVert.at(1));
    const QVector3D c(t.polygon().at(2).x(), t.polygon().at(2).y(), t.qtVert.at(2));
    return 0.5 * double(QVector3D::crossProduct(b - a, c - a).length());
}

} // namespace

// Qt Test runs init before and cleanup after each test function, and for each data row, so group
// numbers and elements never carry over from one case to the next. The elements are created with
// new and hang from m_floor directly or through another element; the tests do not delete them.
class TestCSpliFaceMeshes : public QObject
{
    Q_OBJECT

    FloorFixture m_fixture;
    // Set anew by init through the fixture, so it is to be used between init and cleanup.
    CTipoLucRec* m_floor = nullptr;
    Documento* w() { return m_fixture.document(); }

private slots:
    void init() { m_floor = m_fixture.begin(); }
    void cleanup() { m_fixture.end(); }
    void gridOfFour();
    void triangleMesh();
    void emptyMeshesUseTheirNumber_data();
    void emptyMeshesUseTheirNumber();
    void damagedMeshesStayInRange();
    void textureCoordinates_data();
    void textureCoordinates();
    void largeMeshCoversItsSurface();
    void deletedAndForeignElements();
    void objectsInChildOrder();
    void frameStandsOnItsWall_data();
    void frameStandsOnItsWall();
    void trianglesOfEachElementOnce();
    void smoothedCopyLeavesTheDocument();
};

void TestCSpliFaceMeshes::gridOfFour()
{
    // x + 2y gives the four corners the distinct heights 0, 10, 20 and 30. A swapped or repeated
    // corner therefore shows in qtVert as well as in the polygon.
    CTipoMeshRec* mesh = grid(m_floor, w(), 2, 2, [](double x, double y) { return x + 2 * y; });
    mesh->setPos(100, 200);
    mesh->setMeshQuota(15);
    CSpliFace b(0, false);
    // Bound by reference on purpose: the next check compares addresses, showing that the call
    // hands back the builder's own list and not a copy.
    const QVector<tipoPolyRec>& faces = b.splitToFace(mesh, true);
    QCOMPARE(&faces, &b.facce());
    QCOMPARE(faces.size(), 2);
    // (row 0 point 0, row 1 point 0, row 0 point 1), then
    // (row 1 point 0, row 1 point 1, row 0 point 1), in the scene.
    QCOMPARE(faces.at(0).polygon(), QVector<QPointF>({{100, 200}, {100, 210}, {110, 200}}));
    QCOMPARE(faces.at(0).qtVert, QVector<double>({0, 20, 10}));
    QCOMPARE(faces.at(1).polygon(), QVector<QPointF>({{100, 210}, {110, 210}, {110, 200}}));
    QCOMPARE(faces.at(1).qtVert, QVector<double>({20, 30, 10}));
    for (const tipoPolyRec& f : faces) {
        // The mesh's own height of 15 is reported by quota() and is not added to the corner
        // heights, which stay 0, 20, 10 and 20, 30, 10.
        QCOMPARE(f.quota(), 15.0);
        QCOMPARE(f.gruppo, 1);
        QVERIFY(f.parte.isEmpty());
        // Three default vectors, all (0, 0): without texture coordinates uv still has one entry
        // per corner, so code that indexes it by corner stays in range.
        QCOMPARE(f.uv, QVector<QVector2D>(3));
    }
    QCOMPARE(b.gruppo(), 1);
}

void TestCSpliFaceMeshes::triangleMesh()
{
    CTipoMateriale m;
    CTipoMeshRec* mesh = addTestMesh(m_floor, w(), kTriMesh);
    mesh->setMateriale(&m);
    // Coordinates the mesh keeps for its vertices do not reach the faces.
    mesh->uv = QVector<QPointF>(5, QPointF(0.5, 0.5));
    // The coordinate flag is on here, so the zero coordinates expected below come from the
    // material having no diffuse texture and not from the flag.
    CSpliFace b(2, true);
    const QVector<tipoPolyRec>& faces = b.splitMeshToFace(mesh);
    QCOMPARE(faces.size(), 4);
    const QPointF at(30, 40);
    QCOMPARE(faces.at(1).polygon(), QVector<QPointF>({at + QPointF(100, 0), at + QPointF(100, 80), at + QPointF(50, 40)}));
    QCOMPARE(faces.at(1).qtVert, QVector<double>({10, 20, 40}));
    for (const tipoPolyRec& f : faces) {
        QCOMPARE(f.mat, &m);
        QCOMPARE(f.quota(), 20.0);
        // No diffuse texture, no coordinates.
        QCOMPARE(f.uv, QVector<QVector2D>(3));
    }
}

void TestCSpliFaceMeshes::emptyMeshesUseTheirNumber_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("one row") << 1 << 5;
    QTest::newRow("rows of one point") << 4 << 1;
    QTest::newRow("no row") << 0 << 0;
}

// A grid gives (rows - 1) x (columns - 1) cells, so 1 x 5 and 4 x 1 both give none. The empty mesh
// still takes group 1, which is why the faces of the mesh after it carry 2.
void TestCSpliFaceMeshes::emptyMeshesUseTheirNumber()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    CTipoMeshRec* empty = grid(m_floor, w(), rows, columns);
    CTipoMeshRec* next = grid(m_floor, w(), 2, 2);
    CSpliFace b(0, false);
    b.splitToFace({empty, next}, false);
    QCOMPARE(b.facce().size(), 2);
    QCOMPARE(b.facce().at(0).gruppo, 2);
    QCOMPARE(b.facce().at(1).gruppo, 2);
}

void TestCSpliFaceMeshes::damagedMeshesStayInRange()
{
    // Rows shorter than the first, and a row whose heights are short:
    // their cells are passed over, the others kept.
    CTipoMeshRec* g = grid(m_floor, w(), 4, 3);
    // Damaged on purpose: its reader refuses it.
    RiaperturaVerificata::esenta(w());
    // Both indexes are those before the extra row goes in at 1; afterwards these rows stand at 3
    // and 4. Inserting first would damage other rows.
    g->m_rigaGrid[2]->poly.removeLast();
    g->m_rigaGrid[3]->zgrid.removeLast();
    // A longer row gives only the first row's number of cells.
    auto* extra = new RigaGridQObject;
    extra->poly = QPolygonF(QVector<QPointF>{QPointF(0, 40), QPointF(10, 40), QPointF(20, 40), QPointF(30, 40)});
    extra->zgrid = {0, 0, 0, 0};
    g->m_rigaGrid.insert(1, extra);
    CTipoMeshRec* t = addTestMesh(m_floor, w(), kTriMesh);
    // Index 5 is one past the five vertices, -1 lies below the range and 1000000 far above it. {0,
    // 1, 2} is the valid one, and comes last so that a bad triangle before it is seen not to stop
    // the loop.
    addTriangles(t, {{0, 1, 5}, {-1, 2, 3}, {4, 4, 1000000}, {0, 1, 2}});
    t->ztry.removeLast();
    CSpliFace b(2, false);
    b.splitToFace({g, t}, false);
    // The grid is first in the list and takes group 1, the triangle mesh group 2. A cell is two
    // triangles, so the two sound pairs of rows give 2 x 2 x 2 = 8. The row cut to two points
    // gives nothing, not even the cell whose points are all still there.
    int fromGrid = 0, fromTriangles = 0;
    for (const tipoPolyRec& f : b.facce())
        (f.gruppo == 1 ? fromGrid : fromTriangles)++;
    // Row 0 with the longer row, and that with row 1: two cells each.
    QCOMPARE(fromGrid, 8);
    // Vertex 4 lost its height: the triangles that use it go too.
    QCOMPARE(fromTriangles, 1);
    QCOMPARE(b.facce().last().qtVert, QVector<double>({0, 10, 20}));
}

void TestCSpliFaceMeshes::textureCoordinates_data()
{
    QTest::addColumn<short>("kind");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QVector2D>("right");
    QTest::addColumn<QVector2D>("up");
    QTest::newRow("grid") << short(kGridMesh) << 0.0 << QVector2D(1, 0) << QVector2D(0, 1);
    QTest::newRow("triangles") << short(kTriMesh) << 0.0 << QVector2D(1, 0) << QVector2D(0, 1);
    QTest::newRow("grid turned 90") << short(kGridMesh) << 90.0 << QVector2D(0, -1) << QVector2D(1, 0);
    // For the same angle the expected vectors are the opposite of the grid's: the two kinds turn
    // the texture in opposite senses. Merging the two calculations would break one of these rows.
    QTest::newRow("triangles turned 90") << short(kTriMesh) << 90.0 << QVector2D(0, 1) << QVector2D(-1, 0);
}

void TestCSpliFaceMeshes::textureCoordinates()
{
    QFETCH(short, kind);
    QFETCH(double, angle);
    QFETCH(QVector2D, right);
    QFETCH(QVector2D, up);
    CTipoMateriale m;
    m.textureDiffuse = new CtipoTexture(serieDocumento, &m);
    // The texture is as large as the outline, 40 x 20, so crossing the outline once changes a
    // coordinate by exactly 1 and the expected values are whole numbers.
    m.textureDiffuse->larghezza = 40;
    m.textureDiffuse->altezza = 20;
    m.textureDiffuse->angolo = angle;
    // Points 40 right of and 20 above the lower-left corner of the outline
    // (plan y points down).
    auto* mesh = new CTipoMeshRec(m_floor, w(), kind);
    if (kind == kGridMesh) {
        auto* r0 = new RigaGridQObject;
        r0->poly = QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(40, 0)});
        r0->zgrid = {5, 5};
        auto* r1 = new RigaGridQObject;
        r1->poly = QPolygonF(QVector<QPointF>{QPointF(0, 20), QPointF(40, 20)});
        r1->zgrid = {5, 5};
        mesh->m_rigaGrid = {r0, r1};
    } else {
        // The same corners in the same order as the first face of the grid above: (0, 0), (0, 20),
        // (40, 0). One loop can then check both kinds; the grid's second face is not looked at.
        mesh->vertici = {{0, 0}, {0, 20}, {40, 0}};
        mesh->ztry = {5, 5, 5};
        addTriangles(mesh, {{0, 1, 2}});
    }
    mesh->setMateriale(&m);
    mesh->setPos(300, 300);
    mesh->setRotation(0);
    mesh->createSelectionPolygon();
    CSpliFace b(2, true);
    b.splitToFace(mesh, false);
    auto near = [](QVector2D a, QVector2D e) { return (a - e).length() < 1e-5f; };
    const tipoPolyRec& f = b.facce().first();
    // Corners: (0, 0) is "up", (0, 20) the origin, and (40, 0) "up" and "right".
    for (int k = 0; k < 3; ++k) {
        const QPointF p = f.polygon().at(k) - QPointF(300, 300);
        // Starts at (0, 0) and adds a vector for each direction the corner lies in. For the grid
        // turned 90, corner (40, 0) gives (0, -1) + (1, 0) = (1, -1); for the triangles it gives
        // (-1, 1).
        QVector2D expected;
        if (p.x() > 0)
            expected += right;
        if (p.y() < 20)
            expected += up;
        QVERIFY2(near(f.uv.at(k), expected), qPrintable(QStringLiteral("%1: %2 %3").arg(k).arg(f.uv.at(k).x()).arg(f.uv.at(k).y())));
    }
    // Without the flag no coordinates.
    CSpliFace plain(2, false);
    plain.splitToFace(mesh, false);
    QCOMPARE(plain.facce().first().uv, QVector<QVector2D>(3));
}

void TestCSpliFaceMeshes::largeMeshCoversItsSurface()
{
    // 51 x 101 points: 10,000 triangles over a wavy terrain.
    CTipoMeshRec* mesh = grid(m_floor, w(), 51, 101, [](double x, double y) { return 30 * std::sin(x / 97) * std::cos(y / 53); });
    CSpliFace b(2, false);
    const QVector<tipoPolyRec> faces = b.splitToFaceTria(mesh, false);
    // 50 x 100 cells, two triangles each.
    QCOMPARE(faces.size(), 10000);
    double sum = 0;
    for (const tipoPolyRec& f : faces) {
        QVERIFY(CSpliFace::isPolygon3DPlanar(QPolygonF(f.polygon()), f.qtVert));
        sum += area3D(f);
    }
    QVERIFY2(std::fabs(sum - mesh->superficieGriglia()) < 1e-6 * sum, qPrintable(QString::number(sum)));
    // The grid covers 1000 x 500 in plan. A surface over that plan cannot be smaller than it, and
    // the waves make it larger, so a sum of plan areas would fail here.
    QVERIFY(sum > 500 * 1000);
}

void TestCSpliFaceMeshes::deletedAndForeignElements()
{
    CTipoMeshRec* deleted = grid(m_floor, w(), 3, 3);
    deleted->setOnlyDeleted(true);
    CTipoMurRec* wall = addTestWall(m_floor, w(), QLineF(0, 0, 300, 0));
    CSpliFace b(0, false);
    b.splitToFace({deleted}, false);
    QVERIFY(b.facce().isEmpty());
    // A deleted element uses no group number, unlike a mesh that merely has no cells. The last
    // mesh of this test then gets group 1, confirming that none of the calls before it used one.
    QCOMPARE(b.gruppo(), 0);
    // An entry point given another kind adds nothing and uses no number.
    b.splitMeshToFace(wall);
    b.splitInfissoToFace(wall);
    b.splitSlabToFace(deleted);
    b.splitCubeToFace(wall);
    b.splitWallToFace(deleted, false);
    b.splitMeshToFace(nullptr);
    QVERIFY(b.facce().isEmpty());
    QCOMPARE(b.gruppo(), 0);
    b.splitMeshToFace(grid(m_floor, w(), 2, 3));
    QCOMPARE(b.facce().size(), 4);
    QCOMPARE(b.gruppo(), 1);
}

void TestCSpliFaceMeshes::objectsInChildOrder()
{
    // outer (12 high): mesh a, inner (5 high, holding mesh b), mesh c.
    auto* outer = new CTipoObjRec(m_floor, w());
    outer->setQuotaELemento(12);
    CTipoMeshRec* a = grid(outer, w(), 2, 2);
    auto* inner = new CTipoObjRec(outer, w());
    inner->setQuotaELemento(5);
    CTipoMeshRec* bMesh = grid(inner, w(), 2, 3);
    bMesh->setMeshQuota(1);
    CTipoMeshRec* c = grid(outer, w(), 3, 2);
    Q_UNUSED(a);
    Q_UNUSED(c);
    CSpliFace b(0, false);
    b.splitToFace(outer, true);
    QVector<qint32> groups;
    QVector<double> bases;
    // Notes a group and its base height whenever the number changes from one face to the next. If
    // the faces of two meshes were mixed, a number would appear twice and the comparison with 1,
    // 2, 3 would fail.
    for (const tipoPolyRec& f : b.facce()) {
        if (groups.isEmpty() || groups.last() != f.gruppo) {
            groups.append(f.gruppo);
            bases.append(f.quota());
        }
    }
    QCOMPARE(b.facce().size(), 2 + 4 + 4);
    QCOMPARE(groups, QVector<qint32>({1, 2, 3}));
    // Heights add up through the nested objects: a and c stand at 12, the inner mesh at 12 + 5 + 1
    // = 18. Mesh c is back at 12, so the inner object's 5 does not stay in force after its
    // children.
    QCOMPARE(bases, QVector<double>({12, 18, 12}));
}

void TestCSpliFaceMeshes::frameStandsOnItsWall_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<double>("raise");
    // The wall at 40 on a floor at 300: its absolute base is 340.
    QTest::newRow("raised") << false << 340.0;
    QTest::newRow("own heights") << true << 0.0;
}

void TestCSpliFaceMeshes::frameStandsOnItsWall()
{
    QFETCH(bool, flag);
    QFETCH(double, raise);
    m_floor->setQuotaLuc(300);
    CTipoMurRec* wall = addTestWall(m_floor, w(), QLineF(0, 0, 400, 0));
    wall->setQuotaP(40, 40);
    auto* opening = new CTipoAperturaRec(50, 120, w()->defaultOpening(), w(), wall);
    opening->setDist_abs_extr_1(50);
    wall->updateOpening();
    auto* frame = new CTipoInfissoRec(opening, w());
    auto* object = new CTipoObjRec(frame, w());
    object->setQuotaELemento(3);
    frame->setIdOggetto(object);
    opening->setInfisso(frame);
    grid(object, w(), 2, 2)->setMeshQuota(10);

    CSpliFace b(0, false);
    b.splitToFace(QList<CTipiElementi*>{frame}, flag);
    QCOMPARE(b.facce().size(), 2);
    // Object 3 plus mesh 10 make 13. With the flag off the wall's base is added, 340 + 13 = 353;
    // with it on the result stays 13.
    QCOMPARE(b.facce().first().quota(), raise + 13);
    // The base reads 0 after the call in both cases, so the 340 is not left behind for whatever is
    // built next.
    QCOMPARE(b.quotaBase(), 0.0);
    // Its own entry point keeps the parts at their heights.
    CSpliFace own(0, false);
    own.splitInfissoToFace(frame);
    QCOMPARE(own.facce().size(), 2);
    QCOMPARE(own.facce().first().quota(), 13.0);
    // A frame without its object adds nothing.
    frame->setIdOggetto(nullptr);
    CSpliFace none(0, false);
    // The object is still a child item of the frame and still holds its mesh. No faces come out
    // because the builder goes by the frame's link to its object, not by its child items.
    none.splitToFace(QList<CTipiElementi*>{frame}, false);
    QVERIFY(none.facce().isEmpty());
    frame->setIdOggetto(object);
}

void TestCSpliFaceMeshes::trianglesOfEachElementOnce()
{
    CTipoMeshRec* first = grid(m_floor, w(), 2, 2);
    CTipoMeshRec* second = grid(m_floor, w(), 2, 3);
    CSpliFace b(2, false);
    // Each call returns just the faces of its own element, while facce() gathers those of both: 2
    // + 4 = 6.
    const QVector<tipoPolyRec> one = b.splitToFaceTria(first, false);
    const QVector<tipoPolyRec> two = b.splitToFaceTria(second, false);
    QCOMPARE(one.size(), 2);
    QCOMPARE(two.size(), 4);
    for (const tipoPolyRec& f : two)
        QCOMPARE(f.gruppo, 2);
    // The builder keeps everything it made.
    QCOMPARE(b.facce().size(), 6);
    CSpliFace list(2, false);
    // An element listed twice is built twice; the list is not reduced to distinct elements.
    QCOMPARE(list.splitToFaceTria(QList<CTipiElementi*>{first, second, first}, false).size(), 2 + 4 + 2);
}

void TestCSpliFaceMeshes::smoothedCopyLeavesTheDocument()
{
    auto* outer = new CTipoObjRec(m_floor, w());
    outer->setQuotaELemento(25);
    auto* p = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(200, 0), QPointF(200, 100), QPointF(0, 100)}), outer);
    // The constructor is given an outline and a parent but no document, so the document is set
    // separately.
    p->setMyDocument(w());
    p->setPos(50, 60);
    p->setTipo3D(solaio);
    p->quota = 7;
    p->pendenzaSol = 10;
    p->setChiuso(true);
    p->setArrotonda(true);
    p->createSmothedPath();
    Scene* scene = w()->scene();
    // A marker value: adding an item to the scene in the usual way could move this maximum. It is
    // recorded with the item count, undo count and modified state before any copy is made, and all
    // are compared after the copy is gone.
    scene->setzValueMassimo(41);
    const int items = scene->items().size();
    const int undo = w()->getUndoStack()->count();
    const bool modified = w()->finestra()->modificato();
    {
        std::unique_ptr<CTipoSolSpezRec> copy = CSpliFace::copiaLisciata(p);
        QVERIFY(copy);
        QVERIFY(!copy->scene());
        // The copy's outline already consists of the smoothed points, so its rounding is off; left
        // on, the outline could be rounded a second time.
        QVERIFY(!copy->arrotonda());
        QCOMPARE(copy->tipo3D(), solaio);
        // The parent object's 25 is folded into the copy's own height, 7 + 25 = 32, since the copy
        // stands outside the scene and has no parent there to add it.
        QCOMPARE(copy->quota, 7.0 + 25);
        // The smoothed outline, where the element shows it in the scene.
        const QPolygonF smooth = ConversioniElementi::itemToPolygon(p, 40, true);
        QVERIFY(smooth.size() > 4);
        QCOMPARE(copy->getScenePolygon().size(), smooth.size());
        for (int i = 0; i < smooth.size(); ++i)
            QVERIFY(QLineF(copy->getScenePolygon().at(i), smooth.at(i)).length() < 1e-9);
        // Heights on the element's pitch, rising 10 degrees away from its
        // first side (y = 0 in its own coordinates).
        QCOMPARE(copy->mz.size(), smooth.size());
        const double t = std::tan(qDegreesToRadians(10.0));
        for (int i = 0; i < smooth.size(); ++i) {
            // Scene points are brought back to the element's coordinates, where y is the distance
            // from the first side. For scene y = 160, with the element at 60, y is 100 and the
            // height 100 x tan 10° = 17.6.
            const double y = p->mapFromScene(smooth.at(i)).y();
            QVERIFY2(std::fabs(copy->mz.at(i) - y * t) < 1e-4, qPrintable(QString::number(copy->mz.at(i))));
        }
        QVERIFY(*std::max_element(copy->mz.begin(), copy->mz.end()) > 10);
    }
    CSpliFace b(1, false);
    // Slabs are built through their own entry point and through the general one, so neither path
    // may leave a trace in the scene, the undo stack or the parent's children.
    b.splitSlabToFace(p);
    b.splitToFace(p, false);
    QCOMPARE(scene->zValueMassimo(), 41.0);
    QCOMPARE(scene->items().size(), items);
    QCOMPARE(w()->getUndoStack()->count(), undo);
    QCOMPARE(w()->finestra()->modificato(), modified);
    QCOMPARE(outer->childItems().size(), 1);
}

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included here,
// after the definition; without it the meta-object code would be missing at link time.
VELTOCAD_TEST_MAIN(TestCSpliFaceMeshes)
#include "tst_cspliface_meshes.moc"
