// The 3D view's ray picker on meshes made here: boxes crossed in distance
// order with the nearest triangle winning, both faces, boxes without a
// triangle on the ray, shared vertex data read once, both index sizes, the
// section planes' query bit, and buffers with no copy in memory left unread.
// On the view's own scene, whose index gives the boxes, the entity found is
// the one a walk over every entity and triangle finds, after entities are
// moved, removed, detached, moved with their parent node, attached elsewhere,
// taken out of the scene graph and back, or given another query bit. The
// same scene marks itself changed by each of those, and only by them.
#include <QtTest>

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreMath.h>

#include "geometry3d/ogre3dwin.h"
#include "geometry3d/ogreray.h"
#include "geometry3d/scenaindicizzata.h"
#include "mainwindow.h"
#include "testfloor.h"
#include "vista3dprova.h"

namespace {

using Triangoli = std::vector<Ogre::Vector3>;

// Far from the drawing's model, so that only the meshes made here are met.
const Ogre::Vector3 kLontano(50000, 50000, 0);

// How entita() builds a test mesh. The defaults give 16-bit indices, buffers with a copy in memory
// and a box fitted to the triangles, so a test names just what it changes.
struct Opzioni
{
    // Passed as the shadow-buffer flag of both the vertex and the index buffer, so false leaves
    // neither of them readable from memory.
    bool copia = true;
    bool indici32 = false;
    // Bounds beyond the triangles', when not empty.
    Ogre::AxisAlignedBox limiti;
};

// Fills data with the consecutive indices first, first + 1 and so on, one per vertex, so three
// vertices in a row make a triangle and no vertex is reused. The 16-bit branch narrows each value
// and so holds indices up to 65535.
void scriviIndici(Ogre::IndexData* data, size_t first, size_t count, const Opzioni& o)
{
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    const auto type = o.indici32 ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT;
    data->indexBuffer = buffers.createIndexBuffer(type, count, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, o.copia);
    if (o.indici32) {
        std::vector<Ogre::uint32> v(count);
        for (size_t i = 0; i < count; ++i)
            v[i] = Ogre::uint32(first + i);
        data->indexBuffer->writeData(0, count * 4, v.data(), true);
    } else {
        std::vector<Ogre::uint16> v(count);
        for (size_t i = 0; i < count; ++i)
            v[i] = Ogre::uint16(first + i);
        data->indexBuffer->writeData(0, count * 2, v.data(), true);
    }
    data->indexStart = 0;
    data->indexCount = count;
}

// Builds position-only vertex data. The 12 is the size of three floats, and the points are copied
// as raw bytes, so this relies on Ogre::Vector3 being three packed floats. The caller hands the
// result to a mesh or sub-mesh, which then owns and frees it.
Ogre::VertexData* vertici(const Triangoli& t, bool copia)
{
    auto* data = OGRE_NEW Ogre::VertexData();
    data->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        12, t.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, copia);
    buffer->writeData(0, t.size() * 12, t.data(), true);
    data->vertexBufferBinding->setBinding(0, buffer);
    data->vertexStart = 0;
    data->vertexCount = t.size();
    return data;
}

Ogre::AxisAlignedBox limitiDi(const Triangoli& t)
{
    // A new box is null, and the first merge turns it into that one point; an empty list therefore
    // gives back a null box.
    Ogre::AxisAlignedBox box;
    for (const Ogre::Vector3& p : t)
        box.merge(p);
    return box;
}

// A triangle across the ray (+z) at depth z.
Triangoli davanti(float z)
{
    // The origin of x and y lies inside: at y = 0 the triangle spans x from -25 to 25, so a ray
    // along the z axis meets it away from its edges.
    return {{-50, -50, z}, {50, -50, z}, {0, 50, z}};
}

} // namespace

class TestOgreRay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void nearestTriangleWins_data();
    void nearestTriangleWins();
    void bothFacesAreHit();
    void boxWithoutTriangleOnTheRay();
    void sharedVerticesAppearOnce();
    void indexSizes_data();
    void indexSizes();
    void sectionPlanesAreNotPicked();
    void buffersWithoutCopyAreNotRead();
    void nothingOnTheRay();
    void indexFindsWhatAWalkFinds_data();
    void indexFindsWhatAWalkFinds();
    void eachChangeOfTheGraphMarksTheScene_data();
    void eachChangeOfTheGraphMarksTheScene();

private:
    // Makes a mesh and an entity of it, hangs it on a node of its own and records the entity in
    // m_fatte for cleanup(). Without a parent, at is counted from kLontano; with one, it is the
    // position within that parent.
    Ogre::Entity* entita(const Triangoli& t, const Ogre::Vector3& at, const Opzioni& o = {},
                         Ogre::SceneNode* parent = nullptr);
    // Nodes that cleanup() could not reach through an entity: group nodes, and those whose entity
    // was detached, destroyed or moved to another node. The same node may be listed twice, as
    // cleanup() gathers them in a set.
    QList<Ogre::SceneNode*> m_nodi;

    // Borrowed from m_fixture, as m_view is from the window; neither is deleted here.
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    FloorFixture m_fixture{true};
    // Entities that cleanup() destroys together with their meshes. A test that destroys one itself
    // has to take it out first, or it would be destroyed twice.
    QList<Ogre::Entity*> m_fatte;
    // Numbers the mesh names across the whole run. It is not reset by cleanup(), so no name made
    // by entita() comes back.
    int m_n = 0;
};

void TestOgreRay::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
}

// QtTest runs this after each test row, and bothFacesAreHit() also calls it between its two
// meshes. Both lists end up empty, so a second call finds nothing to do.
void TestOgreRay::cleanup()
{
    Ogre::SceneManager* manager = m_view->sceneManager();
    // Each node once, whether it still holds an entity or not.
    QSet<Ogre::SceneNode*> nodes(m_nodi.begin(), m_nodi.end());
    for (Ogre::Entity* e : qAsConst(m_fatte)) {
        // The node and the mesh are read while the entity still exists; the shared pointer keeps
        // the mesh alive until it is removed from its manager below.
        Ogre::SceneNode* node = e->getParentSceneNode();
        const Ogre::MeshPtr mesh = e->getMesh();
        manager->destroyEntity(e);
        // An entity attached straight to the root must not bring the root into the set, since the
        // nodes in it are destroyed.
        if (node && node != manager->getRootSceneNode())
            nodes.insert(node);
        Ogre::MeshManager::getSingleton().remove(mesh);
    }
    m_fatte.clear();
    for (Ogre::SceneNode* node : qAsConst(nodes))
        manager->destroySceneNode(node);
    m_nodi.clear();
}

// The mesh is put together by hand, with no file or loader behind it, so its buffers and its
// bounds must both be in place before load() and before an entity is made from it.
Ogre::Entity* TestOgreRay::entita(const Triangoli& t, const Ogre::Vector3& at, const Opzioni& o,
                                  Ogre::SceneNode* parent)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(
        "provaRaggio" + std::to_string(++m_n), Ogre::RGN_DEFAULT);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->vertexData = vertici(t, o.copia);
    scriviIndici(sub->indexData, 0, t.size(), o);
    // Ogre does not work out the bounds of a mesh made this way. Setting them here also lets a
    // test give a box larger than its triangle, which is how box order and triangle order are told
    // apart.
    mesh->_setBounds(o.limiti.isNull() ? limitiDi(t) : o.limiti);
    mesh->load();
    Ogre::SceneManager* manager = m_view->sceneManager();
    Ogre::Entity* entity = manager->createEntity(mesh);
    Ogre::SceneNode* node = parent ? parent->createChildSceneNode(at)
                                   : manager->getRootSceneNode()->createChildSceneNode(kLontano + at);
    node->attachObject(entity);
    // Brings the new node's world transform up to date at once. Under a given parent this is left
    // out; the grid test updates the index itself after building all its squares.
    if (!parent)
        node->_update(true, false);
    m_fatte << entity;
    return entity;
}

void TestOgreRay::nearestTriangleWins_data()
{
    QTest::addColumn<float>("bigZ");
    QTest::addColumn<float>("smallZ");
    QTest::addColumn<bool>("bigWins");
    // The big box is met first (from 200) in both rows.
    QTest::newRow("small triangle nearer") << 600.0f << 500.0f << false;
    // In the row above, the hit at 600 in the first box must not end the search, because the small
    // box at 500 starts before it. Here the hit at 400 lies before the small box, so the big
    // triangle stays the answer.
    QTest::newRow("big triangle nearer") << 400.0f << 500.0f << true;
}

void TestOgreRay::nearestTriangleWins()
{
    QFETCH(float, bigZ);
    QFETCH(float, smallZ);
    QFETCH(bool, bigWins);
    Opzioni large;
    // The box runs from z = 200 to 1000 whatever the depth of the triangle inside, while the small
    // mesh keeps a flat box at its own depth.
    large.limiti = Ogre::AxisAlignedBox(-100, -100, 200, 100, 100, 1000);
    Ogre::Entity* big = entita(davanti(bigZ), Ogre::Vector3::ZERO, large);
    Ogre::Entity* small = entita(davanti(smallZ), Ogre::Vector3::ZERO);
    OgreRay ray(m_view->sceneManager());
    QVERIFY(ray.valida());
    Ogre::Vector3 hit;
    Ogre::Entity* found = ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit);
    QCOMPARE(found, bigWins ? big : small);
    // Near 50000 neighbouring floats are about 0.004 apart, so the tolerance of 0.01 leaves room
    // for a rounding step or two.
    QVERIFY(hit.distance(kLontano + Ogre::Vector3(0, 0, bigWins ? bigZ : smallZ)) < 0.01f);
}

void TestOgreRay::bothFacesAreHit()
{
    const Triangoli front = davanti(300);
    // Swapping the last two corners reverses the winding, so the same triangle shows the ray its
    // other face.
    const Triangoli back{front[0], front[2], front[1]};
    for (const Triangoli& t : {front, back}) {
        Ogre::Entity* e = entita(t, Ogre::Vector3::ZERO);
        OgreRay ray(m_view->sceneManager());
        Ogre::Vector3 hit;
        QCOMPARE(ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit), e);
        QVERIFY(hit.distance(kLontano + Ogre::Vector3(0, 0, 300)) < 0.01f);
        // The first mesh has to go before the second is made at the same place; with both at depth
        // 300 either entity could be the nearest.
        cleanup();
    }
}

void TestOgreRay::boxWithoutTriangleOnTheRay()
{
    // Its box lies across the ray, its one triangle beside it.
    Opzioni o;
    // The ray runs along x = 0, y = 0 and enters this box at z = 100, but the triangle starts at x
    // = 200. The picker has to go on past the box to the mesh at 800.
    o.limiti = Ogre::AxisAlignedBox(-500, -500, 100, 500, 500, 200);
    entita({{200, 200, 150}, {300, 200, 150}, {250, 300, 150}}, Ogre::Vector3::ZERO, o);
    Ogre::Entity* behind = entita(davanti(800), Ogre::Vector3::ZERO);
    OgreRay ray(m_view->sceneManager());
    Ogre::Vector3 hit;
    QCOMPARE(ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit), behind);
    QVERIFY(hit.distance(kLontano + Ogre::Vector3(0, 0, 800)) < 0.01f);
}

// Checks the arrays from GetMeshInformation() directly, without a ray. Two sub-meshes share four
// vertices and a third has three of its own, so 4 + 3 = 7 vertices are expected, against 11 if the
// shared ones were read once per sub-mesh.
void TestOgreRay::sharedVerticesAppearOnce()
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("provaCondivisi", Ogre::RGN_DEFAULT);
    const Triangoli quad{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    mesh->sharedVertexData = vertici(quad, true);
    for (int k = 0; k < 2; ++k) {
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = true;
        // The second list has four indices on purpose: 0, 2, 3 make a triangle and the trailing 1
        // is left over.
        const std::vector<Ogre::uint16> idx = k == 0 ? std::vector<Ogre::uint16>{0, 1, 2}
                                                     : std::vector<Ogre::uint16>{0, 2, 3, 1};
        sub->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_16BIT, idx.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        sub->indexData->indexBuffer->writeData(0, idx.size() * 2, idx.data(), true);
        sub->indexData->indexCount = idx.size();
    }
    // A sub-mesh of its own data after them, offset past the shared ones.
    Ogre::SubMesh* own = mesh->createSubMesh();
    own->useSharedVertices = false;
    own->vertexData = vertici(davanti(5), true);
    scriviIndici(own->indexData, 0, 3, Opzioni());
    mesh->_setBounds(Ogre::AxisAlignedBox(-50, -50, 0, 50, 50, 10));
    mesh->load();
    // This entity gets no node, as the transform is passed in as arguments. It is not in m_fatte
    // either, so the test destroys it and its mesh at the end.
    Ogre::Entity* e = m_view->sceneManager()->createEntity(mesh);

    std::vector<Ogre::Vector3> v;
    std::vector<std::uint64_t> i;
    const Ogre::Vector3 at(100, 200, 300);
    // A quarter turn about y takes +x to -z and +z to +x, which makes a wrong order of scale, turn
    // and shift visible.
    const Ogre::Quaternion turn(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    OgreRay::GetMeshInformation(e, v, i, at, turn, Ogre::Vector3(2, 2, 2));
    QCOMPARE(v.size(), size_t(7));
    // The last index of the four is no whole triangle.
    QCOMPARE(i, (std::vector<std::uint64_t>{0, 1, 2, 0, 2, 3, 4, 5, 6}));
    // Scale comes first, then turn, then shift: (10, 0, 0) doubles to (20, 0, 0), turns to (0, 0,
    // -20) and lands at (100, 200, 280).
    QVERIFY(v[1].distance(at + turn * Ogre::Vector3(20, 0, 0)) < 1e-3f);
    // Vertex 6 is the third corner of the sub-mesh with its own data, after the four shared ones:
    // (0, 50, 5) doubles to (0, 100, 10) and lands at (110, 300, 300).
    QVERIFY(v[6].distance(at + turn * Ogre::Vector3(0, 100, 10)) < 1e-3f);
    m_view->sceneManager()->destroyEntity(e);
    Ogre::MeshManager::getSingleton().remove(mesh);
}

void TestOgreRay::indexSizes_data()
{
    QTest::addColumn<bool>("wide");
    QTest::newRow("16 bit") << false;
    QTest::newRow("32 bit") << true;
}

// The exact index list shows that the element width is respected: on a little-endian machine the
// 32-bit values 0, 1, 2 read as 16-bit ones would begin 0, 0, 1.
void TestOgreRay::indexSizes()
{
    QFETCH(bool, wide);
    Opzioni o;
    o.indici32 = wide;
    Ogre::Entity* e = entita(davanti(250), Ogre::Vector3(0, 0, 0), o);
    std::vector<Ogre::Vector3> v;
    std::vector<std::uint64_t> i;
    OgreRay::GetMeshInformation(e, v, i, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE);
    QCOMPARE(i, (std::vector<std::uint64_t>{0, 1, 2}));
    OgreRay ray(m_view->sceneManager());
    Ogre::Vector3 hit;
    QCOMPARE(ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit), e);
}

void TestOgreRay::sectionPlanesAreNotPicked()
{
    Ogre::Entity* plane = entita(davanti(100), Ogre::Vector3::ZERO);
    // This replaces the entity's whole query mask instead of adding a bit to it. At depth 100 the
    // plane would otherwise win over the mesh at 700.
    plane->setQueryFlags(Ogre3DWin::kQueryPianoSezione);
    Ogre::Entity* behind = entita(davanti(700), Ogre::Vector3::ZERO);
    OgreRay ray(m_view->sceneManager());
    Ogre::Vector3 hit;
    QCOMPARE(ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit), behind);
}

// Reading a write-only buffer back would stall on the driver or fail.
void TestOgreRay::buffersWithoutCopyAreNotRead()
{
    Opzioni o;
    o.copia = false;
    Ogre::Entity* e = entita(davanti(100), Ogre::Vector3::ZERO, o);
    // Both lists start with an entry, so finding them empty proves that the call clears its
    // outputs even when it reads nothing.
    std::vector<Ogre::Vector3> v{Ogre::Vector3::ZERO};
    std::vector<std::uint64_t> i{7};
    OgreRay::GetMeshInformation(e, v, i, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE);
    QVERIFY(v.empty());
    QVERIFY(i.empty());
    Ogre::Entity* behind = entita(davanti(700), Ogre::Vector3::ZERO);
    OgreRay ray(m_view->sceneManager());
    Ogre::Vector3 hit;
    QCOMPARE(ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit), behind);
}

void TestOgreRay::nothingOnTheRay()
{
    // The triangle covers x from 950 to 1050 around a ray at x = 0, so not even its box is met.
    entita(davanti(100), Ogre::Vector3(1000, 0, 0));
    OgreRay ray(m_view->sceneManager());
    // A recognisable value, to show that a miss leaves the caller's point untouched.
    Ogre::Vector3 hit(1, 2, 3);
    QVERIFY(!ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit));
    QCOMPARE(hit, Ogre::Vector3(1, 2, 3));
    // A picker without a scene manager can be built and asked: it reports itself not valid and
    // finds nothing.
    OgreRay none(nullptr);
    QVERIFY(!none.valida());
    QVERIFY(!none.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit));
}

namespace {

// What indexFindsWhatAWalkFinds() does to the scene once the index holds the grid. Most values act
// on a chosen part of the squares, GenitoreSpostato on their common parent and SullaRadice on a
// single square.
enum class Modifica {
    Nessuna,
    Spostate,
    Distrutte,
    Staccate,
    GenitoreSpostato,
    AttaccateAltrove,
    FuoriDalGrafo,
    RientrateNelGrafo,
    AltraMaschera,
    SullaRadice,
};

// A hit of the reference walk. A negative t means nothing was hit, so the first hit replaces it
// whatever its distance.
struct Colpo
{
    Ogre::Entity* entity = nullptr;
    Ogre::Real t = -1;
};

// Every entity with the pick bit that is in the scene, every triangle.
Colpo camminata(Ogre::SceneManager* manager, const Ogre::Ray& ray)
{
    Colpo best;
    std::vector<Ogre::Vector3> v;
    std::vector<std::uint64_t> i;
    for (const auto& entry : manager->getMovableObjects("Entity")) {
        auto* e = static_cast<Ogre::Entity*>(entry.second);
        // isInScene() turns away entities with no node as well as those whose node was taken out
        // of the graph, so the parent node read next is not null.
        if (!(e->getQueryFlags() & 0x80000000u) || !e->isInScene())
            continue;
        // The derived values are recomputed on demand when a node or its parent has moved, so the
        // walk sees the present state without a frame in between.
        const Ogre::Node* node = e->getParentNode();
        OgreRay::GetMeshInformation(e, v, i, node->_getDerivedPosition(), node->_getDerivedOrientation(),
                                    node->_getDerivedScale());
        for (size_t k = 0; k + 2 < i.size(); k += 3) {
            // The two true arguments accept the front and the back face, as the picker does.
            const auto hit = Ogre::Math::intersects(ray, v[i[k]], v[i[k + 1]], v[i[k + 2]], true, true);
            // With the strict comparison the first of two equal hits stays. The picker may meet
            // them in another order, which is why overlapping squares in the test need different
            // depths.
            if (hit.first && (best.t < 0 || hit.second < best.t))
                best = {e, hit.second};
        }
    }
    return best;
}

// A square across +z, side s, at depth z, as two triangles.
Triangoli quadratoLato(float s, float z)
{
    // The corners on the shared diagonal are written twice, because entita() gives every listed
    // vertex one index of its own.
    return {{0, 0, z}, {s, 0, z}, {s, s, z}, {0, 0, z}, {s, s, z}, {0, s, z}};
}

} // namespace

// QtTest needs the type registered before it can be a data column, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Modifica)

void TestOgreRay::indexFindsWhatAWalkFinds_data()
{
    QTest::addColumn<Modifica>("change");
    QTest::newRow("as built") << Modifica::Nessuna;
    QTest::newRow("moved, no frame since") << Modifica::Spostate;
    QTest::newRow("destroyed while attached") << Modifica::Distrutte;
    QTest::newRow("detached") << Modifica::Staccate;
    QTest::newRow("parent node moved and turned") << Modifica::GenitoreSpostato;
    QTest::newRow("attached to another node") << Modifica::AttaccateAltrove;
    QTest::newRow("nodes out of the scene graph") << Modifica::FuoriDalGrafo;
    QTest::newRow("nodes back in the graph elsewhere") << Modifica::RientrateNelGrafo;
    QTest::newRow("section plane bit") << Modifica::AltraMaschera;
    QTest::newRow("attached to the root node") << Modifica::SullaRadice;
}

// Builds the grid, brings the index up to date, applies one change and then compares picker and
// walk ray by ray. No update of the index is asked for after the change, so the picker has to
// notice it by itself.
void TestOgreRay::indexFindsWhatAWalkFinds()
{
    QFETCH(Modifica, change);
    Ogre::SceneManager* manager = m_view->sceneManager();
    auto* scene = dynamic_cast<ScenaIndicizzata*>(manager);
    QVERIFY(scene);
    // A grid of squares whose boxes overlap their neighbours', at depths
    // that differ, under one group node.
    Ogre::SceneNode* group = manager->getRootSceneNode()->createChildSceneNode(kLontano);
    // No entity hangs on the group node directly, so cleanup() learns of it from here.
    m_nodi << group;
    const int side = 12;
    QList<Ogre::Entity*> grid;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            // Depths run from 200 to 570 in steps of 37; row 1, column 2 gives 13 % 11 = 2 and so
            // 274. Squares 90 wide stand 60 apart, and a step to any neighbour, diagonal ones
            // included, changes the remainder, so overlapping squares never share a depth.
            const float z = float(200 + 37 * ((r * 7 + c * 3) % 11));
            grid << entita(quadratoLato(90, 0), Ogre::Vector3(float(c * 60), float(r * 60), z), {}, group);
        }
    QList<Ogre::Entity*> changed;
    // Takes squares 5, 14, 23 and so on up to 140, 16 of the 144, spread over rows and columns.
    for (int k = 5; k < grid.size(); k += 9)
        changed << grid.at(k);
    // Entities that no grid ray may find after the change.
    QList<Ogre::Entity*> gone;
    // Addresses only, never read.
    QList<const void*> destroyed;
    // One frame's worth of updates first: the index holds the grid.
    scene->aggiornaIndice();
    // Unless the squares are in the index beforehand, the cases below would test a first build and
    // not the handling of a change.
    for (Ogre::Entity* e : qAsConst(grid))
        QVERIFY(scene->indice().contiene(e));

    Ogre::SceneNode* elsewhere = group->createChildSceneNode(Ogre::Vector3(20, 30, -150));
    m_nodi << elsewhere;
    switch (change) {
    case Modifica::Nessuna:
        break;
    case Modifica::Spostate:
        for (Ogre::Entity* e : qAsConst(changed))
            e->getParentSceneNode()->translate(Ogre::Vector3(25, -40, -120));
        break;
    case Modifica::Distrutte:
        for (Ogre::Entity* e : qAsConst(changed)) {
            m_nodi << e->getParentSceneNode();
            const Ogre::MeshPtr mesh = e->getMesh();
            m_fatte.removeOne(e);
            // The conversion to the base class is made while the entity exists, because the index
            // is asked by that base address after the destruction.
            destroyed << static_cast<const Ogre::MovableObject*>(e);
            manager->destroyEntity(e);
            Ogre::MeshManager::getSingleton().remove(mesh);
        }
        break;
    case Modifica::Staccate:
        for (Ogre::Entity* e : qAsConst(changed)) {
            m_nodi << e->getParentSceneNode();
            e->getParentSceneNode()->detachObject(e);
            gone << e;
        }
        break;
    case Modifica::GenitoreSpostato:
        // Moves each square in the world without touching its own node or entity, so the change
        // has to reach the boxes through the parent.
        group->translate(Ogre::Vector3(-70, 40, 10));
        group->yaw(Ogre::Degree(8));
        group->pitch(Ogre::Degree(-5));
        break;
    case Modifica::AttaccateAltrove:
        for (Ogre::Entity* e : qAsConst(changed)) {
            Ogre::SceneNode* old = e->getParentSceneNode();
            m_nodi << old;
            old->detachObject(e);
            // Depths apart from every other square's.
            const float dz = 0.1f + 0.3f * float(changed.indexOf(e));
            // The old local position is now counted from the other node, so the square shifts by
            // (20, 30, -150 + dz). With 16 squares dz goes from 0.1 to 4.6. The new node needs no
            // entry in m_nodi, since the entity leads to it.
            elsewhere->createChildSceneNode(old->getPosition() + Ogre::Vector3(0, 0, dz))->attachObject(e);
        }
        break;
    case Modifica::FuoriDalGrafo:
    case Modifica::RientrateNelGrafo:
        for (Ogre::Entity* e : qAsConst(changed)) {
            Ogre::SceneNode* node = e->getParentSceneNode();
            // The entity stays attached to its node; it is the node that leaves the graph. Such
            // entities are therefore passed over in the isAttached() check at the end.
            group->removeChild(node);
            m_nodi << node;
            if (change == Modifica::RientrateNelGrafo)
                elsewhere->addChild(node);
            else
                gone << e;
        }
        break;
    case Modifica::AltraMaschera:
        for (Ogre::Entity* e : qAsConst(changed))
            e->setQueryFlags(Ogre3DWin::kQueryPianoSezione);
        break;
    case Modifica::SullaRadice:
        // One: with no node of its own it lies at the world's origin.
        m_nodi << changed.first()->getParentSceneNode();
        changed.first()->getParentSceneNode()->detachObject(changed.first());
        manager->getRootSceneNode()->attachObject(changed.first());
        break;
    }
    // True when picker and walk agree: both miss, or both name the same entity with hit points
    // less than 0.01 apart.
    const auto confronta = [&](const Ogre::Ray& ray) {
        const Colpo walk = camminata(manager, ray);
        OgreRay picker(manager);
        Ogre::Vector3 hit;
        Ogre::Entity* found = picker.RaycastFromPoint(ray.getOrigin(), ray.getDirection(), hit);
        if (found != walk.entity)
            return false;
        return !found || hit.distance(ray.getPoint(walk.t)) < 0.01f;
    };
    // The root has no offset, so the square spans 0 to 90 around the world's origin, far from the
    // grid's rays, and needs a ray of its own. x = 45 and y = 50 keep it off the diagonal between
    // the two triangles.
    if (change == Modifica::SullaRadice) {
        const Ogre::Ray ray(Ogre::Vector3(45, 50, -1), Ogre::Vector3::UNIT_Z);
        // Checked first, as otherwise two misses would count as agreement.
        QCOMPARE(camminata(manager, ray).entity, changed.first());
        QVERIFY(confronta(ray));
        // Its square left the grid.
        gone << changed.first();
    }

    // Rays from in front of the grid, straight and slanted, over all of it
    // and past its edges.
    int hits = 0;
    // 29 by 29 rays, 841 in all, 30 apart: each square of the grid is met by several, and the
    // outer ones start beyond its edges.
    for (int y = -2; y <= 2 * side + 2; ++y)
        for (int x = -2; x <= 2 * side + 2; ++x) {
            const Ogre::Vector3 origin = kLontano + Ogre::Vector3(float(x * 30 + 7), float(y * 30 + 11), -400);
            // C++ remainders keep the sign, so x = -2 and -1 slant by -0.32 and -0.24, while from
            // 0 on the slant stays within 0.16. Rays such as x = 2, y = 1 go straight.
            const Ogre::Vector3 slant(float((x % 5) - 2) * 0.08f, float((y % 3) - 1) * 0.05f, 1);
            const Ogre::Ray ray(origin, slant.normalisedCopy());
            QVERIFY2(confronta(ray), qPrintable(QStringLiteral("ray %1, %2").arg(x).arg(y)));
            Ogre::Entity* found = camminata(manager, ray).entity;
            hits += found ? 1 : 0;
            // A miss gives a null pointer, which the list never holds, so it passes.
            QVERIFY(!gone.contains(found));
        }
    // Most rays meet the grid; some miss it.
    QVERIFY(hits > side * side);
    // Hits must number more than 144 and fewer than 841, so that the agreement above covers both
    // outcomes.
    QVERIFY(hits < (2 * side + 5) * (2 * side + 5));
    // Those no node holds are out of the index, the destroyed ones too.
    for (const Ogre::Entity* e : qAsConst(gone))
        if (!e->isAttached())
            QVERIFY(!scene->indice().contiene(e));
    for (const void* e : qAsConst(destroyed))
        QVERIFY(!scene->indice().contiene(static_cast<const Ogre::MovableObject*>(e)));
    // This entity is in the gone list but attached to the root, so the loop over that list skipped
    // it; the index must still hold it.
    if (change == Modifica::SullaRadice)
        QVERIFY(scene->indice().contiene(changed.first()));
}

// One change for each row of the next test; Nessuno and Raggio are the two that must leave the
// scene unmarked.
enum class Cambio { Nessuno, Raggio, Spostato, Girato, Scalato, Attaccato, Staccato, FuoriDalGrafo, Distrutto };
Q_DECLARE_METATYPE(Cambio)

void TestOgreRay::eachChangeOfTheGraphMarksTheScene_data()
{
    QTest::addColumn<Cambio>("change");
    QTest::addColumn<bool>("marked");
    QTest::newRow("nothing") << Cambio::Nessuno << false;
    QTest::newRow("a ray cast, which brings the boxes up to date") << Cambio::Raggio << false;
    QTest::newRow("node moved") << Cambio::Spostato << true;
    QTest::newRow("node turned") << Cambio::Girato << true;
    QTest::newRow("node scaled") << Cambio::Scalato << true;
    QTest::newRow("entity attached") << Cambio::Attaccato << true;
    QTest::newRow("entity detached") << Cambio::Staccato << true;
    QTest::newRow("node out of the graph") << Cambio::FuoriDalGrafo << true;
    QTest::newRow("node destroyed") << Cambio::Distrutto << true;
}

// Clears the mark, makes exactly one change and reads the mark again, without drawing a frame in
// between.
void TestOgreRay::eachChangeOfTheGraphMarksTheScene()
{
    QFETCH(Cambio, change);
    QFETCH(bool, marked);
    Ogre::SceneManager* manager = m_view->sceneManager();
    auto* scene = dynamic_cast<ScenaIndicizzata*>(manager);
    QVERIFY(scene);
    Ogre::Entity* e = entita(davanti(500), Ogre::Vector3::ZERO);
    Ogre::SceneNode* node = e->getParentSceneNode();
    Ogre::Entity* spare = change == Cambio::Attaccato ? entita(davanti(600), Ogre::Vector3(300, 0, 0)) : nullptr;
    // Detached before the mark is cleared, so that attaching it later is the one change measured.
    if (spare)
        spare->detachFromParent();
    // Building the entity has itself marked the scene. Without the reset that follows, the rows
    // expecting a mark would pass whatever the change did.
    QVERIFY(scene->cambiato());
    scene->cambiamentiMostrati();
    QVERIFY(!scene->cambiato());
    switch (change) {
    case Cambio::Nessuno: break;
    case Cambio::Raggio: {
        OgreRay ray(manager);
        Ogre::Vector3 hit;
        // Finding the entity shows that the ray really went through the scene, so an unmarked
        // scene afterwards means something.
        QCOMPARE(ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit), e);
        break;
    }
    case Cambio::Spostato: node->translate(10, 0, 0); break;
    case Cambio::Girato: node->yaw(Ogre::Degree(30)); break;
    case Cambio::Scalato: node->setScale(2, 1, 1); break;
    case Cambio::Attaccato: node->attachObject(spare); break;
    case Cambio::Staccato: node->detachObject(e); break;
    case Cambio::FuoriDalGrafo: manager->getRootSceneNode()->removeChild(node); break;
    case Cambio::Distrutto:
        // The entity is let go first and outlives its node; cleanup() then finds it without a
        // parent and destroys it alone.
        node->detachAllObjects();
        m_nodi.removeAll(node);
        manager->destroySceneNode(node);
        break;
    }
    QCOMPARE(scene->cambiato(), marked);
}

QTEST_MAIN(TestOgreRay)
#include "tst_gl_ogreray.moc"
