// The 3D view's ray picker on meshes made here: boxes crossed in distance
// order with the nearest triangle winning, both faces, boxes without a
// triangle on the ray, shared vertex data read once, both index sizes, the
// section planes' query bit, and buffers with no copy in memory left unread.
#include <QtTest>

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include "geometry3d/ogre3dwin.h"
#include "geometry3d/ogreray.h"
#include "mainwindow.h"
#include "testfloor.h"
#include "vista3dprova.h"

namespace {

using Triangoli = std::vector<Ogre::Vector3>;

// Far from the drawing's model, so that only the meshes made here are met.
const Ogre::Vector3 kLontano(50000, 50000, 0);

struct Opzioni
{
    bool copia = true;
    bool indici32 = false;
    // Bounds beyond the triangles', when not empty.
    Ogre::AxisAlignedBox limiti;
};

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
    Ogre::AxisAlignedBox box;
    for (const Ogre::Vector3& p : t)
        box.merge(p);
    return box;
}

// A triangle across the ray (+z) at depth z.
Triangoli davanti(float z)
{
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

private:
    Ogre::Entity* entita(const Triangoli& t, const Ogre::Vector3& at, const Opzioni& o = {});

    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    FloorFixture m_fixture{true};
    QList<Ogre::Entity*> m_fatte;
    int m_n = 0;
};

void TestOgreRay::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
}

void TestOgreRay::cleanup()
{
    Ogre::SceneManager* manager = m_view->sceneManager();
    for (Ogre::Entity* e : qAsConst(m_fatte)) {
        Ogre::SceneNode* node = e->getParentSceneNode();
        const Ogre::MeshPtr mesh = e->getMesh();
        manager->destroyEntity(e);
        if (node)
            manager->destroySceneNode(node);
        Ogre::MeshManager::getSingleton().remove(mesh);
    }
    m_fatte.clear();
}

Ogre::Entity* TestOgreRay::entita(const Triangoli& t, const Ogre::Vector3& at, const Opzioni& o)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(
        "provaRaggio" + std::to_string(++m_n), Ogre::RGN_DEFAULT);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->vertexData = vertici(t, o.copia);
    scriviIndici(sub->indexData, 0, t.size(), o);
    mesh->_setBounds(o.limiti.isNull() ? limitiDi(t) : o.limiti);
    mesh->load();
    Ogre::SceneManager* manager = m_view->sceneManager();
    Ogre::Entity* entity = manager->createEntity(mesh);
    Ogre::SceneNode* node = manager->getRootSceneNode()->createChildSceneNode(kLontano + at);
    node->attachObject(entity);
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
    QTest::newRow("big triangle nearer") << 400.0f << 500.0f << true;
}

void TestOgreRay::nearestTriangleWins()
{
    QFETCH(float, bigZ);
    QFETCH(float, smallZ);
    QFETCH(bool, bigWins);
    Opzioni large;
    large.limiti = Ogre::AxisAlignedBox(-100, -100, 200, 100, 100, 1000);
    Ogre::Entity* big = entita(davanti(bigZ), Ogre::Vector3::ZERO, large);
    Ogre::Entity* small = entita(davanti(smallZ), Ogre::Vector3::ZERO);
    OgreRay ray(m_view->sceneManager());
    QVERIFY(ray.valida());
    Ogre::Vector3 hit;
    Ogre::Entity* found = ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit);
    QCOMPARE(found, bigWins ? big : small);
    QVERIFY(hit.distance(kLontano + Ogre::Vector3(0, 0, bigWins ? bigZ : smallZ)) < 0.01f);
}

void TestOgreRay::bothFacesAreHit()
{
    const Triangoli front = davanti(300);
    const Triangoli back{front[0], front[2], front[1]};
    for (const Triangoli& t : {front, back}) {
        Ogre::Entity* e = entita(t, Ogre::Vector3::ZERO);
        OgreRay ray(m_view->sceneManager());
        Ogre::Vector3 hit;
        QCOMPARE(ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit), e);
        QVERIFY(hit.distance(kLontano + Ogre::Vector3(0, 0, 300)) < 0.01f);
        cleanup();
    }
}

void TestOgreRay::boxWithoutTriangleOnTheRay()
{
    // Its box lies across the ray, its one triangle beside it.
    Opzioni o;
    o.limiti = Ogre::AxisAlignedBox(-500, -500, 100, 500, 500, 200);
    entita({{200, 200, 150}, {300, 200, 150}, {250, 300, 150}}, Ogre::Vector3::ZERO, o);
    Ogre::Entity* behind = entita(davanti(800), Ogre::Vector3::ZERO);
    OgreRay ray(m_view->sceneManager());
    Ogre::Vector3 hit;
    QCOMPARE(ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit), behind);
    QVERIFY(hit.distance(kLontano + Ogre::Vector3(0, 0, 800)) < 0.01f);
}

void TestOgreRay::sharedVerticesAppearOnce()
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("provaCondivisi", Ogre::RGN_DEFAULT);
    const Triangoli quad{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    mesh->sharedVertexData = vertici(quad, true);
    for (int k = 0; k < 2; ++k) {
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = true;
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
    Ogre::Entity* e = m_view->sceneManager()->createEntity(mesh);

    std::vector<Ogre::Vector3> v;
    std::vector<std::uint64_t> i;
    const Ogre::Vector3 at(100, 200, 300);
    const Ogre::Quaternion turn(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    OgreRay::GetMeshInformation(e, v, i, at, turn, Ogre::Vector3(2, 2, 2));
    QCOMPARE(v.size(), size_t(7));
    // The last index of the four is no whole triangle.
    QCOMPARE(i, (std::vector<std::uint64_t>{0, 1, 2, 0, 2, 3, 4, 5, 6}));
    QVERIFY(v[1].distance(at + turn * Ogre::Vector3(20, 0, 0)) < 1e-3f);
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
    entita(davanti(100), Ogre::Vector3(1000, 0, 0));
    OgreRay ray(m_view->sceneManager());
    Ogre::Vector3 hit(1, 2, 3);
    QVERIFY(!ray.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit));
    QCOMPARE(hit, Ogre::Vector3(1, 2, 3));
    OgreRay none(nullptr);
    QVERIFY(!none.valida());
    QVERIFY(!none.RaycastFromPoint(kLontano, Ogre::Vector3::UNIT_Z, hit));
}

QTEST_MAIN(TestOgreRay)
#include "tst_gl_ogreray.moc"
