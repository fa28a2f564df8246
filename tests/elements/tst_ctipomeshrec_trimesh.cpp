// Building triangle meshes: a grid turned into triangles, triangles and
// quadrilaterals appended with or without shared vertices, coincident
// vertices merged and picked vertices deleted.
#include "elements/ctipomeshrec.h"

#include <cmath>
#include <iterator>

#include <QRandomGenerator>
#include <QUndoStack>
#include <QVector2D>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/recthandle.h"
#include "scene/deletecommand.h"
#include "messagerecord.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

namespace {

using Triangles = QVector<QVector<int>>;

// Flattens the records into index lists so that QCOMPARE can compare whole meshes. Triangle order
// and corner order both count: {1, 2, 0} does not equal {0, 1, 2}.
Triangles triangles(const CTipoMeshRec* mesh)
{
    Triangles out;
    for (const TipoTryMesh* t : mesh->triMesh)
        out.append({t->pointIndices[0], t->pointIndices[1], t->pointIndices[2]});
    return out;
}

// Replaces all triangles of the mesh. The old records are deleted before the list is cleared,
// because clearing a list of pointers frees nothing. Indices are not checked against the vertices,
// which lets a test build a mesh with corners past the end.
void setTriangles(CTipoMeshRec* mesh, const Triangles& list)
{
    qDeleteAll(mesh->triMesh);
    mesh->triMesh.clear();
    for (const QVector<int>& c : list) {
        auto* t = new TipoTryMesh(mesh);
        for (int k = 0; k < 3; ++k)
            t->pointIndices[k] = c.at(k);
        mesh->triMesh.append(t);
    }
}

// A mesh as plain lists, for the scans below.
struct ListeMesh
{
    QVector<QPointF> v;
    // May be shorter than v. Readers use value(), which gives 0 for a missing height.
    QVector<double> z;
    // May be empty or shorter than v, so a removal has to check the bound first.
    QVector<QPointF> uv;
    Triangles t;
};

// Relative comparison: the difference may be at most 1e-12 of the smaller magnitude. 1 and 1 +
// 1e-13 match (0.1 <= 1), 1 and 1 + 3e-12 do not (3 > 1). Zero matches only zero of either sign,
// since the right side is then 0.
bool ugualeRelativo(double u, double w)
{
    return std::fabs(u - w) * 1e12 <= std::min(std::fabs(u), std::fabs(w));
}

// The merge as the pairwise scan that removes as it goes.
void unisciScansione(ListeMesh& m)
{
    // The lowest index of a group survives, and later vertices are compared with that survivor,
    // not with each other. Closeness is not transitive, so the order of the scan decides the
    // result.
    for (int b = 0; b < m.v.size(); ++b) {
        // There is no increment here: after a removal the next vertex has moved into position i
        // and must be tested as well.
        for (int i = b + 1; i < m.v.size();) {
            if (!ugualeRelativo(m.v[b].x(), m.v[i].x()) || !ugualeRelativo(m.v[b].y(), m.v[i].y())
                || !ugualeRelativo(m.z.value(b), m.z.value(i))) {
                ++i;
                continue;
            }
            // The three lists are parallel by position, so the same position leaves each of them.
            // The shorter ones are touched only where they reach that far.
            m.v.remove(i);
            if (i < m.z.size())
                m.z.remove(i);
            if (i < m.uv.size())
                m.uv.remove(i);
            // Corners on the removed vertex move to b and higher ones close the gap. b is below i
            // and needs no shift. With vertex 2 equal to vertex 0, {0, 1, 2} becomes {0, 1, 0}: a
            // collapsed triangle is kept. Corners past the end of the list are lowered too.
            for (QVector<int>& c : m.t) {
                for (int& k : c) {
                    if (k == i)
                        k = b;
                    else if (k > i)
                        --k;
                }
            }
        }
    }
}

// The append's lookup as the scan from the first vertex.
int cercaScansione(const ListeMesh& m, const QPointF& p, double z)
{
    // The tolerance is absolute here, unlike the merge's relative one. The bound is inclusive for
    // x and y but strict for the height. The first match wins even if a later vertex is closer.
    for (int i = 0; i < m.v.size(); ++i) {
        if (std::fabs(m.v[i].x() - p.x()) <= 1e-11 && std::fabs(m.v[i].y() - p.y()) <= 1e-11
            && std::fabs(m.z.value(i) - z) < 1e-11)
            return i;
    }
    return -1;
}

// Takes the sign of twice the signed area. (0,0) (100,0) (0,100) gives 10000 and is positive;
// three points on a line give 0 and count as not positive.
bool giraPositivo(const QPointF& a, const QPointF& b, const QPointF& c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()) > 0;
}

// Takes the vertices from p and z, while r supplies nothing but the winding direction. Texture
// coordinates are left alone.
void appendiScansione(ListeMesh& m, const QPointF (&p)[3], const double (&z)[3], const QPointF (&r)[3])
{
    int index[3];
    for (int k = 0; k < 3; ++k) {
        // Each corner is looked up after the earlier ones were appended, so two equal corners of
        // one triangle get the same index.
        index[k] = cercaScansione(m, p[k], z[k]);
        if (index[k] < 0) {
            m.v.append(p[k]);
            m.z.append(z[k]);
            index[k] = m.v.size() - 1;
        }
    }
    // A triangle with a repeated corner is dropped, but vertices already appended for it stay in
    // the list.
    if (index[0] == index[1] || index[1] == index[2] || index[0] == index[2])
        return;
    // When the corners turn the other way from the reference, the second and third index are
    // swapped, which reverses the winding and keeps the first corner in place.
    if (giraPositivo(p[0], p[1], p[2]) == giraPositivo(r[0], r[1], r[2]))
        m.t.append({index[0], index[1], index[2]});
    else
        m.t.append({index[0], index[2], index[1]});
}

// Values drawn from a few, with neighbours just inside and just outside the
// merge's and the append's tolerances.
double valoreDa(QRandomGenerator& random, bool wide)
{
    // The two tolerances split these values differently. 1 and 1 + 3e-12 are apart for the merge
    // but the same for the append, and so are 1e-300 and 2e-300.
    static const double narrow[] = {0, -0.0, 1, -1, 1 + 1e-13, 1 + 3e-12, 1 + 2e-11, 100, 100 + 1e-12,
                                    1e-300, 2e-300, 37.25};
    // At this size the split is reversed: 1e15 and 1e15 + 5 match in the merge (5e12 <= 1e15) but
    // are far apart for the append. 1e-11 against 0 sits on the append's inclusive bound.
    static const double far[] = {0, 1e15, 1e15 + 0.5, 1e15 + 5, -1e15, 3, 3 + 1e-12, 123456.789, 1e-11};
    return wide ? far[random.bounded(int(std::size(far)))] : narrow[random.bounded(int(std::size(narrow)))];
}

} // namespace

// Each slot builds its own mesh on the floor the fixture provides. Qt Test pairs a slot with the
// table from the slot of the same name plus _data, so the two must be renamed together. init() and
// cleanup() run around every data row, not just around every slot.
class TestMeshTriangles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gridIntoTriangles_data();
    void gridIntoTriangles();
    void irregularGridRefused_data();
    void irregularGridRefused();
    void appendTriangle_data();
    void appendTriangle();
    void appendWithTextureCoordinates();
    void appendQuadrilateral();
    void mergeCoincidentVertices_data();
    void mergeCoincidentVertices();
    void mergeMatchesThePairwiseScan_data();
    void mergeMatchesThePairwiseScan();
    void appendWithReuseMatchesTheScan_data();
    void appendWithReuseMatchesTheScan();
    void deleteVertices_data();
    void deleteVertices();
    void deleteCommandSwapsInTheCopy();

private:
    CTipoMeshRec* tri(const QVector<QPointF>& vertices, const QVector<double>& heights,
                      const Triangles& list);

    FloorFixture m_fixture{FloorFixture::SenzaScena};
    // Null until init() reads it from the fixture; the same holds for m_w.
    CTipoLucRec* m_floor = nullptr;
    Documento* m_w = nullptr;
};

void TestMeshTriangles::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.document();
}

void TestMeshTriangles::cleanup()
{
    m_fixture.end();
}

// Writes the lists directly instead of going through the append methods, so a test can start from
// any state, such as too few heights or corners past the end. The outline is built last, once the
// lists are complete.
CTipoMeshRec* TestMeshTriangles::tri(const QVector<QPointF>& vertices, const QVector<double>& heights,
                                     const Triangles& list)
{
    auto* mesh = new CTipoMeshRec(m_floor, m_w, kTriMesh);
    mesh->vertici = vertices;
    mesh->ztry = heights;
    setTriangles(mesh, list);
    mesh->createSelectionPolygon();
    return mesh;
}

void TestMeshTriangles::gridIntoTriangles_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("length");
    QTest::addColumn<Triangles>("expected");
    // Vertices are numbered row by row, so the first cell has corners 0, 1, 3 and 4 and splits
    // along the diagonal 1-3 into {0, 1, 3} and {1, 4, 3}. Unequal row and column counts expose a
    // swap of the two.
    QTest::newRow("2 rows of 3") << 2 << 3 << Triangles{{0, 1, 3}, {1, 4, 3}, {1, 2, 4}, {2, 5, 4}};
    QTest::newRow("3 rows of 2") << 3 << 2 << Triangles{{0, 1, 2}, {1, 3, 2}, {2, 3, 4}, {3, 5, 4}};
}

void TestMeshTriangles::gridIntoTriangles()
{
    QFETCH(int, rows);
    QFETCH(int, length);
    QFETCH(Triangles, expected);
    auto* mesh = new CTipoMeshRec(m_floor, m_w, kGridMesh);
    for (int i = 0; i < rows; ++i) {
        auto* row = new RigaGridQObject;
        for (int j = 0; j < length; ++j) {
            row->poly.append(QPointF(10 * j, 20 * i));
            // The height encodes the place: 101 is row 1, column 1. A vertex that lands in the
            // wrong position therefore shows up in its height as well.
            row->zgrid.append(100 * i + j);
        }
        mesh->m_rigaGrid.append(row);
    }
    QVERIFY(mesh->convertiMeshinTriMesh());
    QCOMPARE(mesh->m_tipoMesh, short(kTriMesh));
    QCOMPARE(triangles(mesh), expected);
    QCOMPARE(mesh->vertici.size(), rows * length);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < length; ++j) {
            QCOMPARE(mesh->vertici.at(i * length + j), QPointF(10 * j, 20 * i));
            QCOMPARE(mesh->ztry.at(i * length + j), double(100 * i + j));
        }
    }
    // Counts parts, not points: three points in a row make two parts.
    QCOMPARE(mesh->getNumPartiX(), length - 1);
    QCOMPARE(mesh->getNumPartiY(), rows - 1);
    // The rows stay; the outline covers the vertices.
    QCOMPARE(mesh->m_rigaGrid.size(), rows);
    QCOMPARE(mesh->shape().boundingRect(), QRectF(0, 0, 10 * (length - 1), 20 * (rows - 1)));
    // Once only: a triangle mesh is no grid.
    const QByteArray once = elementBytes(mesh);
    // The refused second call must also leave the element's record byte for byte the same.
    QVERIFY(!mesh->convertiMeshinTriMesh());
    QCOMPARE(elementBytes(mesh), once);
}

void TestMeshTriangles::irregularGridRefused_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("length");
    // None of these grids encloses a cell, which takes at least two rows of two points.
    QTest::newRow("no rows") << 0 << 0;
    QTest::newRow("one row") << 1 << 4;
    QTest::newRow("rows of one point") << 3 << 1;
}

void TestMeshTriangles::irregularGridRefused()
{
    QFETCH(int, rows);
    QFETCH(int, length);
    auto* mesh = new CTipoMeshRec(m_floor, m_w, kGridMesh);
    for (int i = 0; i < rows; ++i) {
        auto* row = new RigaGridQObject;
        for (int j = 0; j < length; ++j) {
            row->poly.append(QPointF(j, i));
            row->zgrid.append(0);
        }
        mesh->m_rigaGrid.append(row);
    }
    // Taken before the call, so that the comparison at the end proves a refusal changes nothing in
    // the element's record.
    const QByteArray before = elementBytes(mesh);
    MessageRecord told;
    QVERIFY(!mesh->convertiMeshinTriMesh());
    // Comparing the whole list also checks that the message comes exactly once.
    QCOMPARE(told.texts(), QStringList{QStringLiteral("Errore: mesh irregolare")});
    QCOMPARE(told.dialogs(), 0);
    QCOMPARE(mesh->m_tipoMesh, short(kGridMesh));
    QCOMPARE(elementBytes(mesh), before);
}

void TestMeshTriangles::appendTriangle_data()
{
    QTest::addColumn<QVector<QPointF>>("corners");
    QTest::addColumn<QVector<double>>("heights");
    QTest::addColumn<QVector<QPointF>>("reference");
    QTest::addColumn<bool>("reuse");
    // The total after the append, including the three vertices the mesh starts with.
    QTest::addColumn<int>("vertices");
    QTest::addColumn<Triangles>("expected");
    const QVector<QPointF> t1{{0, 0}, {100, 0}, {0, 100}};
    const QVector<QPointF> same = t1;
    const QVector<QPointF> opposite{{0, 0}, {0, 100}, {100, 0}};
    // Starting from a mesh holding the triangle (0,0) (100,0) (100,100) at
    // heights 0, 5, 9.
    QTest::newRow("same winding") << t1 << QVector<double>{1, 2, 3} << same << false << 6
                                  << Triangles{{0, 1, 2}, {3, 4, 5}};
    // The corners have a positive area and the reference a negative one, so {3, 4, 5} is stored as
    // {3, 5, 4}.
    QTest::newRow("opposite winding")
        << t1 << QVector<double>{1, 2, 3} << opposite << false << 6 << Triangles{{0, 1, 2}, {3, 5, 4}};
    // (0,0) at height 0 and (100,100) at height 9 are found as vertices 0 and 2. Only (0,100) is
    // new and becomes 3, giving {0, 2, 3}.
    QTest::newRow("shared edge reused")
        << QVector<QPointF>{{0, 0}, {100, 100}, {0, 100}} << QVector<double>{0, 9, 4}
        << QVector<QPointF>{{0, 0}, {100, 100}, {0, 100}} << true << 4 << Triangles{{0, 1, 2}, {0, 2, 3}};
    QTest::newRow("shared edge not reused")
        << QVector<QPointF>{{0, 0}, {100, 100}, {0, 100}} << QVector<double>{0, 9, 4}
        << QVector<QPointF>{{0, 0}, {100, 100}, {0, 100}} << false << 6 << Triangles{{0, 1, 2}, {3, 4, 5}};
    QTest::newRow("1e-12 apart is the same vertex")
        << QVector<QPointF>{{1e-12, 0}, {100, 100}, {0, 100}} << QVector<double>{0, 9, 4}
        << QVector<QPointF>{{0, 0}, {100, 100}, {0, 100}} << true << 4 << Triangles{{0, 1, 2}, {0, 2, 3}};
    // The position is within 1e-11 but the height is not, so the first corner becomes vertex 3.
    // The second is still found as 2 and the third becomes 4.
    QTest::newRow("heights 1e-10 apart are two vertices")
        << QVector<QPointF>{{1e-12, 0}, {100, 100}, {0, 100}} << QVector<double>{1e-10, 9, 4}
        << QVector<QPointF>{{0, 0}, {100, 100}, {0, 100}} << true << 5 << Triangles{{0, 1, 2}, {3, 2, 4}};
    // The first two corners are added as vertices 3 and 4, then the third finds 3 again. No
    // triangle results, yet the count rises to five.
    QTest::newRow("first and third corner equal")
        << QVector<QPointF>{{500, 0}, {600, 0}, {500, 0}} << QVector<double>{0, 0, 0} << t1 << true << 5
        << Triangles{{0, 1, 2}};
}

void TestMeshTriangles::appendTriangle()
{
    QFETCH(QVector<QPointF>, corners);
    QFETCH(QVector<double>, heights);
    QFETCH(QVector<QPointF>, reference);
    QFETCH(bool, reuse);
    QFETCH(int, vertices);
    QFETCH(Triangles, expected);
    CTipoMeshRec* mesh = tri({{0, 0}, {100, 0}, {100, 100}}, {0, 5, 9}, {{0, 1, 2}});
    mesh->addTriangToMesh(mesh, corners.at(0), corners.at(1), corners.at(2), heights.at(0), heights.at(1),
                          heights.at(2), reference.at(0), reference.at(1), reference.at(2), reuse);
    QCOMPARE(mesh->vertici.size(), vertices);
    QCOMPARE(mesh->ztry.size(), vertices);
    QCOMPARE(triangles(mesh), expected);
    QVERIFY(mesh->uv.isEmpty());
    // Every triangle record belongs to the mesh.
    for (TipoTryMesh* t : qAsConst(mesh->triMesh))
        QCOMPARE(t->parent(), static_cast<QObject*>(mesh));
}

void TestMeshTriangles::appendWithTextureCoordinates()
{
    CTipoMeshRec* mesh = tri({}, {}, {});
    const QVector<QPointF> ref{{0, 0}, {10, 0}, {0, 10}};
    // Fills an empty mesh, so its vertices become 0, 1 and 2 with these texture coordinates.
    mesh->addTriangToMeshUV(mesh, {0, 0}, {10, 0}, {0, 10}, 0, 0, 0, ref[0], ref[1], ref[2], QVector2D(0, 0),
                            QVector2D(1, 0), QVector2D(0, 1), true);
    // The shared edge's vertices keep the coordinates they have.
    mesh->addTriangToMeshUV(mesh, {10, 0}, {10, 10}, {0, 10}, 0, 0, 0, ref[0], ref[1], ref[2],
                            QVector2D(7, 7), QVector2D(1, 1), QVector2D(8, 8), true);
    QCOMPARE(mesh->vertici.size(), 4);
    QCOMPARE(mesh->uv, (QVector<QPointF>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    QCOMPARE(triangles(mesh), (Triangles{{0, 1, 2}, {1, 3, 2}}));
    // A vertex added without a texture coordinate keeps the list parallel.
    mesh->addTriangToMesh(mesh, {10, 10}, {20, 10}, {10, 20}, 0, 0, 0, ref[0], ref[1], ref[2], true);
    QCOMPARE(mesh->vertici.size(), 6);
    QCOMPARE(mesh->uv.size(), 6);
    QCOMPARE(mesh->uv.at(5), QPointF());
}

void TestMeshTriangles::appendQuadrilateral()
{
    CTipoMeshRec* mesh = tri({}, {}, {});
    // A quadrilateral is split along the diagonal from its first to its third corner: {0, 1, 2}
    // and {2, 3, 0}.
    mesh->addQuadoMesh(mesh, {0, 0}, {10, 0}, {10, 10}, {0, 10}, 1, 2, 3, 4, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    // Repeats the places (10,0) and (10,10), but at heights 5 and 8 instead of 2 and 3, and gets
    // four vertices of its own.
    mesh->addQuadoMesh(mesh, {10, 0}, {20, 0}, {20, 10}, {10, 10}, 5, 6, 7, 8, {0, 0}, {1, 0}, {1, 1},
                       {0, 1});
    QCOMPARE(triangles(mesh), (Triangles{{0, 1, 2}, {2, 3, 0}, {4, 5, 6}, {6, 7, 4}}));
    QCOMPARE(mesh->vertici.size(), 8);
    QCOMPARE(mesh->ztry, (QVector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(mesh->uv.size(), 8);
}

void TestMeshTriangles::mergeCoincidentVertices_data()
{
    QTest::addColumn<QVector<QPointF>>("vertices");
    QTest::addColumn<QVector<double>>("heights");
    QTest::addColumn<Triangles>("before");
    QTest::addColumn<int>("left");
    QTest::addColumn<Triangles>("after");
    QTest::newRow("third repeats the first")
        << QVector<QPointF>{{0, 0}, {10, 0}, {0, 0}} << QVector<double>{0, 0, 0} << Triangles{{0, 1, 2}} << 2
        << Triangles{{0, 1, 0}};
    // Vertex 3 repeats 1 and vertex 5 repeats 2. Removing 3 moves 4 down to 3, so {3, 4, 5} ends
    // as {1, 3, 2}.
    QTest::newRow("two squares sharing an edge")
        << QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}, {10, 0}, {20, 0}, {10, 10}}
        << QVector<double>{0, 1, 2, 1, 3, 2} << Triangles{{0, 1, 2}, {3, 4, 5}} << 4
        << Triangles{{0, 1, 2}, {1, 3, 2}};
    QTest::newRow("same place, other height")
        << QVector<QPointF>{{0, 0}, {10, 0}, {0, 0}} << QVector<double>{0, 0, 1} << Triangles{{0, 1, 2}} << 3
        << Triangles{{0, 1, 2}};
    QTest::newRow("zero and a tiny value differ")
        << QVector<QPointF>{{0, 0}, {10, 0}, {1e-300, 0}} << QVector<double>{0, 0, 0} << Triangles{{0, 1, 2}}
        << 3 << Triangles{{0, 1, 2}};
}

void TestMeshTriangles::mergeCoincidentVertices()
{
    QFETCH(QVector<QPointF>, vertices);
    QFETCH(QVector<double>, heights);
    QFETCH(Triangles, before);
    QFETCH(int, left);
    QFETCH(Triangles, after);
    CTipoMeshRec* mesh = tri(vertices, heights, before);
    // One entry per vertex, so the size check below shows that this list shrinks along with the
    // others.
    mesh->uv = QVector<QPointF>(vertices.size(), QPointF(0.5, 0.5));
    mesh->eliminaPuntiDoppiTrimesh();
    QCOMPARE(mesh->vertici.size(), left);
    QCOMPARE(mesh->ztry.size(), left);
    QCOMPARE(mesh->uv.size(), left);
    QCOMPARE(triangles(mesh), after);
}

void TestMeshTriangles::mergeMatchesThePairwiseScan_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("vertices");
    // Applies to the positions only; heights are always drawn from the narrow values.
    QTest::addColumn<bool>("wide");
    // 0: no texture coordinates, 1: one per vertex, 2: fewer than vertices.
    QTest::addColumn<int>("textures");
    QTest::addColumn<bool>("fewerHeights");
    QTest::newRow("small values") << 1u << 60 << false << 1 << false;
    QTest::newRow("small values, no textures") << 2u << 150 << false << 0 << false;
    QTest::newRow("far values") << 3u << 120 << true << 1 << false;
    QTest::newRow("far values, short lists") << 4u << 90 << true << 2 << true;
    QTest::newRow("short lists") << 5u << 200 << false << 2 << true;
    QTest::newRow("one vertex") << 6u << 1 << false << 1 << false;
}

// The grid's merge leaves the same vertices, heights, texture coordinates
// and triangles, in the same order, as the scan it replaces.
void TestMeshTriangles::mergeMatchesThePairwiseScan()
{
    QFETCH(quint32, seed);
    QFETCH(int, vertices);
    QFETCH(bool, wide);
    QFETCH(int, textures);
    QFETCH(bool, fewerHeights);
    // A fixed seed makes a failing row repeat with the same data.
    QRandomGenerator random(seed);
    for (int round = 0; round < 20; ++round) {
        ListeMesh m;
        for (int i = 0; i < vertices; ++i) {
            m.v.append(QPointF(valoreDa(random, wide), valoreDa(random, wide)));
            m.z.append(valoreDa(random, false));
            // A distinct value per vertex shows which member of a merged group survived.
            m.uv.append(QPointF(i, -i));
        }
        if (fewerHeights)
            m.z.resize(vertices * 2 / 3);
        if (textures == 0)
            m.uv.clear();
        else if (textures == 2)
            m.uv.resize(vertices / 2);
        for (int k = 0; k < 2 * vertices; ++k) {
            // A corner past the list now and then, as a damaged mesh holds.
            const int spread = k % 17 == 0 ? vertices + 3 : vertices;
            m.t.append({int(random.bounded(spread)), int(random.bounded(spread)), int(random.bounded(spread))});
        }
        CTipoMeshRec* mesh = tri(m.v, m.z, m.t);
        mesh->uv = m.uv;
        // The mesh and the plain lists start from the same data and are merged separately, one by
        // the method under test and one by the scan.
        mesh->eliminaPuntiDoppiTrimesh();
        unisciScansione(m);
        QCOMPARE(mesh->vertici, m.v);
        QCOMPARE(mesh->ztry, m.z);
        QCOMPARE(mesh->uv, m.uv);
        QCOMPARE(triangles(mesh), m.t);
        // All rounds of a row share one floor, so each mesh is removed before the next is built.
        delete mesh;
    }
}

void TestMeshTriangles::appendWithReuseMatchesTheScan_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("editBetween");
    QTest::newRow("small values") << 11u << false << false;
    QTest::newRow("far values") << 12u << true << false;
    QTest::newRow("points moved between appends") << 13u << false << true;
    QTest::newRow("far values moved between appends") << 14u << true << true;
}

// Appending with reuse finds, through the mesh's index, the vertex the scan
// of the whole list finds, also after the lists were changed in between.
void TestMeshTriangles::appendWithReuseMatchesTheScan()
{
    QFETCH(quint32, seed);
    QFETCH(bool, wide);
    QFETCH(bool, editBetween);
    QRandomGenerator random(seed);
    ListeMesh m;
    auto* mesh = new CTipoMeshRec(m_floor, m_w, kTriMesh);
    for (int k = 0; k < 400; ++k) {
        QPointF p[3], r[3];
        double z[3];
        for (int c = 0; c < 3; ++c) {
            p[c] = QPointF(valoreDa(random, wide), valoreDa(random, wide));
            z[c] = valoreDa(random, false);
            r[c] = QPointF(random.bounded(10), random.bounded(10));
        }
        mesh->addTriangToMesh(mesh, p[0], p[1], p[2], z[0], z[1], z[2], r[0], r[1], r[2], true);
        appendiScansione(m, p, z, r);
        // Every seventh append (k = 3, 10, 17, ...) is followed by a move of one vertex, written
        // straight into the mesh's list and into the plain copy. Later lookups must use the new
        // position, not one remembered from before.
        if (editBetween && k % 7 == 3 && !m.v.isEmpty()) {
            const int i = int(random.bounded(m.v.size()));
            const QPointF moved(valoreDa(random, wide), valoreDa(random, wide));
            mesh->vertici[i] = moved;
            m.v[i] = moved;
            // Some of the moves also change the height (k = 3, 24, 45, ...), so edits of either
            // list alone or of both have to be noticed.
            if (k % 3 == 0) {
                mesh->ztry[i] += 1;
                m.z[i] += 1;
            }
        }
    }
    QCOMPARE(mesh->vertici, m.v);
    QCOMPARE(mesh->ztry, m.z);
    QCOMPARE(triangles(mesh), m.t);
}

void TestMeshTriangles::deleteVertices_data()
{
    QTest::addColumn<QVector<int>>("picked");
    QTest::addColumn<Triangles>("before");
    QTest::addColumn<int>("left");
    QTest::addColumn<Triangles>("after");
    QTest::addColumn<QVector<double>>("heights");
    const Triangles fan{{0, 1, 2}, {0, 2, 3}, {0, 3, 4}};
    // The triangle on vertex 1 goes and the higher indices drop by one: {0, 2, 3} becomes {0, 1,
    // 2}.
    QTest::newRow("vertex 1 of a fan")
        << QVector<int>{1} << fan << 4 << Triangles{{0, 1, 2}, {0, 2, 3}} << QVector<double>{0, 20, 30, 40};
    // A refusal leaves vertices, triangles and heights as they were.
    QTest::newRow("two of five refused")
        << QVector<int>{1, 2} << fan << 5 << fan << QVector<double>{0, 10, 20, 30, 40};
    // Deleting vertex 2 leaves vertex 1 without a triangle: it goes too.
    QTest::newRow("an unused neighbour goes too")
        << QVector<int>{2} << Triangles{{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}} << 4
        << Triangles{{0, 1, 2}, {0, 2, 3}} << QVector<double>{0, 30, 40, 50};
    // Triangles {0, 1, 3}, {0, 2, 3} and {0, 3, 4} go with vertex 3, which leaves 1 and 2 unused.
    // {0, 4, 5} then becomes {0, 1, 2}.
    QTest::newRow("two unused neighbours in a row go")
        << QVector<int>{3} << Triangles{{0, 1, 3}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 6}} << 4
        << Triangles{{0, 1, 2}, {0, 2, 3}} << QVector<double>{0, 40, 50, 60};
}

void TestMeshTriangles::deleteVertices()
{
    QFETCH(QVector<int>, picked);
    QFETCH(Triangles, before);
    QFETCH(int, left);
    QFETCH(Triangles, after);
    QFETCH(QVector<double>, heights);
    // The table gives only triangles, so the vertex count is the highest index plus one.
    int n = 0;
    for (const QVector<int>& t : qAsConst(before))
        for (int c : t)
            n = std::max(n, c + 1);
    QVector<QPointF> vertices;
    QVector<double> z;
    for (int i = 0; i < n; ++i) {
        vertices.append(QPointF(10 * i, (i % 2) * 10));
        // The height is ten times the original index, so the heights left over name the vertices
        // that survived.
        z.append(10 * i);
    }
    CTipoMeshRec* mesh = tri(vertices, z, before);
    for (int i : picked)
        mesh->vertexList.push_back(quint64(i));
    mesh->deleteTriMeshVertex();
    QCOMPARE(mesh->vertici.size(), left);
    QCOMPARE(mesh->ztry, heights);
    QCOMPARE(triangles(mesh), after);
    // The grips follow: one per vertex left.
    int grips = 0;
    for (QGraphicsItem* child : mesh->childItems())
        grips += qgraphicsitem_cast<RectHandle*>(child) ? 1 : 0;
    // The mesh is built without grips, so a refused deletion leaves none.
    QCOMPARE(grips, left == n ? 0 : left);
}

void TestMeshTriangles::deleteCommandSwapsInTheCopy()
{
    // Deleting a picked grip swaps in a copy without its vertex; undo brings
    // the mesh back as it was.
    CTipoMeshRec* mesh = tri({{0, 0}, {10, 0}, {20, 10}, {30, 0}, {40, 10}}, {0, 10, 20, 30, 40},
                             {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}});
    mesh->setSelectableMovable();
    // The grips must exist before one can be looked up by its vertex index below.
    mesh->addHandles();
    // Recorded after the grips were added, so undo is compared with the state just before the
    // command.
    const QByteArray floorBefore = floorRecord(m_floor);
    RectHandle* grip = mesh->getIndexHandle(1);
    QVERIFY(grip);
    // Pushing a command runs its redo() at once, so the deletion has already happened on the next
    // line. The stack owns the command from here on.
    m_w->undoStack->push(new DeleteCommand(QList<QGraphicsItem*>{grip}));
    QVERIFY(!mesh->isVisible());
    CTipoMeshRec* shown = nullptr;
    // The original is hidden, not removed, so the replacement is found as the visible mesh on the
    // floor that is not the original.
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* other = qgraphicsitem_cast<CTipoMeshRec*>(child);
        if (other && other != mesh && other->isVisible())
            shown = other;
    }
    QVERIFY(shown);
    QCOMPARE(shown->vertici.size(), 4);
    QCOMPARE(triangles(shown), (Triangles{{0, 1, 2}, {0, 2, 3}}));
    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), floorBefore);
    QVERIFY(deletedAreHidden(m_floor));
    m_w->undoStack->redo();
    // Redo must show the same copy again, not a new one, so the pointer found before the undo is
    // used once more.
    QVERIFY(!mesh->isVisible() && shown->isVisible());
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file,
// not in a header.
VELTOCAD_TEST_MAIN(TestMeshTriangles)
#include "tst_ctipomeshrec_trimesh.moc"
