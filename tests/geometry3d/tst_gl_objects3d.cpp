// Objects and the frames of openings in the 3D view under X: an object is
// one entity whatever it holds and however deep; the heights of nested
// objects; what an object of nothing buildable leaves; the progress line of
// large builds; the centroid of a node; the frames below their wall's node,
// turned with the wall, renewed on a rebuild and taken away with it.
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QtTest>

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <cstring>

#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/dxfgraphicsitem.h"
#include "geometry3d/ogre3dwin.h"
#include "geometry3d/ospbuckets.h"
#include "mainwindow.h"
#include "modello3daudit.h"
#include "testfloor.h"
#include "testslab.h"
#include "testmesh.h"
#include "testwall.h"
#include "vista3dprova.h"

namespace {

// The heights (OGRE y) a submesh's vertices span, read from the buffer.
QPair<double, double> altezze(const Ogre::SubMesh* sub)
{
    const Ogre::VertexData* data = sub->vertexData;
    // The position may share its buffer with other vertex data, so both the buffer's index and the
    // offset inside a vertex come from the declaration. The submesh must hold vertex data of its
    // own; vertices shared through the mesh are not looked at.
    const Ogre::VertexElement* element = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    const Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(element->getSource());
    const size_t stride = buffer->getVertexSize();
    std::vector<unsigned char> raw(data->vertexCount * stride);
    buffer->readData(0, raw.size(), raw.data());
    // With no vertices these stay as they are, and the pair comes back with its low end above its
    // high end.
    double lo = 1e30, hi = -1e30;
    for (size_t i = 0; i < data->vertexCount; ++i) {
        float p[3];
        // Copied out rather than cast: the bytes at this offset are not a float array, and memcpy
        // needs neither alignment nor a matching type.
        std::memcpy(p, raw.data() + i * stride + element->getOffset(), sizeof p);
        lo = std::min(lo, double(p[1]));
        hi = std::max(hi, double(p[1]));
    }
    return {lo, hi};
}

// Null both when the element has no body and when its body is some other movable object, so a
// check on the result covers the two cases.
Ogre::Entity* entitaDi(CTipiElementi* element)
{
    return dynamic_cast<Ogre::Entity*>(element->get3DOgreModel());
}

QByteArray testo(const Ogre::Vector3& v)
{
    return QByteArray::number(v.x) + ", " + QByteArray::number(v.y) + ", " + QByteArray::number(v.z);
}

// Global because qInstallMessageHandler takes a plain function, which can't carry a list of its
// own.
QStringList g_messaggi;

// Nothing is passed on to the earlier handler: while this one is installed, messages end up in the
// list and not in the test's output.
void raccogli(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messaggi << text;
}

} // namespace

// The tests share one window and one view. Between them init and cleanup replace the floor and
// empty the model, and that is what lets a test expect fixed mesh names such as obj1.mesh. A test
// that adds objects in another order or number has to change the names it expects.
class TestObjects3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void objectIsOneEntity();
    void nestedObjectsLiftTheirMeshes();
    void framesOfANestedWallHangUnderTheOuterNode();
    void nothingBuildableLeavesNothing();
    void everyHundredthObjectIsLogged();
    void centroidOfANode_data();
    void centroidOfANode();
    void framesHangAtTheWallsBase();
    void framesTurnWithTheWall();
    void aFrameWithNothingGetsNoNode();
    void rebuildsFreeTheFrames();
    void editingAChildRebuildsItsObject();
    void drawingsRebuildTheirElements();
    void aChildsOwnBodyGoes();

private:
    CTipoObjRec* oggetto(QGraphicsItem* parent, QPointF at, double height = 0);
    CTipoRetRec* scatola(QGraphicsItem* parent, const QRectF& r, double height);
    CTipoSolSpezRec* solaio(QGraphicsItem* parent);
    CTipoMurRec* muro(QGraphicsItem* parent, QLineF axis);
    // A framed window at distance along the wall; its frame object holds a
    // box unless told otherwise.
    CTipoObjRec* finestra(CTipoMurRec* wall, double distance, bool box = true);
    void ombre(bool on);
    void modelloVuoto();
    void verifica();

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // The shadow setting found at the start, which cleanup puts back after the tests have switched
    // it.
    bool m_ombre = true;
};

void TestObjects3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    // A failed check returns from here, and QtTest then runs no test function. So init and cleanup
    // can use the view without testing the pointer.
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
    m_ombre = m_w->gPOG.proiettaOmbre3D;
}

void TestObjects3D::init()
{
    m_floor = m_fixture.begin();
    // With the floor at 0, the heights the tests expect are the sums of those of objects and
    // meshes alone.
    m_floor->setQuotaLuc(0);
    m_floor->setLcVis3D(true);
    ombre(false);
    modelloVuoto();
}

// QtTest calls this after a failed test too, so a test that returns early, or one that turned the
// shadows on, leaves no state to the next.
void TestObjects3D::cleanup()
{
    m_fixture.end();
    m_view->clear3DModel();
    m_view->create3DModel();
    ombre(m_ombre);
    m_view->ospBuckets().clear();
}

// Switches the setting, the scene manager's technique and the materials together. Setting and
// technique change first, so the material list is made again under the new state. Two-sided
// drawing is the opposite of shadows: on when they are off.
void TestObjects3D::ombre(bool on)
{
    m_w->gPOG.proiettaOmbre3D = on;
    m_view->sceneManager()->setShadowTechnique(on ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE);
    m_view->createList3DMaterial();
    m_view->enableTwoSided(!on);
}

void TestObjects3D::modelloVuoto()
{
    m_view->clear3DModel();
    m_view->create3DModel();
    m_view->ospBuckets().clear();
}

// A failed check in here returns from this helper, not from the test that called it: the test is
// marked as failed but its next lines still run.
void TestObjects3D::verifica()
{
    const QStringList faults = verificaModello3D(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Position and height are relative to the parent: an object at height 50 inside one at 100 stands
// at 150.
CTipoObjRec* TestObjects3D::oggetto(QGraphicsItem* parent, QPointF at, double height)
{
    auto* object = new CTipoObjRec(parent, m_w);
    object->setPos(at);
    object->setQuotaELemento(height);
    return object;
}

// The rectangle is in the parent's coordinates: (0, 0, 100, 50) in an object at (200, 300) has its
// centre at (250, 325) in the scene.
CTipoRetRec* TestObjects3D::scatola(QGraphicsItem* parent, const QRectF& r, double height)
{
    auto* rect = new CTipoRetRec(r, parent);
    rect->setMyDocument(m_w);
    rect->setTipo3D(prisma);
    rect->setAltezza(height);
    rect->setOrigine(r.center());
    return rect;
}

// The first corner is the parent's origin; objectIsOneEntity counts on it when it expects the
// bounds to start at 0.
CTipoSolSpezRec* TestObjects3D::solaio(QGraphicsItem* parent)
{
    const QPolygonF outline({QPointF(0, 0), QPointF(200, 0), QPointF(200, 100), QPointF(0, 100)});
    return addTestSlab(parent, m_w, outline);
}

// The axis is in scene coordinates whatever the parent, since the wall is first made on the floor.
CTipoMurRec* TestObjects3D::muro(QGraphicsItem* parent, QLineF axis)
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, axis, 15);
    wall->setAltezP(290, 290);
    wall->setQuotaP(0, 0);
    if (parent != m_floor) {
        // Taken before the change of parent: setParentItem keeps the local position, which would
        // move the wall by the parent's offset. Under an object at (100, 100), a wall at (100,
        // 100) in the scene gets (0, 0).
        const QPointF at = wall->scenePos();
        wall->setParentItem(parent);
        wall->setPos(parent->mapFromScene(at));
    }
    return wall;
}

// Returns the object inside the frame, not the frame or the opening, as it is the object that
// receives the 3D body.
CTipoObjRec* TestObjects3D::finestra(CTipoMurRec* wall, double distance, bool box)
{
    auto* o = new CTipoAperturaRec(distance, 90, m_w->defaultOpening(), m_w, wall);
    o->setDist_abs_extr_1(distance);
    o->setAltezza(145);
    o->setDavSoglia(85);
    wall->updateOpening();
    auto* frame = new CTipoInfissoRec(o, m_w);
    // The box runs from -45 to 45 around this point, so from 0 to 90 along the opening, the width
    // given above. At height 85 and 145 tall it fills the opening from sill to top, 85 to 230.
    CTipoObjRec* object = oggetto(frame, QPointF(45, 0), 85);
    if (box)
        scatola(object, QRectF(-45, -5, 90, 10), 145);
    else
        new CTipoTxtRec(QStringLiteral("telaio"), object);
    // The links go both ways down the chain: the frame must know its object and the opening its
    // frame, besides their being parent and child.
    frame->setIdOggetto(object);
    o->setInfisso(frame);
    return object;
}

void TestObjects3D::objectIsOneEntity()
{
    CTipoObjRec* outer = oggetto(m_floor, QPointF(300, 200), 100);
    CTipoSolSpezRec* slab = solaio(outer);
    CTipoObjRec* nested = oggetto(outer, QPointF(10, 10), 50);
    CTipoMeshRec* mesh = addTestMesh(nested, m_w, kTriMesh);
    CTipoRetRec* box = scatola(outer, QRectF(0, 0, 40, 40), 60);
    // The view keeps a running height while it builds. It starts at 0 here, and the check further
    // down wants 0 again, after a build that went through an object at 100 and one at 50 inside
    // it.
    m_view->resetQuotaObj(0);
    Ogre::Entity* entity = m_view->addObject(outer);
    QVERIFY(entity);
    QCOMPARE(entity->getMesh()->getName(), std::string("obj1.mesh"));
    QCOMPARE(static_cast<Ogre::MovableObject*>(entity), outer->get3DOgreModel());
    // any_cast throws unless the type is exactly the one stored, so the element is asked for as
    // its base class pointer, and the node's value below as an int.
    QCOMPARE(Ogre::any_cast<CTipiElementi*>(entity->getUserObjectBindings().getUserAny()),
             static_cast<CTipiElementi*>(outer));
    Ogre::SceneNode* node = entity->getParentSceneNode();
    QCOMPARE(node->getParentSceneNode(), m_view->sceneManager()->getRootSceneNode());
    QCOMPARE(Ogre::any_cast<int>(node->getUserObjectBindings().getUserAny()), outer->type());
    // Plan x and y become OGRE x and z. The object's height of 100 isn't in the node, which stays
    // at 0; it goes into the vertices.
    QVERIFY2(node->getPosition().distance(Ogre::Vector3(300, 0, 200)) < 1e-3,
             testo(node->getPosition()).constData());
    // The children are the object's mesh; none holds anything of its own.
    for (CTipiElementi* child : {static_cast<CTipiElementi*>(slab), static_cast<CTipiElementi*>(nested),
                                 static_cast<CTipiElementi*>(mesh), static_cast<CTipiElementi*>(box)})
        QVERIFY(!child->get3DOgreModel());
    // The bounds moved into the node's frame: the slab starts at its origin.
    const Ogre::AxisAlignedBox bounds = entity->getMesh()->getBounds();
    QVERIFY(bounds.isFinite());
    // Bounds left in scene coordinates would start at 300 and 200 instead of 0.
    QVERIFY2(std::abs(bounds.getMinimum().x) < 1e-3 && std::abs(bounds.getMinimum().z) < 1e-3,
             testo(bounds.getMinimum()).constData());
    QCOMPARE(m_view->quotaObj(), 0.0);
    verifica();
}

void TestObjects3D::nestedObjectsLiftTheirMeshes()
{
    // A mesh before and one after the nested object, and one inside it:
    // heights 0 to 40 on a mesh 20 above its parent.
    CTipoObjRec* outer = oggetto(m_floor, QPointF(0, 0), 100);
    addTestMesh(outer, m_w, kTriMesh);
    CTipoObjRec* nested = oggetto(outer, QPointF(0, 0), 50);
    addTestMesh(nested, m_w, kTriMesh);
    addTestMesh(outer, m_w, kTriMesh);
    m_view->resetQuotaObj(0);
    Ogre::Entity* entity = m_view->addObject(outer);
    QVERIFY(entity);
    QList<QPair<double, double>> got;
    // The submeshes come in the order of the children, with the nested object's mesh in the place
    // of the nested object.
    for (const Ogre::SubMesh* sub : entity->getMesh()->getSubMeshes())
        got << altezze(sub);
    // Own meshes: 100 + 20 = 120, up to 120 + 40 = 160. Inside the nested object 50 more: 170 to
    // 210.
    const QPair<double, double> own(120, 160), inner(170, 210);
    // The third pair shows that the nested object's 50 is taken back after it; otherwise the last
    // mesh would stand at 170 too.
    const QList<QPair<double, double>> want{own, inner, own};
    // An exact comparison works here because these whole numbers pass through the buffer's floats
    // unchanged.
    QCOMPARE(got, want);
}

void TestObjects3D::framesOfANestedWallHangUnderTheOuterNode()
{
    CTipoObjRec* outer = oggetto(m_floor, QPointF(100, 100), 30);
    CTipoObjRec* nested = oggetto(outer, QPointF(0, 0), 0);
    CTipoMurRec* wall = muro(nested, QLineF(100, 100, 600, 100));
    CTipoObjRec* frame = finestra(wall, 200);
    m_view->resetQuotaObj(0);
    Ogre::Entity* entity = m_view->addObject(outer);
    QVERIFY(entity);
    // The wall's own geometry is part of the outer object's mesh, so the wall has no body, while
    // the frame in its opening still gets an entity.
    QVERIFY(!wall->get3DOgreModel());
    Ogre::Entity* shown = entitaDi(frame);
    QVERIFY(shown);
    QCOMPARE(shown->getParentSceneNode()->getParentSceneNode(), entity->getParentSceneNode());
    // At the outer object's base height.
    QCOMPARE(double(shown->getParentSceneNode()->getPosition().y), 30.0);
    verifica();
}

void TestObjects3D::nothingBuildableLeavesNothing()
{
    CTipoObjRec* object = oggetto(m_floor, QPointF(50, 50));
    new CTipoTxtRec(QStringLiteral("solo testo"), object);
    // Counted before the build, so that a node made and then left empty would show.
    const size_t nodes = m_view->sceneManager()->getRootSceneNode()->numChildren();
    QVERIFY(!m_view->addObject(object));
    QVERIFY(!object->get3DOgreModel());
    QCOMPARE(m_view->sceneManager()->getRootSceneNode()->numChildren(), nodes);
    QVERIFY(!Ogre::MeshManager::getSingleton().resourceExists("obj1.mesh", Ogre::RGN_DEFAULT));
    // The prototype and a hidden floor use no number.
    CTipoObjRec* prototype = oggetto(m_floor, QPointF(0, 0));
    scatola(prototype, QRectF(0, 0, 10, 10), 10);
    prototype->setObjectName(QStringLiteral("Default"));
    QVERIFY(!m_view->addObject(prototype));
    m_floor->setLcVis3D(false);
    QVERIFY(!m_view->addObject(prototype));
    m_floor->setLcVis3D(true);
    // The one number used is that of the object holding a text: it is spent even though no mesh
    // remains.
    QCOMPARE(m_view->objCount(), quint64(1));
    prototype->setObjectName(QString());
    prototype->setParentItem(nullptr);
    delete prototype;
    verifica();
}

void TestObjects3D::everyHundredthObjectIsLogged()
{
    QList<CTipoObjRec*> objects;
    for (int i = 0; i < 100; ++i) {
        CTipoObjRec* object = oggetto(m_floor, QPointF(20 * i, 0));
        scatola(object, QRectF(0, 0, 10, 10), 10);
        objects << object;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("veltocad.trace.debug=true"));
    g_messaggi.clear();
    // Installed after the objects are made, so the list holds what building them logs.
    const QtMessageHandler before = qInstallMessageHandler(raccogli);
    for (CTipoObjRec* object : qAsConst(objects))
        m_view->addObject(object);
    // Put back before the first check, since a failed check returns at once and would leave the
    // collecting handler in place.
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QString());
    // The first filter finds the hundredth object's line, once; the second, matching any number,
    // shows that objects 1 to 99 logged none.
    QCOMPARE(g_messaggi.filter(QStringLiteral("obj100.mesh")).size(), 1);
    QCOMPARE(g_messaggi.filter(QRegularExpression(QStringLiteral("obj\\d+\\.mesh"))).size(), 1);
    verifica();
}

void TestObjects3D::centroidOfANode_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("shadows");
    QTest::newRow("no entity") << false << false;
    QTest::newRow("a box") << true << false;
    QTest::newRow("a box, shadows on") << true << true;
}

void TestObjects3D::centroidOfANode()
{
    QFETCH(bool, box);
    QFETCH(bool, shadows);
    // After init has emptied the model and before the object is built, so the shadow rows differ
    // in how the body is made and must still give the same centroid.
    ombre(shadows);
    Ogre::SceneNode* empty = m_view->sceneManager()->getRootSceneNode()->createChildSceneNode();
    // Away from the origin, so that the zero expected for a node without an entity can't be
    // mistaken for its position.
    empty->setPosition(500, 20, 500);
    if (!box) {
        QCOMPARE(m_view->computeSceneNodeCentroid(empty), Ogre::Vector3::ZERO);
        QCOMPARE(m_view->computeSceneNodeCentroid(nullptr), Ogre::Vector3::ZERO);
        m_view->sceneManager()->destroySceneNode(empty);
        return;
    }
    m_view->sceneManager()->destroySceneNode(empty);
    CTipoObjRec* object = oggetto(m_floor, QPointF(200, 300));
    scatola(object, QRectF(0, 0, 100, 50), 30);
    Ogre::Entity* entity = m_view->addObject(object);
    QVERIFY(entity);
    const Ogre::Vector3 c = m_view->computeSceneNodeCentroid(entity->getParentSceneNode());
    // Half the box added to the object's position: 200 + 100 / 2 = 250 and 300 + 50 / 2 = 325. The
    // height is only asked to lie inside the box.
    QVERIFY2(std::abs(c.x - 250) < 0.01 && std::abs(c.z - 325) < 0.01 && c.y > 0 && c.y < 30,
             testo(c).constData());
}

void TestObjects3D::framesHangAtTheWallsBase()
{
    CTipoMurRec* wall = muro(m_floor, QLineF(100, 50, 900, 50));
    CTipoObjRec* frames[2] = {finestra(wall, 200), finestra(wall, 500)};
    Ogre::Entity* entity = m_view->addWall(wall);
    QVERIFY(entity);
    Ogre::SceneNode* node = entity->getParentSceneNode();
    QCOMPARE(node->numChildren(), size_t(2));
    for (CTipoObjRec* frame : frames) {
        Ogre::Entity* shown = entitaDi(frame);
        QVERIFY(shown);
        QCOMPARE(shown->getMesh()->getNumSubMeshes() > 0, true);
        Ogre::SceneNode* at = shown->getParentSceneNode();
        QCOMPARE(at->getParentSceneNode(), node);
        // Through the wall's node, at the frame's plan origin and the
        // wall's base.
        const QPointF p = frame->mapToScene(QPointF(0, 0));
        // The position in the world, worked out through the parent nodes; getPosition would give
        // it relative to the wall's node.
        const Ogre::Vector3 world = at->_getDerivedPosition();
        QVERIFY2(world.distance(Ogre::Vector3(Ogre::Real(p.x()), 0, Ogre::Real(p.y()))) < 1e-3,
                 testo(world).constData());
    }
    verifica();
}

void TestObjects3D::framesTurnWithTheWall()
{
    CTipoMurRec* wall = muro(m_floor, QLineF(100, 50, 900, 50));
    CTipoObjRec* frame = finestra(wall, 300);
    // Built once on its own: the wall's build takes that body away.
    Ogre::Entity* alone = m_view->addObject(frame);
    QVERIFY(alone);
    // A copy of the name, because the wall's build destroys this entity and the pointer can't be
    // used afterwards.
    const std::string aloneName = alone->getName();
    Ogre::Entity* entity = m_view->addWall(wall);
    QVERIFY(entity);
    wall->setOgre3DModel(entity);
    QVERIFY(!m_view->sceneManager()->hasEntity(aloneName));
    QVERIFY(entitaDi(frame));
    verifica();
    // Kept by value: updateWall builds the frame's node again, so a reference into the old one
    // would not last.
    const Ogre::Quaternion before = entitaDi(frame)->getParentSceneNode()->getOrientation();
    const double angleBefore = wall->getAxeScene().angle();

    wall->ruota(wall->getAxeScene().p1(), 90, true, true);
    const double turned = wall->getAxeScene().angle() - angleBefore;
    // The remainder brings the turn between -180 and 180, so 270 counts as -90. Without this check
    // a wall that had not turned would pass the comparison below with 0 on both sides.
    QVERIFY2(std::abs(std::remainder(turned, 360.0)) > 89.9, qPrintable(QString::number(turned)));
    QVERIFY(m_view->updateWall(wall));
    Ogre::Entity* shown = entitaDi(frame);
    QVERIFY(shown);
    QCOMPARE(shown->getParentSceneNode()->getParentSceneNode(), entitaDi(wall)->getParentSceneNode());
    const Ogre::Quaternion after = shown->getParentSceneNode()->getOrientation();
    // The rotation leading from the old orientation to the new. Both are turns about the vertical,
    // so yaw is all of it, and its sign agrees with QLineF's angle because plan y, which points
    // down, becomes z.
    const Ogre::Radian between = (before.Inverse() * after).getYaw();
    QVERIFY2(std::abs(std::remainder(double(between.valueDegrees()) - turned, 360.0)) < 0.01,
             qPrintable(QString::number(double(between.valueDegrees()))));
    verifica();
}

void TestObjects3D::aFrameWithNothingGetsNoNode()
{
    CTipoMurRec* wall = muro(m_floor, QLineF(0, 0, 600, 0));
    // Two ways to have nothing to show: this frame holds only a text, the next has a box but is
    // hidden in 3D.
    CTipoObjRec* empty = finestra(wall, 100, false);
    CTipoObjRec* hidden = finestra(wall, 300);
    hidden->setVisible3D(false);
    Ogre::Entity* entity = m_view->addWall(wall);
    QVERIFY(entity);
    wall->setOgre3DModel(entity);
    QCOMPARE(entity->getParentSceneNode()->numChildren(), size_t(0));
    QVERIFY(!empty->get3DOgreModel());
    QVERIFY(!hidden->get3DOgreModel());
    verifica();
}

void TestObjects3D::rebuildsFreeTheFrames()
{
    CTipoMurRec* wall = muro(m_floor, QLineF(0, 0, 800, 0));
    finestra(wall, 200);
    CTipoObjRec* frame = finestra(wall, 500);
    wall->setOgre3DModel(m_view->addWall(wall));
    // Counts what the mesh manager holds, whoever made it, so a mesh that lost its entity is still
    // seen.
    const auto meshes = [] {
        size_t n = 0;
        auto it = Ogre::MeshManager::getSingleton().getResourceIterator();
        for (; it.hasMoreElements(); it.getNext())
            ++n;
        return n;
    };
    const size_t count = meshes();
    // Five rounds: one mesh left behind in each would raise the count by five.
    for (int i = 0; i < 5; ++i)
        QVERIFY(m_view->updateWall(wall));
    QCOMPARE(meshes(), count);
    verifica();
    // The wall's body goes with its frames: nothing hangs on.
    m_view->removeEntity(wall);
    // The wall's pointer is cleared by hand after the removal, while the frame's, checked next,
    // has to be cleared by the removal itself.
    wall->setOgre3DModel(nullptr);
    QVERIFY(!frame->get3DOgreModel());
    QCOMPARE(meshes(), size_t(1)); // the marker's sphere
    // A node directly under the root with nothing attached would be one left over from a removed
    // body.
    for (const Ogre::Node* node : m_view->sceneManager()->getRootSceneNode()->getChildren())
        QVERIFY(static_cast<const Ogre::SceneNode*>(node)->numAttachedObjects() > 0);
}

void TestObjects3D::editingAChildRebuildsItsObject()
{
    CTipoObjRec* object = oggetto(m_floor, QPointF(0, 0));
    CTipoSolSpezRec* slab = solaio(object);
    CTipoRetRec* box = scatola(object, QRectF(300, 0, 50, 50), 80);
    m_view->resetQuotaObj(0);
    object->setOgre3DModel(m_view->addObject(object));
    QVERIFY(object->get3DOgreModel());
    // Null because the slab has no body to return; the call rebuilds the object around it instead.
    QVERIFY(!m_view->updateSlab(slab));
    QVERIFY(!m_view->updateRet(box));
    QVERIFY(!slab->get3DOgreModel() && !box->get3DOgreModel());
    // One number for each build: addObject took 1, the slab's update 2 and the box's update 3.
    QCOMPARE(entitaDi(object)->getMesh()->getName(), std::string("obj3.mesh"));
    verifica();
    // Through the object's own hook, too.
    object->update3D();
    QCOMPARE(entitaDi(object)->getMesh()->getName(), std::string("obj4.mesh"));
    verifica();
}

void TestObjects3D::drawingsRebuildTheirElements()
{
    auto* block = new DXFGraphicsItem(m_floor);
    block->setMyDocument(m_w);
    block->setVisible3D(true);
    CTipoRetRec* box = scatola(block, QRectF(0, 0, 60, 60), 40);
    CTipoObjRec* object = oggetto(block, QPointF(200, 0));
    scatola(object, QRectF(0, 0, 30, 30), 30);
    const size_t before = m_view->sceneManager()->getMovableObjects("Entity").size();
    block->update3D();
    QVERIFY(box->get3DOgreModel());
    QVERIFY(object->get3DOgreModel());
    // Again: each element keeps one body, the old ones gone.
    block->update3D();
    // Two more than before: the box, and the object with its inner box as a single entity. Bodies
    // kept from the first update would make it four.
    QCOMPARE(m_view->sceneManager()->getMovableObjects("Entity").size(), before + 2);
    block->setVisible3D(false);
    block->update3D();
    QVERIFY(!box->get3DOgreModel() && !object->get3DOgreModel());
    QCOMPARE(m_view->sceneManager()->getMovableObjects("Entity").size(), before);
}

void TestObjects3D::aChildsOwnBodyGoes()
{
    // A box with a body of its own, then moved into an object, as a redo of
    // a grouping brings its copies back before the object.
    CTipoRetRec* box = scatola(m_floor, QRectF(0, 0, 50, 50), 50);
    Ogre::Entity* own = m_view->addCube(box);
    QVERIFY(own);
    // Copied while the entity exists; addObject destroys it, and the name is then used to show
    // that it is gone.
    const std::string name = own->getName();
    CTipoObjRec* object = oggetto(m_floor, QPointF(0, 0));
    box->setParentItem(object);
    // Inside an object no builder gives it one again.
    QVERIFY(!m_view->addCube(box));
    // The refused call leaves the old body where it was; it is the build of the object that takes
    // it away.
    QCOMPARE(static_cast<Ogre::MovableObject*>(own), box->get3DOgreModel());
    m_view->resetQuotaObj(0);
    QVERIFY(m_view->addObject(object));
    QVERIFY(!box->get3DOgreModel());
    QVERIFY(!m_view->sceneManager()->hasEntity(name));
    verifica();
}

QTEST_MAIN(TestObjects3D)
#include "tst_gl_objects3d.moc"
