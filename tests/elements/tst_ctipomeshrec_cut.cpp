// The cut of a mesh along a segment: two triangle meshes, one each side,
// with the crossed triangles split and their heights taken along the
// crossed edges; one undo step gives the mesh back.
#include "elements/ctipomeshrec.h"

#include <array>
#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "undorecord.h"

namespace {

using Triangles = QVector<QVector<int>>;

// Heights of the plane every test mesh lies in, by scene point.
double plane(const QPointF& p)
{
    // Being linear in x and y, the plane makes a height interpolated along an edge equal the plane
    // at the crossing point, so a cut vertex can be checked without knowing its edge. At kAt it
    // gives 10 + 100 + 75 = 185.
    return 10 + 0.5 * p.x() + 0.25 * p.y();
}

// Off the origin on purpose of the checks: a cut that mixed item and scene coordinates would be
// 175 out in its heights, as the plane is 10 at (0, 0) and 185 here.
const QPointF kAt(200, 300);

// Half the absolute cross product of each triangle, summed in item coordinates. The absolute value
// hides a flipped winding, and overlapping triangles count twice, so a doubled piece shows up as
// too much area.
double area(const CTipoMeshRec* mesh)
{
    double a = 0;
    for (const TipoTryMesh* t : mesh->triMesh) {
        const QPointF p = mesh->vertici.at(t->pointIndices[0]);
        const QPointF q = mesh->vertici.at(t->pointIndices[1]);
        const QPointF r = mesh->vertici.at(t->pointIndices[2]);
        a += std::abs((q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x())) / 2;
    }
    return a;
}

// The shown meshes under parent, the cut one left out.
QList<CTipoMeshRec*> pieces(QGraphicsItem* parent, CTipoMeshRec* cut)
{
    QList<CTipoMeshRec*> out;
    for (QGraphicsItem* child : parent->childItems()) {
        // The cast gives null for children of other types. Only direct children are looked at, so
        // a piece nested deeper would not be found.
        auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(child);
        // A deleted mesh can still be among the children, since deletion here is a flag that undo
        // takes back; both the flag and the visibility are tested.
        if (mesh && mesh != cut && mesh->isVisible() && !mesh->deleted())
            out.append(mesh);
    }
    return out;
}

} // namespace

// QtTest runs each X_data slot before X and calls X once per row. The column names and types there
// must match the QFETCH lines, or the row fails at run time.
class TestMeshCut : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cutIntoTwo_data();
    void cutIntoTwo();
    void heightsAlongTheCrossedEdges();
    void throughACorner_data();
    void throughACorner();
    void triangleAlongTheSegmentGoesNowhere();
    void segmentEndingInsideRefused_data();
    void segmentEndingInsideRefused();
    void untouchedTriangleGoesToItsSide();
    void wholeMeshOnOneSide_data();
    void wholeMeshOnOneSide();
    void suspendedUndoLeavesTheMesh();
    void touchingACornerCutsNothing();
    void selectionCutUndoes_data();
    void selectionCutUndoes();

private:
    CTipoMeshRec* square(bool grid);

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    Documento* m_w = nullptr;
};

// Called before every test and again for every data row, so the two pointers are fresh each time
// and the undo counts below start from zero.
void TestMeshCut::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.document();
}

void TestMeshCut::cleanup()
{
    m_fixture.end();
}

// A 100 cm square at kAt: two triangles split along (0,0)-(100,100), or a
// grid of 3 rows of 3 points; heights from the plane.
CTipoMeshRec* TestMeshCut::square(bool grid)
{
    auto* mesh = new CTipoMeshRec(m_floor, m_w, grid ? kGridMesh : kTriMesh);
    mesh->setPos(kAt);
    if (grid) {
        for (int i = 0; i < 3; ++i) {
            auto* row = new RigaGridQObject;
            for (int j = 0; j < 3; ++j) {
                // Rows run down and points run right: i = 1, j = 2 gives (100, 50). The height on
                // the next line reads the point just appended, so the two appends cannot be
                // swapped.
                row->poly.append(QPointF(50 * j, 50 * i));
                row->zgrid.append(plane(kAt + row->poly.last()));
            }
            mesh->m_rigaGrid.append(row);
        }
    } else {
        // Corners go round so that both triangles have a positive cross product, 100 * 100 for
        // each. cutIntoTwo relies on that sign when it checks the winding of the pieces.
        mesh->vertici = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        for (const QPointF& v : qAsConst(mesh->vertici))
            mesh->ztry.append(plane(kAt + v));
        addTriangles(mesh, {{0, 1, 2}, {0, 2, 3}});
    }
    // A value of its own, unrelated to the heights of the plane; cutIntoTwo expects to read the
    // same 15 from both pieces.
    mesh->setMeshQuota(15);
    mesh->setSelectableMovable();
    mesh->createSelectionPolygon();
    return mesh;
}

void TestMeshCut::cutIntoTwo_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("trianglesA");
    QTest::addColumn<int>("trianglesB");
    QTest::addColumn<double>("areaA");
    // Scene lines; the side where the signed distance is positive (above a
    // line running right, y pointing down) goes to the first parent.
    QTest::newRow("across, parallel to a side")
        << false << QLineF(kAt + QPointF(-50, 30), kAt + QPointF(150, 30)) << 3 << 3 << 3000.0;
    // Same expected numbers as the row before: the side a part goes to depends on where it lies,
    // not on the direction in which the segment was drawn.
    QTest::newRow("across, drawn the other way")
        << false << QLineF(kAt + QPointF(150, 30), kAt + QPointF(-50, 30)) << 3 << 3 << 3000.0;
    // No triangle is crossed here, as the segment only follows their common edge. Each goes over
    // whole, half of the 10000 on each side.
    QTest::newRow("along the shared diagonal")
        << false << QLineF(kAt + QPointF(-10, -10), kAt + QPointF(110, 110)) << 1 << 1 << 5000.0;
    // The line meets x = 0 at y = 70 and x = 100 at y = 20, so the part above has a mean height of
    // 45 over a width of 100.
    QTest::newRow("slanted") << false << QLineF(kAt + QPointF(-20, 80), kAt + QPointF(120, 10)) << 3 << 3
                             << 100 * 45.0;
    // A grid is cut as its triangles: 8 of them, two crossed at each of
    // their rows.
    QTest::newRow("grid across") << true << QLineF(kAt + QPointF(-50, 30), kAt + QPointF(150, 30)) << 6 << 10
                                 << 3000.0;
}

void TestMeshCut::cutIntoTwo()
{
    QFETCH(bool, grid);
    QFETCH(QLineF, line);
    QFETCH(int, trianglesA);
    QFETCH(int, trianglesB);
    QFETCH(double, areaA);
    CTipoMeshRec* mesh = square(grid);
    const QByteArray meshBefore = elementBytes(mesh);
    // Separate parents for the two sides, so that the parent of a piece tells which side it was
    // given to.
    auto* a = new CTipoObjRec(m_floor, m_w);
    auto* b = new CTipoObjRec(m_floor, m_w);
    {
        ModalAnswer none(QMessageBox::Ok);
        QVERIFY(mesh->Taglia(a, b, line));
        QVERIFY(!none.seen());
    }
    // The cut mesh is deleted by the step, not changed.
    QVERIFY(mesh->deleted());
    QCOMPARE(elementBytes(mesh), meshBefore);
    // The set-up pushes nothing, as other tests find a count of 0 after the same calls, so all
    // three steps come from Taglia. Called through ritaglia, the cut ends up as a single step; see
    // selectionCutUndoes.
    QCOMPARE(m_w->undoStack->count(), 3);

    const QList<CTipoMeshRec*> inA = pieces(a, mesh);
    const QList<CTipoMeshRec*> inB = pieces(b, mesh);
    QCOMPARE(inA.size(), 1);
    QCOMPARE(inB.size(), 1);
    CTipoMeshRec* pa = inA.first();
    CTipoMeshRec* pb = inB.first();
    // A crossed triangle leaves a triangle on one side and a quadrilateral, split in two, on the
    // other. With the grid, y = 30 crosses the four upper triangles, giving 6 above and 6 below;
    // the four lower ones stay whole, which makes 10.
    QCOMPARE(pa->triMesh.size(), trianglesA);
    QCOMPARE(pb->triMesh.size(), trianglesB);
    QVERIFY(std::abs(area(pa) - areaA) < 1e-6);
    QVERIFY(std::abs(area(pb) - (10000 - areaA)) < 1e-6);
    // Ordering the ends left to right gives the cross product below a fixed sign: negative above
    // the line. For y = 30, the corner at kAt gives 200 * -30 = -6000 and so belongs to pa.
    QPointF p1 = line.p1(), p2 = line.p2();
    if (p1.x() > p2.x())
        std::swap(p1, p2);
    for (CTipoMeshRec* piece : {pa, pb}) {
        QCOMPARE(piece->m_tipoMesh, short(kTriMesh));
        QCOMPARE(piece->quotaElemento(), 15.0);
        QVERIFY(piece->uv.isEmpty());
        QCOMPARE(piece->ztry.size(), piece->vertici.size());
        for (int i = 0; i < piece->vertici.size(); ++i) {
            const QPointF s = piece->mapToScene(piece->vertici.at(i));
            // Each piece keeps to its side, and every height lies in the
            // plane, crossing points included.
            const double cross = (p2.x() - p1.x()) * (s.y() - p1.y()) - (p2.y() - p1.y()) * (s.x() - p1.x());
            // Points on the cut belong to both pieces and give about 0, hence a small margin on
            // either side instead of a strict sign.
            QVERIFY(piece == pa ? cross < 1e-6 : cross > -1e-6);
            QVERIFY2(std::abs(piece->ztry.at(i) - plane(s)) < 1e-9, qPrintable(QString::number(i)));
        }
        // The triangles keep the winding of the ones they come from.
        for (const TipoTryMesh* t : qAsConst(piece->triMesh)) {
            const QPointF u = piece->vertici.at(t->pointIndices[0]);
            const QPointF v = piece->vertici.at(t->pointIndices[1]);
            const QPointF w = piece->vertici.at(t->pointIndices[2]);
            // area() would miss a reversed triangle because of its absolute value. The strict
            // comparison also rules out triangles of no area.
            QVERIFY((v.x() - u.x()) * (w.y() - u.y()) - (v.y() - u.y()) * (w.x() - u.x()) > 0);
        }
    }
}

void TestMeshCut::heightsAlongTheCrossedEdges()
{
    // One triangle (A, B, C) = (0,100) (0,0) (100,0) at heights 100, 0, 40,
    // crossed by x = 25 a quarter of the way along B-C and along A-C.
    auto* mesh = new CTipoMeshRec(m_floor, m_w, kTriMesh);
    mesh->vertici = {{0, 0}, {100, 0}, {0, 100}};
    mesh->ztry = {0, 40, 100};
    auto* t = new TipoTryMesh(mesh);
    // The stored order starts at the third vertex, so positions in pointIndices differ from
    // indices into vertici and ztry. Mixing the two up would pick the wrong heights.
    t->pointIndices[0] = 2;
    t->pointIndices[1] = 0;
    t->pointIndices[2] = 1;
    mesh->triMesh.append(t);
    mesh->createSelectionPolygon();
    QVERIFY(mesh->Taglia(m_floor, m_floor, QLineF(mesh->mapToScene(25, -10), mesh->mapToScene(25, 110))));
    auto heightAt = [&](QPointF p) {
        for (CTipoMeshRec* piece : pieces(m_floor, mesh)) {
            for (int i = 0; i < piece->vertici.size(); ++i) {
                if (QLineF(piece->mapToScene(piece->vertici.at(i)), mesh->mapToScene(p)).length() < 1e-9)
                    return piece->ztry.at(i);
            }
        }
        // Outside the mesh's range of 0 to 100, so a vertex that no piece has fails the checks
        // instead of passing for a height.
        return -1.0;
    };
    // On B-C: 0 + 0.25 * 40 = 10. On A-C: 100 - 0.25 * 60 = 85. Weights taken from the wrong end
    // would give 30 and 55.
    QVERIFY(std::abs(heightAt({25, 0}) - 10) < 1e-9);
    QVERIFY(std::abs(heightAt({25, 75}) - 85) < 1e-9);
    QCOMPARE(heightAt({0, 100}), 100.0);
    QCOMPARE(heightAt({100, 0}), 40.0);
}

void TestMeshCut::throughACorner_data()
{
    QTest::addColumn<QVector<int>>("order");
    QTest::addColumn<int>("corner");
    // The triangle (0,0) (100,0) (0,100), its corners stored in every order,
    // cut from each corner through the middle of the side across.
    const QVector<QVector<int>> orders{{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {2, 1, 0}, {1, 0, 2}};
    for (const QVector<int>& order : orders) {
        for (int corner = 0; corner < 3; ++corner)
            QTest::addRow("order %d%d%d, corner %d", order[0], order[1], order[2], corner) << order << corner;
    }
}

void TestMeshCut::throughACorner()
{
    QFETCH(QVector<int>, order);
    QFETCH(int, corner);
    auto* mesh = new CTipoMeshRec(m_floor, m_w, kTriMesh);
    mesh->setPos(kAt);
    mesh->vertici = {{0, 0}, {100, 0}, {0, 100}};
    for (const QPointF& v : qAsConst(mesh->vertici))
        mesh->ztry.append(plane(kAt + v));
    auto* t = new TipoTryMesh(mesh);
    std::copy(order.begin(), order.end(), t->pointIndices);
    mesh->triMesh.append(t);
    mesh->createSelectionPolygon();
    const QPointF k = mesh->vertici.at(corner);
    const QPointF middle = (mesh->vertici.at((corner + 1) % 3) + mesh->vertici.at((corner + 2) % 3)) / 2;
    // Half the median is added at both ends so that the segment passes right through. For corner 0
    // the middle is (50, 50), and the segment runs from (-25, -25) to (75, 75).
    const QPointF beyond = (middle - k) * 0.5;
    QVERIFY(mesh->Taglia(m_floor, m_floor, QLineF(kAt + k - beyond, kAt + middle + beyond)));
    const QList<CTipoMeshRec*> made = pieces(m_floor, mesh);
    QCOMPARE(made.size(), 2);
    for (CTipoMeshRec* piece : made) {
        // Only the side across is split, so each part is a single triangle with half of the 5000.
        // A second triangle here would be an empty one made at the corner.
        QCOMPARE(piece->triMesh.size(), 1);
        QVERIFY(std::abs(area(piece) - 2500) < 1e-6);
        for (int i = 0; i < piece->vertici.size(); ++i)
            QVERIFY(std::abs(piece->ztry.at(i) - plane(piece->mapToScene(piece->vertici.at(i)))) < 1e-9);
    }
}

void TestMeshCut::triangleAlongTheSegmentGoesNowhere()
{
    auto* mesh = new CTipoMeshRec(m_floor, m_w, kTriMesh);
    mesh->vertici = {{0, 0}, {100, 0}, {50, 100}, {0, 50}, {50, 50}, {100, 50}};
    mesh->ztry = {0, 0, 0, 0, 0, 0};
    // The second triangle has all its corners on y = 50 and no area. The first gives two triangles
    // above and one below, so the total would be 4 if the flat one were kept.
    addTriangles(mesh, {{0, 1, 2}, {3, 4, 5}});
    mesh->createSelectionPolygon();
    QVERIFY(mesh->Taglia(m_floor, m_floor, QLineF(-10, 50, 110, 50)));
    int total = 0;
    for (CTipoMeshRec* piece : pieces(m_floor, mesh))
        total += piece->triMesh.size();
    QCOMPARE(total, 3);
}

void TestMeshCut::untouchedTriangleGoesToItsSide()
{
    // The second triangle lies beyond the segment's end, above its line,
    // with its first corner on that line: it goes with the part above.
    auto* mesh = new CTipoMeshRec(m_floor, m_w, kTriMesh);
    mesh->vertici = {{0, 0}, {100, 0}, {50, 100}, {300, 50}, {400, 0}, {350, 0}};
    mesh->ztry = {0, 0, 0, 0, 0, 0};
    addTriangles(mesh, {{0, 1, 2}, {3, 4, 5}});
    mesh->createSelectionPolygon();
    auto* a = new CTipoObjRec(m_floor, m_w);
    auto* b = new CTipoObjRec(m_floor, m_w);
    QVERIFY(mesh->Taglia(a, b, QLineF(-10, 50, 110, 50)));
    QCOMPARE(pieces(a, mesh).size(), 1);
    QCOMPARE(pieces(b, mesh).size(), 1);
    CTipoMeshRec* above = pieces(a, mesh).first();
    CTipoMeshRec* below = pieces(b, mesh).first();
    // Above: two triangles of the cut one and the whole far one.
    QCOMPARE(above->triMesh.size(), 3);
    QCOMPARE(below->triMesh.size(), 1);
    // The first triangle narrows from 100 to 50 between y = 0 and y = 50, which is 3750; the far
    // one adds 1250.
    QVERIFY(std::abs(area(above) - (3750 + 1250)) < 1e-6);
}

void TestMeshCut::segmentEndingInsideRefused_data()
{
    QTest::addColumn<bool>("grid");
    QTest::newRow("triangles") << false;
    // The grid stays a grid: no triangle copy takes its place.
    QTest::newRow("grid") << true;
}

void TestMeshCut::segmentEndingInsideRefused()
{
    QFETCH(bool, grid);
    CTipoMeshRec* mesh = square(grid);
    const QByteArray before = floorRecord(m_floor);
    // Counted as well as recorded, so that a helper item left behind by the refused cut is
    // noticed.
    const int items = m_floor->childItems().size();
    MessageRecord told;
    // In the two-triangle mesh the segment fully crosses one triangle, from x = 0 to 30, before it
    // stops inside the other at 70. The refusal must therefore leave nothing of the first split.
    QVERIFY(!mesh->Taglia(m_floor, m_floor, QLineF(kAt + QPointF(-50, 30), kAt + QPointF(70, 30))));
    QCOMPARE(told.texts(), QStringList{QStringLiteral("Non è possibilie Tagliare la Trimesh perchè il segmento di "
                                                      "taglio non l'attraversa completamente!")});
    QCOMPARE(told.dialogs(), 0);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!mesh->deleted() && mesh->isVisible());
    QCOMPARE(mesh->m_tipoMesh, short(grid ? kGridMesh : kTriMesh));
    QCOMPARE(m_floor->childItems().size(), items);
    QCOMPARE(floorRecord(m_floor), before);
}

void TestMeshCut::wholeMeshOnOneSide_data()
{
    QTest::addColumn<bool>("intoObjects");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("intoFirst");
    // A line above the mesh (y pointing down) leaves it on the negative side.
    QTest::newRow("objects, below the line") << true << -50.0 << false;
    QTest::newRow("objects, above the line") << true << 150.0 << true;
    QTest::newRow("the floor") << false << -50.0 << false;
}

void TestMeshCut::wholeMeshOnOneSide()
{
    QFETCH(bool, intoObjects);
    QFETCH(double, y);
    QFETCH(bool, intoFirst);
    CTipoMeshRec* mesh = square(false);
    const QPolygonF placed = mesh->mapToScene(QPolygonF(mesh->vertici));
    QGraphicsItem* a = m_floor;
    QGraphicsItem* b = m_floor;
    if (intoObjects) {
        auto* first = new CTipoObjRec(m_floor, m_w);
        auto* second = new CTipoObjRec(m_floor, m_w);
        // Changing the parent of a graphics item keeps its local position, so without a correction
        // the mesh would shift by (40, 40) in the scene. The first row, which ends in this parent,
        // covers that.
        second->setPos(40, 40);
        a = first;
        b = second;
    }
    const QLineF line(kAt + QPointF(-50, y), kAt + QPointF(150, y));
    // False means that no cut was made, yet the mesh may still have been moved to the parent of
    // its side.
    QVERIFY(!mesh->Taglia(a, b, line));
    QCOMPARE(mesh->parentItem(), intoFirst ? a : b);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!mesh->deleted());
    // It keeps its place in the scene.
    const QPolygonF now = mesh->mapToScene(QPolygonF(mesh->vertici));
    for (int i = 0; i < now.size(); ++i)
        QVERIFY(std::abs(now.at(i).x() - placed.at(i).x()) < 1e-9
                && std::abs(now.at(i).y() - placed.at(i).y()) < 1e-9);
    // Objects waiting on deleteLater are removed first, so that the count below sees only what
    // really stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(pieces(a, mesh).size() + pieces(b, mesh).size(), 0);
}

void TestMeshCut::suspendedUndoLeavesTheMesh()
{
    CTipoMeshRec* mesh = square(false);
    m_w->setSospendiUndoRedo(true);
    // The result is kept and checked later: a failing QVERIFY returns at once and would leave undo
    // suspended.
    const bool cut = mesh->Taglia(m_floor, m_floor, QLineF(kAt + QPointF(-50, 30), kAt + QPointF(150, 30)));
    m_w->setSospendiUndoRedo(false);
    QVERIFY(cut);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!mesh->deleted() && mesh->isVisible());
    // With undo suspended the pieces are still made, and they lie beside the mesh, which stays.
    QCOMPARE(pieces(m_floor, mesh).size(), 2);
}

void TestMeshCut::touchingACornerCutsNothing()
{
    // The line meets the square at its corner (100, 0) only: no empty piece
    // takes the mesh's place.
    CTipoMeshRec* mesh = square(false);
    const QByteArray before = floorRecord(m_floor);
    // The segment follows y = x - 100, with the rest of the square on one side of it. Both parents
    // are the floor, so the record has to stay the same.
    QVERIFY(!mesh->Taglia(m_floor, m_floor, QLineF(kAt + QPointF(50, -50), kAt + QPointF(150, 50))));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!mesh->deleted());
    QCOMPARE(pieces(m_floor, mesh).size(), 0);
    QCOMPARE(floorRecord(m_floor), before);
}

void TestMeshCut::selectionCutUndoes_data()
{
    QTest::addColumn<bool>("grid");
    QTest::newRow("triangles") << false;
    QTest::newRow("grid") << true;
}

void TestMeshCut::selectionCutUndoes()
{
    QFETCH(bool, grid);
    CTipoMeshRec* mesh = square(grid);
    auto* seg = new CTipoSegRec(QLineF(kAt + QPointF(30, -60), kAt + QPointF(30, 160)), m_floor, m_w);
    // Taken after the segment is added, so the state undo must return to includes it.
    const QByteArray before = floorRecord(m_floor);
    CTipoObjRec::ritaglia(m_w, m_floor, m_floor, m_floor, seg, true);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Ritaglia selezione"));
    QVERIFY(mesh->deleted());
    const QList<CTipoMeshRec*> made = pieces(m_floor, mesh);
    QCOMPARE(made.size(), 2);
    double total = 0;
    for (CTipoMeshRec* piece : made) {
        QCOMPARE(piece->m_tipoMesh, short(kTriMesh));
        total += area(piece);
    }
    QVERIFY(std::abs(total - 10000) < 1e-6);
    const QByteArray after = floorRecord(m_floor);

    m_w->undoStack->undo();
    QVERIFY(!mesh->deleted() && mesh->isVisible());
    QCOMPARE(mesh->m_tipoMesh, short(grid ? kGridMesh : kTriMesh));
    QCOMPARE(floorRecord(m_floor), before);
    // The cut deletes the mesh and undo brings it back, so hiding has to follow the deleted flag
    // in both directions; it is checked again after redo.
    QVERIFY(deletedAreHidden(m_floor));
    m_w->undoStack->redo();
    QCOMPARE(floorRecord(m_floor), after);
    QVERIFY(deletedAreHidden(m_floor));
}

VELTOCAD_TEST_MAIN(TestMeshCut)
#include "tst_ctipomeshrec_cut.moc"
