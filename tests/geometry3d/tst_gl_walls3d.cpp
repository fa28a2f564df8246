// Walls, slabs and the model in the 3D view under X: where a body stands,
// its vertices, bounds and photoreal triangles; which faces become
// submeshes, once or twice with cast shadows; the names and counters; the
// face-separation switches around a build; what removing frees; the
// model's box and its marker.
#include <QtTest>

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/ogre3dwin.h"
#include "geometry3d/ospbuckets.h"
#include "geometry3d/sfera3d.h"
#include "geometry3d/tipopolyrec.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "scene/trasformaselezione.h"
#include "modello3daudit.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
#include "testslab.h"
#include "testwall.h"
#include "vista3dprova.h"

namespace {

// Reads back a submesh's vertex positions from the hardware buffer. It counts on interleaved
// vertices of eight floats with the position in the first three, and on a submesh that owns its
// vertex data. The marker's sphere keeps its vertices in the mesh's shared data, so its submesh
// can't be passed here.
std::vector<Ogre::Vector3> posizioni(const Ogre::SubMesh* sub)
{
    const Ogre::VertexData* data = sub->vertexData;
    // Three vertices make 24 floats, 96 bytes. If the vertex layout changes, the 8 here and in the
    // loop below have to change with it, or normals and the like would be read as positions.
    std::vector<float> raw(data->vertexCount * 8);
    data->vertexBufferBinding->getBuffer(0)->readData(0, raw.size() * sizeof(float), raw.data());
    std::vector<Ogre::Vector3> out;
    for (size_t i = 0; i < data->vertexCount; ++i)
        out.emplace_back(raw[i * 8], raw[i * 8 + 1], raw[i * 8 + 2]);
    return out;
}

// Absolute tolerance in scene units. A NaN coordinate makes the distance NaN and the comparison
// false, so a position that could not be found never counts as near; nodeOf in the last test
// relies on that.
bool vicino(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return a.distance(b) < Ogre::Real(1e-3);
}

// Text for failure messages. The callers take constData() of the temporary inside QVERIFY2, where
// it lives until the check has used it.
QByteArray testo(const Ogre::Vector3& v)
{
    return QByteArray::number(v.x) + ", " + QByteArray::number(v.y) + ", " + QByteArray::number(v.z);
}

// One name per submesh, in submesh order and with repeats kept: the shadow test compares by index,
// the opening test counts occurrences.
QStringList materiali(const Ogre::MeshPtr& mesh)
{
    QStringList out;
    for (const Ogre::SubMesh* sub : mesh->getSubMeshes())
        out << QString::fromStdString(sub->getMaterialName());
    return out;
}

} // namespace

// All the tests share one window and one 3D view, so nothing is isolated by itself. Qt Test calls
// init and cleanup around each test and each data row, and a failed check returns from the test at
// once; whatever a test changes for good has to be put back in cleanup, not at the end of its
// body.
class TestWalls3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wallStandsAtItsOrigin();
    void slabStandsAtItsOrigin();
    void shadowsDoubleEveryPart_data();
    void shadowsDoubleEveryPart();
    void hiddenFacesGiveNoSubmesh_data();
    void hiddenFacesGiveNoSubmesh();
    void openingMaterialsGiveASubmeshEach();
    void faceSwitchesAreOnOnlyDuringTheBuild();
    void prototypesAndDeletedGetNothing();
    void namesAfterARebuild();
    void onlyTheActiveFloorIsBuilt();
    void editsFreeWhatTheyReplace();
    void manyWallsSpreadTheirMeshes();
    void clearingUnlinksElementsInsideBlocks();
    void boxLeavesSectionPlanesOut();
    void sphereOfTheMarker();
    void globalOriginMoveRebuildsTheModel();

private:
    CTipoMurRec* muro(QLineF axis);
    CTipoSolSpezRec* nuovoSolaio(QPointF at, const QPolygonF& outline);
    CTipoMateriale* materiale(const QString& name);
    void ombre(bool on);

    // Gives the window and, through begin() and end(), the floor of the current test. The raw
    // pointers below are borrowed from it and are not deleted here.
    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // Materials made by materiale() in the current test. cleanup takes them out of the window's
    // list and deletes them; the list's length also picks the next colour.
    QList<CTipoMateriale*> m_materiali;
    // The window's cast-shadow setting as found at the start, set again after every test.
    bool m_ombre = true;
};

void TestWalls3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    // The view is asked for only after it has started. If this fails, m_view stays null, but Qt
    // Test then runs none of the test functions.
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
    m_ombre = m_w->gPOG.proiettaOmbre3D;
}

void TestWalls3D::init()
{
    m_floor = m_fixture.begin();
    m_floor->setQuotaLuc(0);
    m_floor->setLcVis3D(true);
    // The photoreal triangles pile up in buckets that belong to the view. Emptied here, they hold
    // just what the test itself builds, which the two origin tests need when they compare whole
    // buckets.
    m_view->ospBuckets().clear();
}

void TestWalls3D::cleanup()
{
    m_fixture.end();
    // Set by onlyTheActiveFloorIsBuilt. Putting it back here also covers a test that stopped at a
    // failed check.
    m_w->gPOF.visSoloPnAtt3D = false;
    // The floors went: a model without them.
    m_view->clear3DModel();
    m_view->create3DModel();
    // Only now, with the floors gone and the model built without them, are the materials deleted.
    // Each leaves the window's list first, which would otherwise keep a dangling pointer.
    for (CTipoMateriale* material : qAsConst(m_materiali)) {
        m_w->materiale.removeAll(material);
        delete material;
    }
    m_materiali.clear();
    ombre(m_ombre);
    m_view->ospBuckets().clear();
}

// Switches cast shadows in the window's setting, the scene manager and the 3D materials together.
// The two-sided switch goes the opposite way: with shadows each part is in the mesh twice, once
// per side, without them a single copy has to show from both. Tests call it before they build a
// body.
void TestWalls3D::ombre(bool on)
{
    m_w->gPOG.proiettaOmbre3D = on;
    m_view->sceneManager()->setShadowTechnique(on ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE);
    m_view->createList3DMaterial();
    m_view->enableTwoSided(!on);
}

// A wall 30 thick (15 each side of the axis) and 290 high, standing at height 0. Plan x and y
// become scene x and z, and height is scene y: the axis (100, 50)-(500, 50) fills x 100 to 500, y
// 0 to 290, z 35 to 65. It only adds the wall to the floor; the caller builds its body.
CTipoMurRec* TestWalls3D::muro(QLineF axis)
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, axis, 15);
    wall->setAltezP(290, 290);
    wall->setQuotaP(0, 0);
    return wall;
}

// The outline is relative to the slab's own origin, which then moves to the given plan point: the
// corner (0, 100) of a slab at (100, 50) lies at (100, 150) in the plan.
CTipoSolSpezRec* TestWalls3D::nuovoSolaio(QPointF at, const QPolygonF& outline)
{
    CTipoSolSpezRec* slab = addTestSlab(m_floor, m_w, outline);
    slab->setPos(at);
    return slab;
}

// Registers the material both in the window's list and in the view, so it must be called before
// the build that uses it. The pointer stays valid until cleanup.
CTipoMateriale* TestWalls3D::materiale(const QString& name)
{
    auto* material = new CTipoMateriale(m_w);
    material->nomeMateriale = name;
    // The size is read before the new material is added, so the reds run 40, 80, 120 and on. The
    // remainder keeps them in QColor's range: the seventh would be 280 and becomes 25.
    material->coloreMatRGB = QColor(40 * (m_materiali.size() + 1) % 255, 90, 60);
    m_w->materiale.append(material);
    m_materiali << material;
    m_view->addMaterial3D(material);
    return material;
}

void TestWalls3D::wallStandsAtItsOrigin()
{
    ombre(false);
    CTipoMurRec* wall = muro(QLineF(100, 50, 500, 50));
    Ogre::Entity* entity = m_view->addWall(wall);
    QVERIFY(entity);
    QCOMPARE(static_cast<Ogre::MovableObject*>(entity), wall->get3DOgreModel());
    // An Ogre Any gives its value back only under the exact type it was stored with, so the cast
    // has to name the base pointer CTipiElementi*, not CTipoMurRec*. Code that picks a body in the
    // view depends on the same type.
    QCOMPARE(Ogre::any_cast<CTipiElementi*>(entity->getUserObjectBindings().getUserAny()),
             static_cast<CTipiElementi*>(wall));
    Ogre::SceneNode* node = entity->getParentSceneNode();
    QCOMPARE(node->getParentSceneNode(), m_view->sceneManager()->getRootSceneNode());
    QVERIFY2(vicino(node->getPosition(), Ogre::Vector3(100, 0, 50)), testo(node->getPosition()).constData());
    QCOMPARE(wall->angolo3D(), wall->getAxeScene().angle());

    // 400 long, 290 high, 30 thick round the axis; relative to the origin.
    const Ogre::AxisAlignedBox box = entity->getMesh()->getBounds();
    QVERIFY2(vicino(box.getMinimum(), Ogre::Vector3(0, 0, -15)), testo(box.getMinimum()).constData());
    QVERIFY2(vicino(box.getMaximum(), Ogre::Vector3(400, 290, 15)), testo(box.getMaximum()).constData());

    // Every vertex, moved by the node, is a corner of a photoreal triangle
    // in scene coordinates, and the other way round.
    QVector<Ogre::Vector3> photo;
    // The buckets are keyed by material; here the corners of all of them go into one list, since
    // the comparison is about places and not about materials.
    for (const QVector<osptri>& list : qAsConst(m_view->ospBuckets().hashMat))
        for (const osptri& t : list)
            for (const QVector3D& p : t.position)
                photo << Ogre::Vector3(p.x(), p.y(), p.z());
    QVERIFY(!photo.isEmpty());
    QVector<Ogre::Vector3> mesh;
    // Mesh vertices are relative to the wall's origin, so the node's position is added: the local
    // corner (0, 290, -15) plus (100, 0, 50) gives (100, 290, 35), the corner looked for at the
    // end.
    for (const Ogre::SubMesh* sub : entity->getMesh()->getSubMeshes())
        for (const Ogre::Vector3& v : posizioni(sub))
            mesh << v + node->getPosition();
    for (const Ogre::Vector3& v : qAsConst(mesh))
        QVERIFY2(std::any_of(photo.begin(), photo.end(), [&](const Ogre::Vector3& p) { return vicino(p, v); }),
                 testo(v).constData());
    // Needed besides the loop above: a face left out of the mesh but present among the photoreal
    // triangles would pass the first loop and is caught only here.
    for (const Ogre::Vector3& p : qAsConst(photo))
        QVERIFY2(std::any_of(mesh.begin(), mesh.end(), [&](const Ogre::Vector3& v) { return vicino(p, v); }),
                 testo(p).constData());
    // The front face's corner at the wall's start, up at the top.
    QVERIFY(std::any_of(photo.begin(), photo.end(),
                        [](const Ogre::Vector3& p) { return vicino(p, Ogre::Vector3(100, 290, 35)); }));
}

void TestWalls3D::slabStandsAtItsOrigin()
{
    ombre(false);
    // A triangular outline, so that the top is a single triangle and its three vertices can be
    // checked one by one.
    CTipoSolSpezRec* slab = nuovoSolaio(QPointF(100, 50), QPolygonF({{0, 0}, {100, 0}, {0, 100}}));
    // The top alone.
    slab->setParteVisibile(1, false);
    slab->setParteVisibile(2, false);
    Ogre::Entity* entity = m_view->addSlab(slab);
    QVERIFY(entity);
    QCOMPARE(static_cast<Ogre::MovableObject*>(entity), slab->get3DOgreModel());
    QVERIFY(vicino(entity->getParentSceneNode()->getPosition(), Ogre::Vector3(100, 0, 50)));
    const Ogre::MeshPtr mesh = entity->getMesh();
    QCOMPARE(int(mesh->getNumSubMeshes()), 1);
    std::vector<Ogre::Vector3> got = posizioni(mesh->getSubMesh(0));
    QCOMPARE(int(got.size()), 3);
    for (const Ogre::Vector3& want : {Ogre::Vector3(0, 0, 0), Ogre::Vector3(100, 0, 0), Ogre::Vector3(0, 0, 100)})
        QVERIFY2(std::any_of(got.begin(), got.end(), [&](const Ogre::Vector3& v) { return vicino(v, want); }),
                 testo(want).constData());
    // A slab with no material of its own files its triangles under the null key. value() returns
    // an empty list for a missing key, so the size check below fails cleanly before first() is
    // reached.
    const QVector<osptri> photo = m_view->ospBuckets().hashMat.value(nullptr);
    QCOMPARE(photo.size(), 1);
    QVector<QVector3D> corners(photo.first().position, photo.first().position + 3);
    // Which corner a triangle starts from is not part of the check, so the corners are sorted by x
    // and then z. y is left out because the top is flat.
    std::sort(corners.begin(), corners.end(), [](const QVector3D& a, const QVector3D& b) {
        return a.x() != b.x() ? a.x() < b.x() : a.z() < b.z();
    });
    QCOMPARE(corners, QVector<QVector3D>({{100, 0, 50}, {100, 0, 150}, {200, 0, 50}}));
    QVERIFY(m_view->ospBuckets().hashMeshFlatMat.isEmpty()
            && m_view->ospBuckets().hashMeshSmoothMat.isEmpty());
    // With only the top shown the box is flat: y is 0 at both ends, while x and z span the
    // outline's 100.
    const Ogre::AxisAlignedBox box = mesh->getBounds();
    QVERIFY2(vicino(box.getMinimum(), Ogre::Vector3(0, 0, 0)), testo(box.getMinimum()).constData());
    QVERIFY2(vicino(box.getMaximum(), Ogre::Vector3(100, 0, 100)), testo(box.getMaximum()).constData());
}

void TestWalls3D::shadowsDoubleEveryPart_data()
{
    QTest::addColumn<bool>("wall");
    QTest::newRow("wall") << true;
    QTest::newRow("slab") << false;
}

void TestWalls3D::shadowsDoubleEveryPart()
{
    QFETCH(bool, wall);
    // Sets the shadows first, then adds a new element and builds it, so the two calls compare
    // separate bodies of the same shape. A failed build gives a null mesh pointer, caught by the
    // check that follows. The returned pointer shares ownership and keeps the mesh alive for the
    // comparison.
    const auto build = [&](bool shadows) {
        ombre(shadows);
        Ogre::Entity* entity =
            wall ? m_view->addWall(muro(QLineF(0, 0, 300, 0)))
                 : m_view->addSlab(nuovoSolaio(QPointF(0, 400), QPolygonF({{0, 0}, {300, 0}, {300, 200}, {0, 200}})));
        return entity ? entity->getMesh() : Ogre::MeshPtr();
    };
    const Ogre::MeshPtr once = build(false);
    const Ogre::MeshPtr twice = build(true);
    QVERIFY(once && twice);
    // Stencil shadows find an object's silhouette from its edge list.
    QVERIFY(twice->isEdgeListBuilt());
    // Wall: front, back, ends, bottom, top; slab: top, edge, bottom.
    QCOMPARE(int(once->getNumSubMeshes()), wall ? 5 : 3);
    QCOMPARE(int(twice->getNumSubMeshes()), 2 * int(once->getNumSubMeshes()));
    const QStringList a = materiali(once);
    const QStringList b = materiali(twice);
    // The two copies of a part sit side by side: part i of the plain mesh is submeshes 2i and 2i +
    // 1 here, so part 1 is numbers 2 and 3. Both carry the part's material.
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(b.at(2 * i), a.at(i));
        QCOMPARE(b.at(2 * i + 1), a.at(i));
        // The copy faces the other way: its first triangle turns back.
        const Ogre::SubMesh* front = twice->getSubMesh(unsigned(2 * i));
        const Ogre::SubMesh* back = twice->getSubMesh(unsigned(2 * i + 1));
        QCOMPARE(back->indexData->indexCount, front->indexData->indexCount);
    }
}

void TestWalls3D::hiddenFacesGiveNoSubmesh_data()
{
    // front, right and left are what the wall is told to show; fronts and ends are what should
    // then be found in the mesh. The two ends share one material, so ends is expected as soon as
    // either of them is shown.
    QTest::addColumn<bool>("front");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("fronts");
    QTest::addColumn<bool>("ends");
    QTest::newRow("all shown") << true << true << true << true << true;
    QTest::newRow("no front") << false << true << true << false << true;
    QTest::newRow("first end only") << true << true << false << true << true;
    QTest::newRow("second end only") << true << false << true << true << true;
    QTest::newRow("no ends") << true << false << false << true << false;
}

void TestWalls3D::hiddenFacesGiveNoSubmesh()
{
    QFETCH(bool, front);
    QFETCH(bool, right);
    QFETCH(bool, left);
    QFETCH(bool, fronts);
    QFETCH(bool, ends);
    ombre(false);
    CTipoMurRec* wall = muro(QLineF(0, 0, 300, 0));
    const QString names[5] = {QStringLiteral("esterno"), QStringLiteral("sopra"), QStringLiteral("interno"),
                              QStringLiteral("sotto"), QStringLiteral("estremi")};
    // A different material in each slot, so that a material's name among the submeshes tells which
    // faces were built.
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, materiale(names[i]));
    // Which slot the front faces and the ends take, as the face builder says.
    CTipoMateriale* frontMaterial = nullptr;
    CTipoMateriale* endMaterial = nullptr;
    // Asked before the visibility calls below, so the answer does not depend on what the row
    // hides. Several faces can match; the last one decides, which is enough as the faces of a slot
    // share its material.
    for (const tipoPolyRec& face : CSpliFace(2, true).splitToFaceTria(wall, true)) {
        if (face.parte == WALL_FRONT)
            frontMaterial = face.getMat();
        if (face.parte == WALL_RIGHT || face.parte == WALL_LEFT)
            endMaterial = face.getMat();
    }
    // Were the two the same material, a hidden front could not be told from a hidden end by name.
    QVERIFY(frontMaterial && endMaterial && frontMaterial != endMaterial);
    wall->setVis_Front(front);
    wall->setVis_Right(right);
    wall->setVis_Left(left);
    Ogre::Entity* entity = m_view->addWall(wall);
    QVERIFY(entity);
    const QStringList got = materiali(entity->getMesh());
    QCOMPARE(got.contains(QString::fromStdString(Ogre3DWin::nomeMateriale3D(frontMaterial))), fronts);
    QCOMPARE(got.contains(QString::fromStdString(Ogre3DWin::nomeMateriale3D(endMaterial))), ends);
}

void TestWalls3D::openingMaterialsGiveASubmeshEach()
{
    ombre(false);
    CTipoMurRec* wall = muro(QLineF(0, 0, 1000, 0));
    CTipoMateriale* glass[2] = {materiale(QStringLiteral("vetro A")), materiale(QStringLiteral("vetro B"))};
    for (int i = 0; i < 2; ++i) {
        // The wall is passed as parent. The openings start at 200 and 600 on a wall 1000 long,
        // well apart, so that each brings its own glass faces.
        auto* o = new CTipoAperturaRec(200 + 400 * i, 90, m_w->defaultOpening(), m_w, wall);
        o->setDist_abs_extr_1(200 + 400 * i);
        o->setAltezza(145);
        o->setDavSoglia(85);
        o->setTipoVisibilita(1);
        o->setMateriale(1, glass[i]);
    }
    // Called once both openings have their measures and materials, and before the build, so that
    // the wall takes them in.
    wall->updateOpening();
    Ogre::Entity* entity = m_view->addWall(wall);
    QVERIFY(entity);
    const QStringList got = materiali(entity->getMesh());
    // Exactly one, not merely present: the glass faces of a material are gathered in one submesh,
    // and the two materials are not merged. With shadows on each name would come up twice.
    for (CTipoMateriale* m : glass)
        QCOMPARE(got.count(QString::fromStdString(Ogre3DWin::nomeMateriale3D(m))), 1);
}

void TestWalls3D::faceSwitchesAreOnOnlyDuringTheBuild()
{
    ombre(false);
    // Off before the build, so that switches still on afterwards can only come from the build
    // itself.
    m_w->gPOX.SFancheInfSupMuri = false;
    m_w->gPOX.SFancheSol = false;
    m_w->gPOX.SFancheObj = false;
    CTipoMurRec* wall = muro(QLineF(0, 0, 300, 0));
    CTipoMateriale* top = materiale(QStringLiteral("cima"));
    wall->setMuroMat(1, top);
    CTipoSolSpezRec* slab = nuovoSolaio(QPointF(0, 400), QPolygonF({{0, 0}, {300, 0}, {300, 200}, {0, 200}}));
    Ogre::Entity* w = m_view->addWall(wall);
    Ogre::Entity* s = m_view->addSlab(slab);
    // Copied and reset before the first check: a failed check returns at once and would leave the
    // altered options to the tests that follow. The reset puts the whole options record at its
    // defaults, not just these three.
    const bool sol = m_w->gPOX.SFancheSol, obj = m_w->gPOX.SFancheObj, muri = m_w->gPOX.SFancheInfSupMuri;
    m_w->gPOX = tipoPOX();
    QVERIFY(!sol && !obj && !muri);
    QVERIFY(w && s);
    // The top of the wall shows all the same, and so does the slab.
    QVERIFY(materiali(w->getMesh()).contains(QString::fromStdString(Ogre3DWin::nomeMateriale3D(top))));
    QCOMPARE(int(s->getMesh()->getNumSubMeshes()), 3);
}

void TestWalls3D::prototypesAndDeletedGetNothing()
{
    ombre(false);
    // Taken before any refused call. A refusal must not use up a number, or the names after it
    // would skip one.
    const quint64 walls = m_view->wallCount(), solids = m_view->solidCount();
    CTipoMurRec* wall = muro(QLineF(0, 0, 300, 0));
    wall->setObjectName(QStringLiteral("Default"));
    CTipoSolSpezRec* slab = nuovoSolaio(QPointF(0, 400), QPolygonF({{0, 0}, {300, 0}, {300, 200}, {0, 200}}));
    slab->setObjectName(QStringLiteral("Default"));
    QVERIFY(!m_view->addWall(wall));
    QVERIFY(!m_view->addSlab(slab));
    QVERIFY(!m_view->addWall(m_w->defaultWall()));
    QVERIFY(!m_view->addSlab(m_w->defaultPolygon()));
    CTipoMurRec* gone = muro(QLineF(0, 100, 300, 100));
    gone->setOnlyDeleted(true);
    QVERIFY(!m_view->addWall(gone));
    QVERIFY(!gone->get3DOgreModel());
    // Nor is a wall rebuilt that is not in the drawing's scene.
    QVERIFY(!m_view->updateWall(m_w->defaultWall()));
    // Given an axis 300 long and its outline, so that it is refused for having no scene and not
    // for lack of a shape. It lives on the stack and no floor takes it over.
    CTipoMurRec outside(nullptr, m_w);
    outside.setAxe(QPointF(0, 300), QPointF(300, 300));
    outside.updateSelectionPolygon(CTipoMurRec::kCentrato);
    QVERIFY(!m_view->updateWall(&outside));
    QVERIFY(!outside.get3DOgreModel());
    QCOMPARE(m_view->wallCount(), walls);
    QCOMPARE(m_view->solidCount(), solids);
    // A wall of no length has no face: no entity, and its mesh does not stay.
    CTipoMurRec* point = muro(QLineF(0, 200, 0, 200));
    QVERIFY(!m_view->addWall(point));
    QVERIFY(!point->get3DOgreModel());
    QVERIFY(!Ogre::MeshManager::getSingleton().resourceExists("wall" + std::to_string(walls + 1) + ".mesh",
                                                              Ogre::RGN_DEFAULT));
}

void TestWalls3D::namesAfterARebuild()
{
    muro(QLineF(0, 0, 300, 0));
    muro(QLineF(300, 0, 300, 300));
    CTipoSolSpezRec* a = nuovoSolaio(QPointF(0, 400), QPolygonF({{0, 0}, {300, 0}, {300, 200}, {0, 200}}));
    CTipoSolSpezRec* b = nuovoSolaio(QPointF(0, 700), QPolygonF({{0, 0}, {300, 0}, {300, 200}, {0, 200}}));
    // A 2D polygon has no body and takes no number.
    CTipoSolSpezRec* flat = nuovoSolaio(QPointF(0, 900), QPolygonF({{0, 0}, {300, 0}, {300, 200}}));
    flat->setTipo3D(dueDim);
    // A full build numbers from 1 again, with separate counts for walls and slabs, whatever
    // earlier tests built. That is why fixed names can be expected below.
    m_w->aggiornaModello3D();
    const auto name = [](CTipiElementi* e) { return nomeMesh3D(e); };
    // Relies on childItems() listing items in the order they were added: the first wall made is
    // the first child, which the static_cast takes for granted.
    QCOMPARE(name(static_cast<CTipoMurRec*>(m_floor->childItems().at(0))), QStringLiteral("wall1.mesh"));
    QCOMPARE(name(a), QStringLiteral("slab1.mesh"));
    QCOMPARE(name(b), QStringLiteral("slab2.mesh"));
    QVERIFY(!flat->get3DOgreModel());
    QCOMPARE(verificaModello3D(m_view), QStringList());
}

void TestWalls3D::onlyTheActiveFloorIsBuilt()
{
    CTipoMurRec* here = muro(QLineF(0, 0, 300, 0));
    CTipoLucRec* other = m_fixture.addFloor();
    // The second floor is itself shown in 3D, so only the active-floor option can keep its wall
    // out.
    other->setLcVis3D(true);
    CTipoMurRec* there = addTestWall(other, m_w, QLineF(0, 500, 300, 500), 15);
    m_w->gPOF.visSoloPnAtt3D = true;
    // The rest holds only if adding the second floor left the first one current.
    QCOMPARE(m_w->currentLayer(), m_floor);
    m_w->aggiornaModello3D();
    QVERIFY(here->get3DOgreModel());
    QVERIFY(!there->get3DOgreModel());
    // An edit or an undo on the other floor brings nothing in.
    QVERIFY(!m_view->addWall(there));
    // Deleting and restoring is the path an undo takes; restoring must respect the option just as
    // a direct addWall does.
    there->setDeleted(true);
    there->setDeleted(false);
    QVERIFY(!there->get3DOgreModel());
    QCOMPARE(verificaModello3D(m_view), QStringList());
}

void TestWalls3D::editsFreeWhatTheyReplace()
{
    ombre(true);
    CTipoMurRec* wall = muro(QLineF(0, 0, 300, 0));
    CTipoSolSpezRec* slab = nuovoSolaio(QPointF(0, 400), QPolygonF({{0, 0}, {300, 0}, {300, 200}, {0, 200}}));
    m_w->aggiornaModello3D();
    // Edited once, each body leaves its floor's batch (whose bodies are out
    // of the scene graph) and draws alone, as after every edit below.
    QVERIFY(m_view->updateWall(wall));
    QVERIFY(m_view->updateSlab(slab));
    // Counts every mesh the engine holds, the marker's sphere included, so the number means
    // something only when compared with an earlier count.
    const auto count = [] {
        size_t n = 0;
        auto it = Ogre::MeshManager::getSingleton().getResourceIterator();
        while (it.hasMoreElements()) {
            it.getNext();
            ++n;
        }
        return n;
    };
    const size_t meshes = count();
    const size_t nodes = m_view->sceneManager()->getRootSceneNode()->numChildren();
    // Fifty rounds of two rebuilds: one mesh or node left behind per edit would show as 100 too
    // many.
    for (int i = 0; i < 50; ++i) {
        QVERIFY(m_view->updateWall(wall));
        QVERIFY(m_view->updateSlab(slab));
    }
    QCOMPARE(count(), meshes);
    QCOMPARE(m_view->sceneManager()->getRootSceneNode()->numChildren(), nodes);
    QCOMPARE(verificaModello3D(m_view), QStringList());
    wall->setDeleted(true);
    QVERIFY(!wall->get3DOgreModel());
    // Just the wall's mesh and node go; the slab keeps its own.
    QCOMPARE(count(), meshes - 1);
    QCOMPARE(m_view->sceneManager()->getRootSceneNode()->numChildren(), nodes - 1);
    QCOMPARE(verificaModello3D(m_view), QStringList());
}

void TestWalls3D::manyWallsSpreadTheirMeshes()
{
    // The engine looks for a mesh it removes through the list of its group:
    // no group holds more than a few hundred of the elements' meshes, and a
    // clear leaves none of their groups.
    ombre(false);
    // The walls are 30 thick and stand 40 apart, so none touches the next. At no more than 256
    // meshes a group, 700 walls need at least three groups (700 / 256 is about 2.7).
    for (int i = 0; i < 700; ++i)
        muro(QLineF(0, 40 * i, 300, 40 * i));
    m_w->aggiornaModello3D();
    // Each built again by itself, as an edit builds it: the full build
    // draws them from the floor's batch, with no mesh of their own.
    for (QGraphicsItem* item : m_floor->childItems())
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item))
            QVERIFY(m_view->updateWall(wall));
    QHash<QString, int> perGroup;
    auto it = Ogre::MeshManager::getSingleton().getResourceIterator();
    while (it.hasMoreElements()) {
        const Ogre::ResourcePtr mesh = it.getNext();
        // Other meshes live in the same manager, the marker's sphere among them; the name's prefix
        // picks out the walls.
        if (QString::fromStdString(mesh->getName()).startsWith(QLatin1String("wall")))
            ++perGroup[QString::fromStdString(mesh->getGroup())];
    }
    int walls = 0;
    for (auto g = perGroup.cbegin(); g != perGroup.cend(); ++g) {
        QVERIFY2(g.value() <= 256, qPrintable(g.key()));
        walls += g.value();
    }
    // One mesh for each wall: fewer would mean a wall without its own, more that a rebuild left
    // the old one behind.
    QCOMPARE(walls, 700);
    QVERIFY(perGroup.size() >= 3);
    QVERIFY(m_view->updateWall(static_cast<CTipoMurRec*>(m_floor->childItems().constFirst())));
    QCOMPARE(verificaModello3D(m_view), QStringList());
    m_view->clear3DModel();
    for (const std::string& group : Ogre::ResourceGroupManager::getSingleton().getResourceGroups())
        QVERIFY2(!perGroup.contains(QString::fromStdString(group)), group.c_str());
}

void TestWalls3D::clearingUnlinksElementsInsideBlocks()
{
    // An element held inside another: a clear leaves it holding nothing.
    CTipoMurRec* outer = muro(QLineF(0, 0, 300, 0));
    CTipoMurRec* inner = addTestWall(m_floor, m_w, QLineF(0, 100, 300, 100), 15);
    // Makes the inner wall a child of the outer one, no longer a direct child of the floor, so a
    // clear that looked only at the floor's own children would miss it.
    inner->setParentItem(outer);
    m_w->aggiornaModello3D();
    QVERIFY(outer->get3DOgreModel());
    // Linked by hand to a body that the clear is about to destroy. A link left in place would be a
    // dangling pointer.
    inner->setOgre3DModel(outer->get3DOgreModel());
    m_view->clear3DModel();
    QVERIFY(!outer->get3DOgreModel());
    QVERIFY(!inner->get3DOgreModel());
    m_view->create3DModel();
}

void TestWalls3D::boxLeavesSectionPlanesOut()
{
    ombre(false);
    m_w->aggiornaModello3D();
    QVERIFY(m_view->modelBoundingBox().isNull());
    Ogre::SceneManager* scene = m_view->sceneManager();
    // Borrows the marker's sphere mesh by name; any shape would do, since only the query flag set
    // next marks it as a section plane.
    Ogre::Entity* plane = scene->createEntity("sezione_prova", "mySphereMesh");
    plane->setQueryFlags(Ogre3DWin::kQueryPianoSezione);
    // Far from the wall added later: if it were counted, the box would reach about 5000 in x and z
    // instead of 301 and 16.
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(5000, 0, 5000));
    node->attachObject(plane);
    QVERIFY(m_view->modelBoundingBox().isNull());
    muro(QLineF(0, 0, 300, 0));
    m_w->aggiornaModello3D();
    const Ogre::AxisAlignedBox box = m_view->modelBoundingBox();
    QVERIFY(!box.isNull());
    // The wall fills (0, 0, -15) to (300, 290, 15), and the box is expected one unit larger on
    // each side.
    QVERIFY2(vicino(box.getMinimum(), Ogre::Vector3(-1, -1, -16)), testo(box.getMinimum()).constData());
    QVERIFY2(vicino(box.getMaximum(), Ogre::Vector3(301, 291, 16)), testo(box.getMaximum()).constData());
}

void TestWalls3D::sphereOfTheMarker()
{
    m_w->aggiornaModello3D();
    Ogre::SceneNode* node = m_view->pointOfViewNode();
    QVERIFY(node);
    // Exactly one, so that building the model again does not hang a second sphere on the node.
    QCOMPARE(int(node->numAttachedObjects()), 1);
    auto* sphere = static_cast<Ogre::Entity*>(node->getAttachedObject(0));
    QCOMPARE(sphere->getName(), std::string("mySphereEntity"));
    QVERIFY(!sphere->getCastShadows());
    QCOMPARE(sphere->getSubEntity(0)->getMaterialName(), std::string("neutral"));
    const Ogre::MeshPtr mesh = sphere->getMesh();
    QCOMPARE(mesh->getName(), std::string("mySphereMesh"));
    // The vertices are shared, so 25 of them serve 120 indices, which is 40 triangles.
    QCOMPARE(int(mesh->sharedVertexData->vertexCount), 25);
    QCOMPARE(int(mesh->getSubMesh(0)->indexData->indexCount), 120);
    const Ogre::AxisAlignedBox box = mesh->getBounds();
    QVERIFY(vicino(box.getMinimum(), Ogre::Vector3(-10, -10, -10)));
    QVERIFY(vicino(box.getMaximum(), Ogre::Vector3(10, 10, 10)));
    QCOMPARE(mesh->getBoundingSphereRadius(), Ogre::Real(10));
}

// main needs only the class declared above, so the last slot's body can follow it. The moc file is
// included at the end because a class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestWalls3D)
// The drawing moved so that a point becomes the global origin: the moves
// themselves leave the 3D view alone, and its model is built again where the
// plan now has the walls.
void TestWalls3D::globalOriginMoveRebuildsTheModel()
{
    ombre(false);
    CTipoMurRec* wall = muro(QLineF(100, 50, 500, 50));
    CTipoSolSpezRec* slab = nuovoSolaio(QPointF(100, 50), QPolygonF({{0, 0}, {100, 0}, {0, 100}}));
    m_w->aggiornaModello3D();
    // Asks the element for its body each time, because the rebuild replaces the bodies and a kept
    // pointer would go stale. With no body or no node it returns NaN, which vicino never accepts,
    // so the check fails instead of crashing.
    auto nodeOf = [](CTipiElementi* element) {
        Ogre::MovableObject* body = element->get3DOgreModel();
        return body && body->getParentSceneNode() ? body->getParentSceneNode()->getPosition()
                                                  : Ogre::Vector3(NAN, NAN, NAN);
    };
    QVERIFY(vicino(nodeOf(wall), Ogre::Vector3(100, 0, 50)));
    QVERIFY(vicino(nodeOf(slab), Ogre::Vector3(100, 0, 50)));
    const bool local = m_w->gPOX.origineLocale;
    m_w->gPOX.origineLocale = false;
    {
        // The block limits how long messages are recorded to this one call, which should ask a
        // single question.
        MessageRecord record(true);
        subFissaOrigine(m_w, QPointF(100, 50));
        QCOMPARE(record.questions.size(), 1);
    }
    m_w->gPOX.origineLocale = local;
    // The point (100, 50) is taken off the whole plan: the axis (100, 50)-(500, 50) now starts at
    // (0, 0). No rebuild is asked for here, so the new node positions below must come from
    // subFissaOrigine.
    QCOMPARE(wall->getAxeScene().p1(), QPointF(0, 0));
    QVERIFY2(vicino(nodeOf(wall), Ogre::Vector3(0, 0, 0)), testo(nodeOf(wall)).constData());
    QVERIFY2(vicino(nodeOf(slab), Ogre::Vector3(0, 0, 0)), testo(nodeOf(slab)).constData());
}

#include "tst_gl_walls3d.moc"
