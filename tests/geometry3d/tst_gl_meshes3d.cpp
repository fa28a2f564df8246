// Mesh elements in the 3D view under X: one submesh a side from 32-byte
// vertices and 32-bit indices, faceted or smooth, with their texture
// coordinates, names and counters, the photoreal buckets filled alongside,
// and a back face lit by its own side.
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreLight.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "scene/scene.h"
#include "elements/ctipomeshrec.h"
#include "geometry3d/ogre3dwin.h"
#include "geometry3d/ospbuckets.h"
#include "geometry3d/triangoli3d.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "modello3daudit.h"
#include "testfloor.h"
#include "testmesh.h"
#include "vista3dprova.h"

namespace {

// A submesh copied into plain memory, so it stays valid after the mesh is removed. The entries of
// pos, nor and uv with the same index belong to one vertex, and idx holds three entries a
// triangle.
struct Letto
{
    std::vector<Ogre::Vector3> pos, nor;
    std::vector<Ogre::Vector2> uv;
    std::vector<Ogre::uint32> idx;
    std::string material;
};

// Reads buffer 0 as eight floats a vertex: position, normal, texture coordinates. Vertex 2 thus
// starts at float 16, with its normal at 19 and its coordinates at 22. It relies on the submesh
// having vertices of its own, on 32-bit indices and on both ranges starting at the beginning of
// their buffers; the first two are checked in oneSubmeshASide().
Letto leggi(const Ogre::SubMesh* sub)
{
    Letto out;
    const Ogre::VertexData* data = sub->vertexData;
    const Ogre::HardwareVertexBufferSharedPtr vb = data->vertexBufferBinding->getBuffer(0);
    std::vector<float> raw(data->vertexCount * 8);
    // Offset and length are in bytes, hence the factor for the size of a float.
    vb->readData(0, raw.size() * sizeof(float), raw.data());
    for (size_t i = 0; i < data->vertexCount; ++i) {
        const float* v = &raw[i * 8];
        out.pos.emplace_back(v[0], v[1], v[2]);
        out.nor.emplace_back(v[3], v[4], v[5]);
        out.uv.emplace_back(v[6], v[7]);
    }
    const Ogre::HardwareIndexBufferSharedPtr ib = sub->indexData->indexBuffer;
    out.idx.resize(sub->indexData->indexCount);
    ib->readData(0, out.idx.size() * sizeof(Ogre::uint32), out.idx.data());
    out.material = sub->getMaterialName();
    return out;
}

bool vicino(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return a.distance(b) < Ogre::Real(1e-3);
}

// Tighter than for positions, since stored coordinates run from 0 to 1 while positions run to
// hundreds of units.
bool vicino(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return a.distance(b) < Ogre::Real(1e-4);
}

QByteArray testo(const Ogre::Vector3& v)
{
    return QByteArray::number(v.x) + ", " + QByteArray::number(v.y) + ", " + QByteArray::number(v.z);
}

// Mean grey level from 0, black, to 255, white. In a window of 1000 x 500 it averages the 200 x
// 100 pixels starting at (400, 200), which leaves the background at the borders out.
double luminosita(const QImage& grab)
{
    // The middle fifth of the window, where the test's surface is.
    const QRect middle(grab.width() * 2 / 5, grab.height() * 2 / 5, grab.width() / 5, grab.height() / 5);
    double sum = 0;
    // The bounds are inclusive because QRect::bottom() and right() name the last row and column
    // inside the rectangle.
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            sum += qGray(grab.pixel(x, y));
    return sum / (middle.width() * middle.height());
}

} // namespace

class TestMeshes3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneSubmeshASide_data();
    void oneSubmeshASide();
    void facetedOrSmooth_data();
    void facetedOrSmooth();
    void smoothPositionsOverTheLevel();
    void storedCoordinatesArriveMirrored_data();
    void storedCoordinatesArriveMirrored();
    void computedCoordinatesFollowTheMapping_data();
    void computedCoordinatesFollowTheMapping();
    void irregularGridGivesTheMessageOnly_data();
    void irregularGridGivesTheMessageOnly();
    void rebuildLeavesThePlanAlone_data();
    void rebuildLeavesThePlanAlone();
    void hiddenFloorGivesNothing();
    void namesCountEachKind();
    void bucketsGetTheTriangles_data();
    void bucketsGetTheTriangles();
    void backOfAnUprightMeshIsLitLikeItsFront();

private:
    // Adds a test mesh to the current floor and notes it for cleanup(); the 3D body is built by
    // the caller.
    CTipoMeshRec* maglia(short kind, bool smooth);
    CTipoMateriale* materialeConTexture();
    void ombre(bool on);

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // The meshes whose bodies cleanup() takes out of the view. The list only refers to them; this
    // class does not delete them.
    QList<CTipoMeshRec*> m_meshes;
    QList<CTipoMateriale*> m_materiali;
    bool m_ombre = true;
};

void TestMeshes3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
    m_ombre = m_w->gPOG.proiettaOmbre3D;
}

void TestMeshes3D::init()
{
    // A new floor for each row. Its level of 300 is part of the heights the tests expect, and it
    // must be visible in 3D, or addTrimesh() and addGridmesh() give nothing.
    m_floor = m_fixture.begin();
    m_floor->setQuotaLuc(300);
    m_floor->setLcVis3D(true);
    // Bodies built earlier fill the buckets too, so they are emptied for the tests that count what
    // is in them.
    m_view->ospBuckets().clear();
}

void TestMeshes3D::cleanup()
{
    // The order matters. The bodies go while their elements are still at hand, then the fixture
    // ends, and the materials are deleted last because the elements refer to them.
    for (CTipoMeshRec* mesh : qAsConst(m_meshes))
        m_view->removeEntity(mesh);
    m_meshes.clear();
    m_fixture.end();
    for (CTipoMateriale* material : qAsConst(m_materiali)) {
        m_w->materiale.removeAll(material);
        delete material;
    }
    m_materiali.clear();
    // After the materials have left the list, since this rebuilds the engine materials from it.
    ombre(m_ombre);
    m_view->ospBuckets().clear();
}

// Three settings that belong together: the option itself, the materials, whose culling is fixed
// when they are built, and the two-sided lighting, which is on just when the surfaces are not
// one-sided. Call it before building a mesh, as the number of submeshes depends on the option.
void TestMeshes3D::ombre(bool on)
{
    m_w->gPOG.proiettaOmbre3D = on;
    m_view->createList3DMaterial();
    m_view->enableTwoSided(!on);
}

CTipoMeshRec* TestMeshes3D::maglia(short kind, bool smooth)
{
    CTipoMeshRec* mesh = addTestMesh(m_floor, m_w, kind);
    mesh->setMyDocument(m_w);
    mesh->smussaSuperficie = smooth;
    m_meshes << mesh;
    return mesh;
}

CTipoMateriale* TestMeshes3D::materialeConTexture()
{
    // The size 200 x 100 and the offset (10, 20) all differ, so computed coordinates that mixed up
    // the two axes would not pass. The picture's content plays no part in these tests.
    auto* material = new CTipoMateriale(m_w);
    material->nomeMateriale = QStringLiteral("cotto");
    material->coloreMatRGB = QColor(180, 90, 60);
    material->textureDiffuse = new CtipoTexture(material->m_serieDocMat, material);
    material->textureDiffuse->hBitDiffuse = new QImage(4, 4, QImage::Format_RGB32);
    material->textureDiffuse->hBitDiffuse->fill(Qt::red);
    material->textureDiffuse->larghezza = 200;
    material->textureDiffuse->altezza = 100;
    material->textureDiffuse->offsetX = 10;
    material->textureDiffuse->offsetY = 20;
    material->textureAttiva = true;
    m_w->materiale.append(material);
    m_materiali << material;
    // Built at once for this one material, so a mesh made next finds it in the engine without a
    // rebuild of the whole list.
    m_view->addMaterial3D(material);
    return material;
}

void TestMeshes3D::oneSubmeshASide_data()
{
    QTest::addColumn<bool>("shadows");
    QTest::addColumn<bool>("smooth");
    QTest::newRow("cast shadows, smooth") << true << true;
    QTest::newRow("cast shadows, faceted") << true << false;
    QTest::newRow("no cast shadows, smooth") << false << true;
    QTest::newRow("no cast shadows, faceted") << false << false;
}

void TestMeshes3D::oneSubmeshASide()
{
    QFETCH(bool, shadows);
    QFETCH(bool, smooth);
    ombre(shadows);
    CTipoMeshRec* mesh = maglia(kTriMesh, smooth);
    Ogre::Entity* entity = m_view->addTrimesh(mesh);
    QVERIFY(entity);
    QCOMPARE(static_cast<Ogre::MovableObject*>(entity), mesh->get3DOgreModel());
    const Ogre::MeshPtr shape = entity->getMesh();
    // With cast shadows the materials are one-sided and the back needs triangles of its own;
    // without them one submesh is drawn from both sides.
    QCOMPARE(int(shape->getNumSubMeshes()), shadows ? 2 : 1);
    QCOMPARE(shape->isEdgeListBuilt(), shadows);
    for (const Ogre::SubMesh* sub : shape->getSubMeshes()) {
        QVERIFY(!sub->useSharedVertices);
        const Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
        QCOMPARE(int(decl->getVertexSize(0)), 32);
        // Three floats of position, three of normal and two of coordinates: offsets 0, 12 and 24,
        // in all 32 bytes. leggi() depends on this layout.
        QCOMPARE(int(decl->findElementBySemantic(Ogre::VES_POSITION)->getOffset()), 0);
        QCOMPARE(int(decl->findElementBySemantic(Ogre::VES_NORMAL)->getOffset()), 12);
        QCOMPARE(int(decl->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES)->getOffset()), 24);
        QCOMPARE(sub->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);
        // Picking and the centroid read the positions back from memory.
        QVERIFY(sub->vertexData->vertexBufferBinding->getBuffer(0)->hasShadowBuffer());
        // The mesh has been given no material, so it falls back to the grey one.
        QCOMPARE(sub->getMaterialName(), std::string("neutral"));
    }
    if (!shadows)
        return;
    const Letto front = leggi(shape->getSubMesh(0));
    const Letto back = leggi(shape->getSubMesh(1));
    QCOMPARE(back.idx.size(), front.idx.size());
    QCOMPARE(back.pos.size(), front.pos.size());
    // The back has the same triangles with the last two corners swapped: (0, 1, 2) becomes (0, 2,
    // 1). That turns the winding round, so culling keeps the side it drops on the front.
    for (size_t k = 0; k < front.idx.size(); k += 3) {
        QCOMPARE(back.idx[k], front.idx[k]);
        QCOMPARE(back.idx[k + 1], front.idx[k + 2]);
        QCOMPARE(back.idx[k + 2], front.idx[k + 1]);
    }
    for (size_t i = 0; i < front.pos.size(); ++i) {
        QVERIFY(vicino(back.pos[i], front.pos[i]));
        // The normals are reversed along with the winding; otherwise the back would be shaded as
        // if the light came from the front's side.
        QVERIFY2(vicino(back.nor[i], -front.nor[i]), testo(back.nor[i]).constData());
        // The back takes the front's coordinates, computed or stored.
        QVERIFY(vicino(back.uv[i], front.uv[i]));
    }
}

void TestMeshes3D::facetedOrSmooth_data()
{
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<int>("vertices");
    // The test mesh: five vertices, four triangles round the middle one.
    QTest::newRow("smooth shares its vertices") << true << 5;
    QTest::newRow("faceted has three a triangle") << false << 12;
}

void TestMeshes3D::facetedOrSmooth()
{
    QFETCH(bool, smooth);
    QFETCH(int, vertices);
    ombre(false);
    CTipoMeshRec* mesh = maglia(kTriMesh, smooth);
    Ogre::Entity* entity = m_view->addTrimesh(mesh);
    QVERIFY(entity);
    const Letto got = leggi(entity->getMesh()->getSubMesh(0));
    QCOMPARE(int(got.pos.size()), vertices);
    // Four triangles have 12 indices in both cases; what differs is whether they share vertices.
    QCOMPARE(int(got.idx.size()), 12);
    // Unit normals on the side the triangles' winding shows; the test mesh
    // turns clockwise on the plan, so that side is the one below.
    for (size_t k = 0; k < got.idx.size(); k += 3) {
        // The cross product of two edges gives the side from which the corners turn
        // counter-clockwise. With edges (1, 0, 0) and (0, 0, 1) it is (0, -1, 0), so it points
        // down.
        const Ogre::Vector3& a = got.pos[got.idx[k]];
        const Ogre::Vector3 n = (got.pos[got.idx[k + 1]] - a).crossProduct(got.pos[got.idx[k + 2]] - a);
        QVERIFY2(n.y < 0, testo(n).constData());
        // Only the same side is asked for, not the same direction: on a smooth mesh a vertex
        // normal is shared by triangles that lean different ways.
        for (int c = 0; c < 3; ++c)
            QVERIFY2(n.dotProduct(got.nor[got.idx[k + size_t(c)]]) > 0,
                     testo(got.nor[got.idx[k + size_t(c)]]).constData());
    }
    for (const Ogre::Vector3& n : got.nor)
        QVERIFY(std::abs(n.length() - 1) < 1e-4f);
    if (!smooth) {
        // Flat shading: the three corners of a triangle share its normal.
        for (size_t k = 0; k < got.idx.size(); k += 3)
            QVERIFY(vicino(got.nor[got.idx[k]], got.nor[got.idx[k + 1]])
                    && vicino(got.nor[got.idx[k]], got.nor[got.idx[k + 2]]));
    }
}

void TestMeshes3D::smoothPositionsOverTheLevel()
{
    ombre(false);
    CTipoMeshRec* mesh = maglia(kTriMesh, true);
    Ogre::Entity* entity = m_view->addTrimesh(mesh);
    QVERIFY(entity);
    // The node carries the element's place on the plan and no height; the height is in the
    // vertices, as the next checks show.
    QVERIFY(vicino(entity->getParentSceneNode()->getPosition(), Ogre::Vector3(30, 0, 40)));
    const Letto got = leggi(entity->getMesh()->getSubMesh(0));
    // Plan points of the element, at height + mesh level 20 + floor level 300.
    for (int i = 0; i < mesh->vertici.size(); ++i) {
        const Ogre::Vector3 want{Ogre::Real(mesh->vertici.at(i).x()), Ogre::Real(mesh->ztry.at(i) + 320),
                                 Ogre::Real(mesh->vertici.at(i).y())};
        QVERIFY2(vicino(got.pos[size_t(i)], want), testo(got.pos[size_t(i)]).constData());
    }
    // The height runs from 320 to 360: the rim lies at 0 and the middle at 40 above the two
    // levels. The box is in the node's own coordinates, without the place (30, 40).
    const Ogre::AxisAlignedBox box = entity->getMesh()->getBounds();
    QVERIFY2(vicino(box.getMinimum(), Ogre::Vector3(0, 320, 0)), testo(box.getMinimum()).constData());
    QVERIFY2(vicino(box.getMaximum(), Ogre::Vector3(100, 360, 80)), testo(box.getMaximum()).constData());
}

void TestMeshes3D::storedCoordinatesArriveMirrored_data()
{
    QTest::addColumn<bool>("validMaterial");
    QTest::newRow("with a textured material") << true;
    QTest::newRow("without one they are not used") << false;
}

void TestMeshes3D::storedCoordinatesArriveMirrored()
{
    QFETCH(bool, validMaterial);
    ombre(false);
    CTipoMeshRec* mesh = maglia(kTriMesh, true);
    // One pair for each of the five vertices, in the order of the vertices.
    mesh->uv = {{0, 0}, {1, 0.25}, {1, 1}, {0, 0.75}, {0.5, 0.5}};
    if (validMaterial)
        mesh->setMateriale(materialeConTexture());
    Ogre::Entity* entity = m_view->addTrimesh(mesh);
    QVERIFY(entity);
    const Letto got = leggi(entity->getMesh()->getSubMesh(0));
    QCOMPARE(got.material, Ogre3DWin::nomeMateriale3D(validMaterial ? mesh->materiale() : nullptr));
    // Picture rows count from the top, so the second coordinate is turned round: the stored (1,
    // 0.25) must arrive as (1, 0.75).
    for (int i = 0; i < mesh->vertici.size(); ++i) {
        const QPointF p = mesh->vertici.at(i);
        const QPointF t = mesh->uv.at(i);
        // Unused, they give way to mapping kind 0 on the element's own points.
        const Ogre::Vector2 want = validMaterial ? Ogre::Vector2(Ogre::Real(t.x()), Ogre::Real(1 - t.y()))
                                                 : Ogre::Vector2(Ogre::Real(p.x()), Ogre::Real(p.y()));
        QVERIFY2(
            vicino(got.uv[size_t(i)], want),
            qPrintable(QStringLiteral("%1: %2 %3").arg(i).arg(got.uv[size_t(i)].x).arg(got.uv[size_t(i)].y)));
    }
}

void TestMeshes3D::computedCoordinatesFollowTheMapping_data()
{
    QTest::addColumn<int>("mapping");
    QTest::newRow("Lungo Z") << 0;
    QTest::newRow("Lungo X") << 1;
    QTest::newRow("Lungo Y") << 2;
    // A kind outside 0 to 2 is not refused but treated as 0.
    QTest::newRow("any other: Lungo Z") << 7;
}

void TestMeshes3D::computedCoordinatesFollowTheMapping()
{
    QFETCH(int, mapping);
    ombre(true);
    CTipoMeshRec* element = maglia(kTriMesh, true);
    // Filled by hand with the element's points and triangles, because the mapping kind is set on
    // the buffer. The points are relative to the element and the heights leave out the mesh and
    // floor levels.
    Triangoli3D buffer(materialeConTexture());
    buffer.setMappatura(mapping);
    for (int i = 0; i < element->vertici.size(); ++i)
        buffer.aggiungiVertice(element->vertici.at(i), element->ztry.at(i));
    for (const TipoTryMesh* t : qAsConst(element->triMesh))
        buffer.aggiungiIndici(t->pointIndices[0], t->pointIndices[1], t->pointIndices[2]);
    const Triangoli3D& part = buffer;
    // The mapping is part of the name, so no two rows ask the manager for the same mesh.
    Ogre::MeshPtr shape = Ogre::MeshManager::getSingleton().createManual(
        "tst_mapping" + std::to_string(mapping) + ".mesh", Ogre::RGN_DEFAULT);
    // The flag chooses the side, true for the front. Each call adds one submesh, so this order
    // makes the front number 0 and the back number 1.
    m_view->createSimpleTriMesh(part, shape, true, element);
    m_view->createSimpleTriMesh(part, shape, false, element);
    QCOMPARE(int(shape->getNumSubMeshes()), 2);
    // Computed coordinates stay out of the buffer.
    QVERIFY(part.uv().isEmpty());
    const Letto front = leggi(shape->getSubMesh(0));
    const Letto back = leggi(shape->getSubMesh(1));
    // Allowed before the checks, since leggi() has already copied what they compare.
    Ogre::MeshManager::getSingleton().remove(shape);
    for (int i = 0; i < part.punti().size(); ++i) {
        const double x = part.punti().at(i).x(), y = part.punti().at(i).y(), h = part.quote().at(i);
        // Kind 0 takes plan x and y, kind 1 x and the height, kind 2 y and the height. The middle
        // vertex at (50, 40), height 40, gives (50 - 10) / 200 = 0.2 and (40 + 20) / 100 = 0.6 for
        // kinds 0 and 1; for kind 2 the first value is (40 - 10) / 200 = 0.15. The first offset is
        // subtracted, the second added.
        const double first = mapping == 2 ? y : x;
        const double second = mapping == 1 || mapping == 2 ? h : y;
        const Ogre::Vector2 want{Ogre::Real((first - 10) / 200), Ogre::Real((second + 20) / 100)};
        QVERIFY2(
            vicino(front.uv[size_t(i)], want),
            qPrintable(
                QStringLiteral("%1: %2 %3").arg(i).arg(front.uv[size_t(i)].x).arg(front.uv[size_t(i)].y)));
        QVERIFY(vicino(back.uv[size_t(i)], want));
    }
}

void TestMeshes3D::irregularGridGivesTheMessageOnly_data()
{
    QTest::addColumn<bool>("shortRow");
    QTest::newRow("one row") << false;
    // Its cells would read past the row's end.
    QTest::newRow("a row shorter than the first") << true;
}

void TestMeshes3D::irregularGridGivesTheMessageOnly()
{
    QFETCH(bool, shortRow);
    ombre(true);
    CTipoMeshRec* mesh = maglia(kGridMesh, true);
    if (shortRow) {
        // Point and height are removed together, so the row stays consistent in itself and is just
        // shorter than the first.
        mesh->m_rigaGrid[1]->poly.removeLast();
        mesh->m_rigaGrid[1]->zgrid.removeLast();
    } else {
        // One row is left, which has no neighbour to form cells with.
        while (mesh->m_rigaGrid.size() > 1)
            delete mesh->m_rigaGrid.takeLast();
    }
    // Counted after the rows were cut down, so the check at the end compares with the irregular
    // grid itself and would notice rows being added or dropped by the build.
    const int rows = mesh->m_rigaGrid.size();
    const int grids = m_view->gridmeshCount();
    m_view->ospBuckets().clear();
    // Has to exist before the build, which shows its message in a modal box and would otherwise
    // wait for a click.
    ModalAnswer answer(QMessageBox::Ok);
    Ogre::Entity* entity = m_view->addGridmesh(mesh);
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("Errore: mesh irregolare"));
    // The failure still gives an entity: its mesh has no submeshes, and the grid counter moves on
    // as for a good one. Code that takes a non-null result for a filled mesh would be wrong here.
    QVERIFY(entity);
    QCOMPARE(int(entity->getMesh()->getNumSubMeshes()), 0);
    QCOMPARE(m_view->gridmeshCount(), grids + 1);
    QVERIFY(m_view->ospBuckets().hashMat.isEmpty() && m_view->ospBuckets().hashMeshSmoothMat.isEmpty()
            && m_view->ospBuckets().hashMeshFlatMat.isEmpty());
    // The element keeps its own rows.
    QCOMPARE(mesh->m_rigaGrid.size(), rows);
    QVERIFY(mesh->triMesh.isEmpty());
}

void TestMeshes3D::rebuildLeavesThePlanAlone_data()
{
    // The column holds a short, the type QFETCH asks for later; Qt Test wants the two to match
    // exactly, hence the casts in the rows.
    QTest::addColumn<short>("kind");
    QTest::addColumn<bool>("smooth");
    QTest::newRow("grid, faceted") << short(kGridMesh) << false;
    QTest::newRow("grid, smooth") << short(kGridMesh) << true;
    QTest::newRow("triangles, faceted") << short(kTriMesh) << false;
    QTest::newRow("triangles, smooth") << short(kTriMesh) << true;
}

void TestMeshes3D::rebuildLeavesThePlanAlone()
{
    QFETCH(short, kind);
    QFETCH(bool, smooth);
    ombre(false);
    CTipoMeshRec* mesh = maglia(kind, smooth);
    mesh->setMateriale(materialeConTexture());
    QCOMPARE(ricostruzioneNelPiano(m_w), QString());
    Ogre::MovableObject* body = mesh->get3DOgreModel();
    QVERIFY(body);
    // One submesh, since cast shadows are off.
    QCOMPARE(int(sottomesh3D(body)), 1);
}

void TestMeshes3D::hiddenFloorGivesNothing()
{
    CTipoMeshRec* tri = maglia(kTriMesh, true);
    CTipoMeshRec* grid = maglia(kGridMesh, true);
    // Hidden after the meshes were made, so what counts is the floor's state when the body is
    // built.
    m_floor->setLcVis3D(false);
    const int tris = m_view->trimeshCount(), grids = m_view->gridmeshCount();
    // A hidden floor gives a null pointer and leaves the counters alone, unlike an irregular grid.
    QVERIFY(!m_view->addTrimesh(tri));
    QVERIFY(!m_view->addGridmesh(grid));
    QCOMPARE(m_view->trimeshCount(), tris);
    QCOMPARE(m_view->gridmeshCount(), grids);
    QVERIFY(m_view->ospBuckets().hashMat.isEmpty() && m_view->ospBuckets().hashMeshSmoothMat.isEmpty());
}

void TestMeshes3D::namesCountEachKind()
{
    ombre(false);
    // The view outlives the single tests and its counters with it, so names are expected relative
    // to these values. Starting from 7 trimeshes, the two built here are "trimesh8.mesh" and
    // "trimesh9.mesh"; the grid built between them does not use up a number.
    const int tris = m_view->trimeshCount(), grids = m_view->gridmeshCount();
    Ogre::Entity* a = m_view->addTrimesh(maglia(kTriMesh, true));
    Ogre::Entity* b = m_view->addGridmesh(maglia(kGridMesh, true));
    Ogre::Entity* c = m_view->addTrimesh(maglia(kTriMesh, false));
    QVERIFY(a && b && c);
    QCOMPARE(a->getMesh()->getName(), "trimesh" + std::to_string(tris + 1) + ".mesh");
    QCOMPARE(b->getMesh()->getName(), "gridmesh" + std::to_string(grids + 1) + ".mesh");
    QCOMPARE(c->getMesh()->getName(), "trimesh" + std::to_string(tris + 2) + ".mesh");
    // A grid of 3 rows of 4 points: two triangles a cell.
    QCOMPARE(int(b->getMesh()->getSubMesh(0)->indexData->indexCount), 3 * 2 * 6);
    // any_cast asks for the exact type stored, so readers must ask for the base class pointer, not
    // the mesh type. The first mesh noted by maglia() is the one behind a.
    QCOMPARE(Ogre::any_cast<CTipiElementi*>(a->getUserObjectBindings().getUserAny()),
             static_cast<CTipiElementi*>(m_meshes.at(0)));
}

void TestMeshes3D::bucketsGetTheTriangles_data()
{
    QTest::addColumn<bool>("smooth");
    QTest::newRow("smooth: one mesh") << true;
    QTest::newRow("faceted: triangles") << false;
}

void TestMeshes3D::bucketsGetTheTriangles()
{
    QFETCH(bool, smooth);
    // With cast shadows the engine mesh has two sides, yet the counts below are those of one: the
    // buckets get the triangles once.
    ombre(true);
    CTipoMeshRec* mesh = maglia(kTriMesh, smooth);
    QVERIFY(m_view->addTrimesh(mesh));
    // Scene coordinates: the element's place (30, 40), level 300 + 20.
    if (smooth) {
        QVERIFY(m_view->ospBuckets().hashMat.isEmpty());
        QCOMPARE(m_view->ospBuckets().hashMeshSmoothMat.size(), 1);
        // The buckets are sorted by material; a mesh without one is filed under the null key.
        const QVector<ospmesh> list = m_view->ospBuckets().hashMeshSmoothMat.value(nullptr);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().positions.size(), 5);
        QCOMPARE(list.first().indices.size(), 12);
        // No valid material: no coordinates.
        QVERIFY(list.first().texCoords.isEmpty());
        // The middle vertex: place 30 + 50 and 40 + 40 on the plan, height 300 + 20 + 40.
        QCOMPARE(list.first().positions.at(4), QVector3D(80, 360, 80));
    } else {
        QVERIFY(m_view->ospBuckets().hashMeshSmoothMat.isEmpty());
        const QVector<osptri> list = m_view->ospBuckets().hashMat.value(nullptr);
        QCOMPARE(list.size(), 4);
        // The middle vertex is looked for in any corner of any triangle, so the test does not
        // depend on their order.
        bool middle = false;
        for (const osptri& t : list)
            for (const QVector3D& p : t.position)
                middle |= qFuzzyCompare(p, QVector3D(80, 360, 80));
        QVERIFY(middle);
    }
    QVERIFY(m_view->ospBuckets().hashMeshFlatMat.isEmpty());
}

void TestMeshes3D::backOfAnUprightMeshIsLitLikeItsFront()
{
    ombre(false);
    // An upright square far from the others: plan x 5000-5200 along y 5000,
    // heights 0 to 200 above the floor's level.
    auto* mesh = new CTipoMeshRec(m_floor, m_w, kTriMesh);
    mesh->setMyDocument(m_w);
    // The upper corners stand 0.001 off the lower ones, so the outline on the plan has a small
    // area instead of collapsing to a line, while the square is upright for the lighting.
    mesh->vertici = {{0, 0}, {200, 0}, {200, 0.001}, {0, 0.001}};
    mesh->ztry = {0, 0, 200, 200};
    addTriangles(mesh, {{0, 1, 2}, {2, 3, 0}});
    mesh->setPos(5000, 5000);
    mesh->createSelectionPolygon();
    m_meshes << mesh;
    Ogre::Entity* entity = m_view->addTrimesh(mesh);
    QVERIFY(entity);
    QCOMPARE(int(entity->getMesh()->getNumSubMeshes()), 1);

    Ogre::SceneManager* scene = m_view->sceneManager();
    const Ogre::ColourValue ambient = scene->getAmbientLight();
    // With the ambient light black and the other lights off, the lamp is the only source, and a
    // side turned away from it can be expected to be dark.
    scene->setAmbientLight(Ogre::ColourValue::Black);
    std::vector<Ogre::Light*> dimmed;
    for (const auto& entry : scene->getMovableObjects("Light")) {
        auto* light = static_cast<Ogre::Light*>(entry.second);
        // Only lights that were on are noted, so those already hidden stay hidden when the noted
        // ones are switched on again.
        if (light->getVisible()) {
            light->setVisible(false);
            dimmed.push_back(light);
        }
    }
    auto* lamp = new CTipoLuceRec(kDirectionLight, m_floor);
    lamp->setMyDocument(m_w);
    lamp->setLightColor(Qt::white);
    lamp->setIntensity(1);
    m_view->addLight(lamp);

    // The middle of the square: 5000 + 100 along x, and 100 up from the floor's level of 300.
    const Ogre::Vector3 centre(5100, 400, 5000);
    // Takes one picture and returns its brightness. Each argument is 1 for the side of positive z
    // and -1 for the other, so equal signs show the lit side and opposite signs the side away from
    // the lamp.
    const auto shot = [&](double side, double lightSide) {
        // The camera on one side, the light shining from one side.
        lamp->setAngoloOrizzontale(lightSide > 0 ? 270 : 90);
        lamp->setAngoloVerticale(0);
        m_view->updateLight(lamp);
        // 400 units straight out from the centre, so both sides are seen at the same distance and
        // angle and their brightness can be compared.
        m_view->cameraNode()->setPosition(centre + Ogre::Vector3(0, 0, Ogre::Real(400 * side)));
        m_view->cameraNode()->lookAt(centre, Ogre::Node::TS_WORLD);
        // Drawn before the grab, which reads the window from the screen and would otherwise find
        // the previous view.
        m_view->renderNow();
        QWindow* window = m_w->mainOgre3D();
        return luminosita(window->screen()->grabWindow(window->winId()).toImage());
    };
    const double front = shot(1, 1);
    const double back = shot(-1, -1);
    // Lit from the other side, each side is dark, as a one-sided surface
    // would be there.
    const double backFromFront = shot(-1, 1);
    const double frontFromBack = shot(1, -1);

    // Lamp, lights, ambient and camera are put back before the checks, because a failing one
    // returns at once and would leave the later tests a dark scene.
    m_view->removeLight(lamp);
    // Cleared after the removal, so the lamp element keeps no pointer to an engine light that is
    // gone.
    lamp->setLightOgre3d(nullptr);
    for (Ogre::Light* light : dimmed)
        light->setVisible(true);
    scene->setAmbientLight(ambient);
    m_view->setCameraUpdate(m_w->mycamera);

    // Comes first because the comparisons after it are relative: in an all-black picture front and
    // back would both be 0 and count as equal.
    QVERIFY2(front > 60, qPrintable(QString::number(front)));
    // At a front of 150 the back may lie between 135 and 165, while the two views against the
    // light must stay below 15.
    QVERIFY2(std::abs(back - front) <= 0.1 * front,
             qPrintable(QStringLiteral("front %1, back %2").arg(front).arg(back)));
    QVERIFY2(backFromFront < 0.1 * front && frontFromBack < 0.1 * front,
             qPrintable(QStringLiteral("%1 %2").arg(backFromFront).arg(frontFromBack)));
}

QTEST_MAIN(TestMeshes3D)
#include "tst_gl_meshes3d.moc"
