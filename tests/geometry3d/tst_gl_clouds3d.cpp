// Point clouds in the 3D view under X: one point mesh a visible part with
// its buffers, names and bounds, what the section switches show, turns,
// the section planes, and the cloud commands followed in 3D and undone.
#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QWindow>
#include <QtGui/private/qwindow_p.h>
#include <QtTest>

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>

#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/razedpointcloud.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scene/changecoloresezionecloud.h"
#include "scene/changequotasezionecloud.h"
#include "scene/ruotacloudcommand.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"
#include "modello3daudit.h"
#include "vista3dprova.h"

namespace {

using Punti = QVector<float>;

// Where the tests' clouds stand, far from what the window starts with.
constexpr float kX = 5000, kZ = 5000;

std::vector<Ogre::Vector3> posizioni(const RAzEDPointcloud* part)
{
    std::vector<Ogre::Vector3> out;
    const Ogre::VertexData* data = part->msh()->sharedVertexData;
    if (data->vertexCount == 0)
        return out;
    std::vector<float> raw(data->vertexCount * 3);
    data->vertexBufferBinding->getBuffer(0)->readData(0, raw.size() * sizeof(float), raw.data());
    for (size_t i = 0; i < data->vertexCount; ++i)
        out.emplace_back(raw[3 * i], raw[3 * i + 1], raw[3 * i + 2]);
    return out;
}

// The outline of a square 200 across, a point every 10.
Punti quadratoDiPunti()
{
    Punti square;
    for (int i = 0; i <= 200; i += 10)
        square << float(i) << 0.f << 0.f << float(i) << 0.f << 200.f << 0.f << 0.f << float(i) << 200.f << 0.f
               << float(i);
    return square;
}

QList<Ogre::Entity*> piani(Ogre::SceneManager* scene)
{
    QList<Ogre::Entity*> out;
    for (const auto& entry : scene->getMovableObjects("Entity"))
        if (entry.first.rfind("planeEntity", 0) == 0)
            out << static_cast<Ogre::Entity*>(entry.second);
    return out;
}

} // namespace

class TestClouds3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hiddenPartsGiveNothing();
    void takenNodeNameIsSkipped();
    void visiblePartsTakeConsecutiveNames();
    void buffersHoldTheShownPoints();
    void partWithoutColours();
    void previewAndCommitReachTheBuffers();
    void bothSwitchesOffShowNoPoint();
    void turnAboutTheVertical_data();
    void turnAboutTheVertical();
    void planesOneACloud();
    void aModelWithCloudsPassesTheAudit();
    void switch3DHidesAndShowsThePlanes();
    void planOpacityFollowsTheFloorSwitch();
    void newColourMakesTheMaterialAgain();
    void planesStayOutOfTheModelBox();
    void onlyCloudsShownIn3DGetAPlane();
    void commandsMoveThePartsAndUndoRestores();
    void panelSwitchAndSliderShowAndMoveThePlane();
    void panelAboveBelowAndTypedTurnIn3D();
    void dragAsksForNoFrameTillTheRelease();
    void dragReleaseUndoRedoAsBuilt_data();
    void dragReleaseUndoRedoAsBuilt();
    void selectionBoxFollowsTheSelection();

private:
    CTipoCloudRec* nuvola(const QVector<Punti>& parts, bool riadatta = true);
    QImage scatto();

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QList<CTipoCloudRec*> m_clouds;
};

void TestClouds3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
    QVERIFY(Ogre::MaterialManager::getSingleton().resourceExists("Pointcloud", Ogre::RGN_INTERNAL));
}

void TestClouds3D::init()
{
    m_floor = m_fixture.begin();
    m_floor->setQuotaLuc(300);
    m_floor->setLcVis3D(true);
    m_floor->setQuotaSezioneCloud(150);
    m_floor->setVediSezioneCloud(true);
    m_floor->setVediSezioneCLoud3D(true);
    m_w->ui->checkBox_3dView->setChecked(true);
    m_w->ui->checkBox_3dView_sotto->setChecked(true);
}

void TestClouds3D::cleanup()
{
    for (CTipoCloudRec* cloud : qAsConst(m_clouds))
        cloud->destroySectionPlane();
    m_clouds.clear();
    m_fixture.end();
    m_w->gPOF.visSoloPnAtt3D = false;
}

CTipoCloudRec* TestClouds3D::nuvola(const QVector<Punti>& parts, bool fit)
{
    auto* cloud = new CTipoCloudRec(m_floor);
    cloud->setMyDocument(m_w);
    for (const Punti& p : parts) {
        auto* part = new RAzEDPointcloud(m_w);
        std::vector<float> xyz(p.begin(), p.end());
        for (size_t i = 0; i < xyz.size(); i += 3) {
            xyz[i] += kX;
            xyz[i + 2] += kZ;
        }
        part->setPunti(xyz, std::vector<quint32>(xyz.size() / 3, 0xff0000ffu));
        cloud->aggiungiParte(part);
    }
    cloud->setTotalePunti(cloud->numeroPunti64());
    if (fit)
        cloud->riadatta();
    m_clouds << cloud;
    return cloud;
}

QImage TestClouds3D::scatto()
{
    // From above the tests' corner, looking down on it.
    const Ogre::Vector3 centre(kX + 100, 300, kZ);
    m_view->cameraNode()->setPosition(centre + Ogre::Vector3(0, 800, 1));
    m_view->cameraNode()->lookAt(centre, Ogre::Node::TS_WORLD);
    m_view->renderNow();
    QWindow* window = m_w->mainOgre3D();
    return window->screen()->grabWindow(window->winId()).toImage();
}

void TestClouds3D::hiddenPartsGiveNothing()
{
    CTipoCloudRec* cloud = nuvola({{0, 0, 0, 10, 0, 0}, {5, 5, 5}});
    for (RAzEDPointcloud* part : *cloud->pointClouds())
        part->setVisibilePianta(false);
    const quint64 count = m_view->cloudCount();
    const size_t nodes = m_view->sceneManager()->getRootSceneNode()->numChildren();
    QCOMPARE(m_view->addPointsCloud(cloud), static_cast<Ogre::Entity*>(nullptr));
    QCOMPARE(m_view->cloudCount(), count);
    QVERIFY(!m_view->sceneManager()->hasSceneNode("cloudnode1")
            || m_view->sceneManager()->getSceneNode("cloudnode1")->numAttachedObjects() > 0);
    // No node, and no plane either: nothing at all was made.
    QCOMPARE(m_view->sceneManager()->getRootSceneNode()->numChildren(), nodes);
}

void TestClouds3D::takenNodeNameIsSkipped()
{
    Ogre::SceneManager* scene = m_view->sceneManager();
    int free = 1;
    while (scene->hasSceneNode("cloudnode" + std::to_string(free)))
        ++free;
    Ogre::SceneNode* taken = scene->getRootSceneNode()->createChildSceneNode("cloudnode" + std::to_string(free));
    CTipoCloudRec* cloud = nuvola({{0, 0, 0, 10, 0, 0}});
    Ogre::Entity* entity = m_view->addPointsCloud(cloud);
    QVERIFY(entity);
    QCOMPARE(entity->getParentSceneNode()->getName(), "cloudnode" + std::to_string(free + 1));
    scene->destroySceneNode(taken);
}

void TestClouds3D::visiblePartsTakeConsecutiveNames()
{
    CTipoCloudRec* cloud = nuvola({{0, 0, 0, 10, 0, 0}, {500, 80, 500}, {-40, -10, 20, -30, 5, 0}});
    const std::vector<RAzEDPointcloud*>& parts = *cloud->pointClouds();
    parts[1]->setVisibilePianta(false);
    const quint64 n = m_view->cloudCount();
    Ogre::Entity* entity = m_view->addPointsCloud(cloud);
    const std::string first = std::to_string(n + 1), second = std::to_string(n + 2);
    QVERIFY(entity);
    QCOMPARE(entity->getName(), "encloud" + second);
    QCOMPARE(entity->getMesh()->getName(), "cloud" + second);
    QCOMPARE(parts[0]->entity()->getName(), "encloud" + first);
    QCOMPARE(parts[0]->msh()->getName(), "cloud" + first);
    QCOMPARE(parts[1]->entity(), static_cast<Ogre::Entity*>(nullptr));
    QCOMPARE(parts[2]->entity(), entity);
    QCOMPARE(static_cast<Ogre::MovableObject*>(entity), cloud->get3DOgreModel());
    QCOMPARE(entity->getSubEntity(0)->getMaterialName(), std::string("Pointcloud"));
    QVERIFY(!entity->getCastShadows());
    // The volume covers every part, the hidden one too.
    const Ogre::AxisAlignedBox& volume = cloud->boundingVolume();
    QCOMPARE(volume.getMinimum(), Ogre::Vector3(kX - 40, -10, kZ + 0));
    QCOMPARE(volume.getMaximum(), Ogre::Vector3(kX + 500, 80, kZ + 500));
    // Each shown part's mesh is bounded by its own points.
    for (RAzEDPointcloud* part : {parts[0], parts[2]}) {
        const Ogre::AxisAlignedBox own = part->calculateVolumeBox();
        const Ogre::AxisAlignedBox bounds = part->msh()->getBounds();
        QVERIFY(bounds.contains(own));
        QVERIFY(bounds.getSize().length() < own.getSize().length() + 5);
    }
    // The node stands at the floor's level plus the reference height.
    QCOMPARE(entity->getParentSceneNode()->getPosition(), Ogre::Vector3(0, 300, 0));
}

void TestClouds3D::buffersHoldTheShownPoints()
{
    CTipoCloudRec* cloud = nuvola({{1, 2, 3, 4, 5, 6, 7, 8, 9}});
    RAzEDPointcloud* part = cloud->pointClouds()->front();
    part->setPunti(part->getPointsarray(), {0x11223344u, 0x55667788u, 0x99aabbccu});
    QVERIFY(m_view->addPointsCloud(cloud));
    const Ogre::MeshPtr& mesh = part->msh();
    QCOMPARE(int(mesh->getNumSubMeshes()), 1);
    QVERIFY(mesh->getSubMesh(0)->useSharedVertices);
    QCOMPARE(mesh->getSubMesh(0)->operationType, Ogre::RenderOperation::OT_POINT_LIST);
    const Ogre::VertexData* data = mesh->sharedVertexData;
    QCOMPARE(data->vertexCount, size_t(3));
    const Ogre::VertexElement* position = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    const Ogre::VertexElement* colour = data->vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE);
    QVERIFY(position && colour);
    QCOMPARE(position->getType(), Ogre::VET_FLOAT3);
    QCOMPARE(position->getSource(), quint16(0));
    QCOMPARE(colour->getType(), Ogre::VET_UBYTE4_NORM);
    QCOMPARE(colour->getSource(), quint16(1));
    const Ogre::HardwareVertexBufferSharedPtr colours = data->vertexBufferBinding->getBuffer(1);
    QCOMPARE(colours->getUsage(), Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY);
    QCOMPARE(data->vertexBufferBinding->getBuffer(0)->getUsage(), Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY);
    std::vector<Ogre::Vector3> expected{{kX + 1, 2, kZ + 3}, {kX + 4, 5, kZ + 6}, {kX + 7, 8, kZ + 9}};
    QCOMPARE(posizioni(part), expected);
    // Red in the low byte reaches the GPU first.
    unsigned char bytes[12];
    colours->readData(0, sizeof(bytes), bytes);
    QCOMPARE(int(bytes[0]), 0x44);
    QCOMPARE(int(bytes[3]), 0x11);
    QCOMPARE(int(bytes[8]), 0xcc);
}

void TestClouds3D::partWithoutColours()
{
    const pcloud points[2] = {{1, 2, 3}, {4, 5, 6}};
    auto* bare = new RAzEDPointcloud(m_w, "nuvolaSenzaColori", "General", 2, points, nullptr);
    QVERIFY(bare->msh());
    QVERIFY(!bare->haColori());
    QVERIFY(!bare->msh()->sharedVertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE));
    QCOMPARE(bare->msh()->sharedVertexData->vertexCount, size_t(2));
    CTipoCloudRec* cloud = nuvola({});
    cloud->aggiungiParte(bare);
    Ogre::Entity* entity = m_view->addPointsCloud(cloud);
    QVERIFY(entity);
    QCOMPARE(entity->getSubEntity(0)->getMaterialName(), std::string("neutral"));
    // Merged into a coloured part, its points come in white.
    RAzEDPointcloud coloured(m_w);
    coloured.setPunti({7, 8, 9}, {0xff0000ffu});
    bare->addPointsToGroup(&coloured);
    QCOMPARE(coloured.getColorsarray(), (std::vector<quint32>{0xffffffffu, 0xffffffffu, 0xff0000ffu}));
    Ogre::MeshManager::getSingleton().remove("nuvolaSenzaColori", "General");
}

void TestClouds3D::previewAndCommitReachTheBuffers()
{
    CTipoCloudRec* cloud = nuvola({{0, 0, 0, 1, 0, 0, 50, 0, 0, 51, 0, 0}});
    QVERIFY(m_view->addPointsCloud(cloud));
    RAzEDPointcloud* part = cloud->pointClouds()->front();
    QCOMPARE(part->reducePoints(10, {}, false), 2);
    const std::vector<Ogre::Vector3> shown{{kX, 0, kZ}, {kX + 50, 0, kZ}};
    QCOMPARE(posizioni(part), shown);
    part->updatePoints();
    QCOMPARE(posizioni(part), shown);
    QCOMPARE(part->size(), std::uint64_t(2));
    part->clear3d();
    QCOMPARE(part->msh()->sharedVertexData->vertexCount, size_t(0));
    QVERIFY(!part->bufferPosizioni());
    part->restore();
    QCOMPARE(posizioni(part), shown);
}

void TestClouds3D::bothSwitchesOffShowNoPoint()
{
    CTipoCloudRec* cloud = nuvola({{0, 0, 0, 10, 0, 0}, {5, 5, 5}});
    m_w->ui->checkBox_3dView->setChecked(false);
    m_w->ui->checkBox_3dView_sotto->setChecked(false);
    QVERIFY(m_view->addPointsCloud(cloud));
    for (RAzEDPointcloud* part : *cloud->pointClouds()) {
        QVERIFY(part->entity());
        QCOMPARE(part->msh()->sharedVertexData->vertexCount, size_t(0));
    }
}

void TestClouds3D::turnAboutTheVertical_data()
{
    QTest::addColumn<bool>("relative");
    QTest::addColumn<double>("turn");
    QTest::addColumn<double>("stored");
    QTest::newRow("relative adds") << true << 30.0 << 40.0;
    QTest::newRow("absolute sets") << false << 20.0 << 30.0;
}

void TestClouds3D::turnAboutTheVertical()
{
    QFETCH(bool, relative);
    QFETCH(double, turn);
    QFETCH(double, stored);
    CTipoCloudRec* cloud = nuvola({{100, 0, 0}});
    const Ogre::Vector3 centre(kX, 0, kZ);
    cloud->ruotaAsse(2, centre, 10, false);
    QVERIFY(m_view->addPointsCloud(cloud));
    RAzEDPointcloud* part = cloud->pointClouds()->front();
    const Ogre::Vector3 before = part->punto(0);
    m_view->cloudRotateZ(centre, 30, cloud, relative);
    QCOMPARE(cloud->rotazioneZ(), stored);
    const Ogre::Radian a = (part->punto(0) - centre).angleBetween(before - centre);
    QVERIFY2(std::abs(double(a.valueDegrees()) - turn) < 1e-3, qPrintable(QString::number(a.valueDegrees())));
    // The buffers and the plane follow.
    QVERIFY(posizioni(part).front().positionEquals(part->punto(0), 1e-3f));
    QVERIFY(cloud->sectionEntity());
}

void TestClouds3D::planesOneACloud()
{
    CTipoCloudRec* a = nuvola({{0, 0, 0, 10, 0, 0}});
    CTipoCloudRec* b = nuvola({{0, 0, 50, 10, 0, 60}});
    QVERIFY(a->sectionEntity() && b->sectionEntity());
    QVERIFY(a->sectionEntity()->getName() != b->sectionEntity()->getName());
    QCOMPARE(a->sectionEntity()->getMesh()->getName(), "mesh_" + a->sectionEntity()->getName());
    const int before = piani(m_view->sceneManager()).size();
    m_view->aggiornaSezione();
    m_view->aggiornaSezione();
    QCOMPARE(piani(m_view->sceneManager()).size(), before);
    QVERIFY(a->sectionEntity() && b->sectionEntity());
    QVERIFY(!a->sectionEntity()->getCastShadows());
}

// The model audit knows a cloud: its parts are its entities and its plane
// stands for no element.
void TestClouds3D::aModelWithCloudsPassesTheAudit()
{
    nuvola({{0, 0, 0, 10, 0, 0}, {5, 5, 5, 20, 5, 5}});
    nuvola({{0, 0, 50, 10, 0, 60}});
    m_w->aggiornaModello3D();
    QStringList faults = verificaModello3D(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    faults = differenzeDaRicostruzione(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestClouds3D::switch3DHidesAndShowsThePlanes()
{
    CTipoCloudRec* cloud = nuvola({{0, 0, 0, 10, 0, 0}});
    m_floor->setVediSezioneCLoud3D(false);
    m_view->aggiornaSezione();
    QVERIFY(cloud->sectionEntity());
    QVERIFY(!cloud->sectionEntity()->isVisible());
    m_floor->setQuotaSezioneCloud(80);
    m_floor->setVediSezioneCLoud3D(true);
    m_view->aggiornaSezione();
    QVERIFY(cloud->sectionEntity()->isVisible());
    QCOMPARE(cloud->sectionNode()->getPosition().y, Ogre::Real(380));
    QCOMPARE(cloud->zSez(), 380.0);
}

void TestClouds3D::planOpacityFollowsTheFloorSwitch()
{
    CTipoCloudRec* cloud = nuvola({{0, 0, 0, 10, 0, 0}});
    m_floor->setVediSezioneCloud(false);
    m_view->aggiornaSezione();
    QCOMPARE(cloud->opacity(), 0.2);
    m_floor->setVediSezioneCloud(true);
    m_view->aggiornaSezione();
    QCOMPARE(cloud->opacity(), 1.0);
}

void TestClouds3D::newColourMakesTheMaterialAgain()
{
    CTipoCloudRec* cloud = nuvola({{0, 0, 0, 10, 0, 0}});
    const QColor before = m_w->gPOE.colorePianoSezione;
    m_w->getUndoStack()->push(new ChangeColoreSezioneCloud(QColor(255, 0, 0, 128), m_w));
    Ogre::MaterialPtr material = cloud->sectionEntity()->getSubEntity(0)->getMaterial();
    QCOMPARE(material->getName(), std::string("SectionColor"));
    QCOMPARE(material, m_view->colorSection());
    const Ogre::ColourValue d = material->getTechnique(0)->getPass(0)->getDiffuse();
    QVERIFY(d.r > 0.99f && d.g < 0.01f && d.b < 0.01f && std::abs(d.a - 128 / 255.f) < 0.01f);
    m_w->getUndoStack()->undo();
    QCOMPARE(m_w->gPOE.colorePianoSezione, before);
    const Ogre::ColourValue back = m_view->colorSection()->getTechnique(0)->getPass(0)->getDiffuse();
    QVERIFY(std::abs(back.b - float(before.blueF())) < 0.01f && back.r < 0.01f);
}

void TestClouds3D::planesStayOutOfTheModelBox()
{
    CTipoCloudRec* cloud = nuvola({{0, 0, 0, 10, 0, 0}});
    QVERIFY(m_view->addPointsCloud(cloud));
    QVERIFY(cloud->sectionEntity());
    const Ogre::AxisAlignedBox model = m_view->modelBoundingBox();
    // The plane reaches well beyond the points on every side; the box only
    // to them.
    const Ogre::AxisAlignedBox plane = cloud->sectionEntity()->getWorldBoundingBox(true);
    QVERIFY(model.contains(Ogre::Vector3(kX + 10, 300, kZ)));
    QVERIFY(!model.contains(plane.getMaximum()) || !model.contains(plane.getMinimum())
            || model.getMaximum().x < plane.getMaximum().x);
}

void TestClouds3D::onlyCloudsShownIn3DGetAPlane()
{
    CTipoCloudRec* here = nuvola({{0, 0, 0, 10, 0, 0}});
    CTipoLucRec* other = m_fixture.addFloor();
    other->setLcVis3D(true);
    CTipoLucRec* mine = m_floor;
    m_floor = other;
    CTipoCloudRec* there = nuvola({{0, 0, 0, 10, 0, 0}});
    m_floor = mine;
    m_w->gPOF.visSoloPnAtt3D = true;
    m_view->modificaAltezzaSezione(420);
    // Every cloud takes the height, in plan too; only the active floor's
    // cloud keeps a plane.
    QCOMPARE(here->zSez(), 420.0);
    QCOMPARE(there->zSez(), 420.0);
    QVERIFY(there->ricalcolaPianta);
    QVERIFY(here->sectionEntity());
    QCOMPARE(here->sectionNode()->getPosition().y, Ogre::Real(420));
    QVERIFY(!there->sectionEntity());
}

void TestClouds3D::commandsMoveThePartsAndUndoRestores()
{
    // A line of points along x, turned a quarter about the vertical.
    Punti line;
    for (int i = 0; i < 200; ++i)
        line << float(i) << 0.f << 0.f;
    CTipoCloudRec* cloud = nuvola({line});
    QVERIFY(m_view->addPointsCloud(cloud));
    m_floor->setVediSezioneCLoud3D(false);
    m_view->aggiornaSezione();
    const QImage before = scatto();
    RAzEDPointcloud* part = cloud->pointClouds()->front();
    m_w->getUndoStack()->push(new RuotaCloudCommand(Ogre::Vector3(kX + 100, 0, kZ), {cloud}, 90, 2, m_w));
    QVERIFY(posizioni(part).front().positionEquals(Ogre::Vector3(kX + 100, 0, kZ + 100), 1e-2f));
    const QImage turned = scatto();
    QVERIFY(turned != before);
    m_w->getUndoStack()->undo();
    QCOMPARE(scatto(), before);

    // The section's height moves the plane, and its undo moves it back.
    m_floor->setVediSezioneCLoud3D(true);
    m_view->aggiornaSezione();
    const Ogre::Real y = cloud->sectionNode()->getPosition().y;
    auto* height = new ChangeQuotaSezioneCloud(m_w);
    height->setQuota(520);
    m_w->getUndoStack()->push(height);
    QCOMPARE(cloud->sectionNode()->getPosition().y, Ogre::Real(520));
    m_w->getUndoStack()->undo();
    QCOMPARE(cloud->sectionNode()->getPosition().y, y);
}

void TestClouds3D::panelSwitchAndSliderShowAndMoveThePlane()
{
    Punti line;
    for (int i = 0; i < 200; ++i)
        line << float(i) << 0.f << 0.f;
    CTipoCloudRec* cloud = nuvola({line});
    QVERIFY(m_view->addPointsCloud(cloud));
    m_w->ui->toolButton_Freccia->click();
    m_w->ui->toolButton_cloud->click();
    cloud->setSelected(true);
    m_w->riempiPannello(kCloudPanel);
    QCheckBox* switch3D = m_w->ui->checkBox_abilitasezione3D;
    QSlider* height = m_w->ui->horizontalSlider_quotasezione;
    QVERIFY(switch3D->isVisible() && switch3D->isChecked());
    // As after a cloud is loaded: the planes at the floor's section height.
    m_view->aggiornaSezione();
    QCOMPARE(cloud->sectionNode()->getPosition().y, Ogre::Real(450));
    const QImage shown = scatto();

    QTest::mouseClick(switch3D, Qt::LeftButton);
    QVERIFY(!m_floor->vediSezioneCLoud3D());
    QVERIFY(!cloud->sectionEntity()->isVisible());
    const QImage hidden = scatto();
    QVERIFY(hidden != shown);
    QTest::mouseClick(switch3D, Qt::LeftButton);
    QVERIFY(cloud->sectionEntity()->isVisible());
    QCOMPARE(scatto(), shown);

    // The slider to its top lifts the plane towards the eye above.
    height->setFocus();
    QTest::keyClick(height, Qt::Key_End);
    QCOMPARE(m_floor->quotaSezioneCLoud(), qreal(height->maximum()));
    QCOMPARE(cloud->sectionNode()->getPosition().y, Ogre::Real(300 + height->maximum()));
    QVERIFY(scatto() != shown);
    m_w->getUndoStack()->undo();
    QCOMPARE(cloud->sectionNode()->getPosition().y, Ogre::Real(450));
    QCOMPARE(scatto(), shown);
}

void TestClouds3D::panelAboveBelowAndTypedTurnIn3D()
{
    // A line below the section (absolute 300) and one above it (600).
    Punti points;
    for (int i = 0; i < 200; ++i)
        points << float(i) << 0.f << 0.f << float(i) << 300.f << 60.f;
    CTipoCloudRec* cloud = nuvola({points});
    QVERIFY(m_view->addPointsCloud(cloud));
    m_w->ui->toolButton_Freccia->click();
    m_w->ui->toolButton_cloud->click();
    cloud->setSelected(true);
    m_w->riempiPannello(kCloudPanel);
    m_view->aggiornaSezione();
    // No plane in the way of the points.
    QTest::mouseClick(m_w->ui->checkBox_abilitasezione3D, Qt::LeftButton);
    const QImage shown = scatto();
    RAzEDPointcloud* part = cloud->parti().front();

    QTest::mouseClick(m_w->ui->checkBox_3dView, Qt::LeftButton);
    QCOMPARE(part->mostrati(), std::uint64_t(200));
    QVERIFY(!part->mostrato(1) && part->mostrato(0));
    QVERIFY(scatto() != shown);
    QTest::mouseClick(m_w->ui->checkBox_3dView, Qt::LeftButton);
    QCOMPARE(part->mostrati(), std::uint64_t(400));
    QCOMPARE(scatto(), shown);

    // A typed turn about the vertical moves what the 3D view shows; its undo
    // puts it back.
    QLineEdit* field = m_w->ui->lineEdit_cloud_rotZ;
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("90"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(cloud->rotazioneZ(), 90.0);
    QVERIFY(scatto() != shown);
    m_w->getUndoStack()->undo();
    QCOMPARE(cloud->rotazioneZ(), 0.0);
    QCOMPARE(scatto(), shown);
    QTest::mouseClick(m_w->ui->checkBox_abilitasezione3D, Qt::LeftButton);
}

void TestClouds3D::dragAsksForNoFrameTillTheRelease()
{
    // Picked by its left side.
    CTipoCloudRec* cloud = nuvola({quadratoDiPunti()});
    cloud->setSelectableMovable();
    QVERIFY(m_view->addPointsCloud(cloud));
    QVERIFY(m_w->gPOG.elaborazioneInterattiva3D);
    m_w->ui->toolButton_Freccia->click();
    m_w->ui->toolButton_cloud->click();
    m_w->view()->centerOn(kX + 100, kZ + 100);
    QWindow* window3D = m_w->mainOgre3D();
    const auto asked = [&] { return QWindowPrivate::get(window3D)->updateRequestPending; };
    const QPointF edge(kX, kZ + 100);
    viewPressAt(m_w, edge);
    settlePaint();
    QVERIFY(cloud->isSelected());
    // What the press asked of the 3D view, drawn.
    QTRY_VERIFY(!asked());
    const int frames = m_view->framesRendered();
    RAzEDPointcloud* part = cloud->parti().front();
    const std::vector<Ogre::Vector3> before = posizioni(part);
    const QPointF start = cloud->sceneBoundingRect().center();

    // The points wait for the release, so each move's 3D picture is the
    // one already drawn: a frame of it would cost every point again.
    const QPointF end = edge + QPointF(40, -10);
    for (const QPointF at : {edge + QPointF(10, 0), edge + QPointF(25, 5), end}) {
        viewDragTo(m_w, at);
        settlePaint();
        QVERIFY(!asked());
        QCOMPARE(m_view->framesRendered(), frames);
    }
    QVERIFY(posizioni(part) == before);
    QVERIFY(cloud->sceneBoundingRect().center() != start);

    viewReleaseAt(m_w, end);
    QVERIFY(asked() || m_view->framesRendered() > frames);
    const QPointF by = cloud->sceneBoundingRect().center() - start;
    const std::vector<Ogre::Vector3> after = posizioni(part);
    QCOMPARE(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        QVERIFY(after[i].positionEquals(before[i] + Ogre::Vector3(float(by.x()), 0, float(by.y())), 1e-2f));
}

void TestClouds3D::dragReleaseUndoRedoAsBuilt_data()
{
    QTest::addColumn<qreal>("scale");
    // The drag's way in the plan view's pixels, taken in three moves.
    QTest::addColumn<QPoint>("by");
    QTest::newRow("unit zoom") << qreal(1) << QPoint(30, -12);
    QTest::newRow("zoomed out, fractional units") << qreal(0.7) << QPoint(23, 9);
    QTest::newRow("zoomed in") << qreal(2.3) << QPoint(-17, 6);
}

// After the release of a drag in the plan, its undo and its redo, the 3D
// points are the part's points, and the model is the one a fresh build gives.
void TestClouds3D::dragReleaseUndoRedoAsBuilt()
{
    QFETCH(qreal, scale);
    QFETCH(QPoint, by);
    CTipoCloudRec* cloud = nuvola({quadratoDiPunti()});
    cloud->setSelectableMovable();
    // Built whole, as the audit compares it: nothing of the other tests left.
    m_floor->setVediSezioneCLoud3D(false);
    m_w->aggiornaModello3D();
    QVERIFY(cloud->parti().front()->msh());
    m_view->aggiornaSezione();
    m_w->ui->toolButton_Freccia->click();
    m_w->ui->toolButton_cloud->click();
    GraphicsView* view = m_w->view();
    view->setScala(scale);
    view->centerOn(kX + 100, kZ + 100);
    QWidget* viewport = view->viewport();
    const auto comeCostruita = [&](const QString& step) {
        settlePaint();
        const RAzEDPointcloud* part = cloud->parti().front();
        std::vector<Ogre::Vector3> points;
        for (std::uint64_t i = 0; i < part->size(); ++i)
            points.push_back(part->punto(i));
        QVERIFY2(posizioni(part) == points, qPrintable(step));
        std::vector<quint32> colours(part->size());
        part->msh()->sharedVertexData->vertexBufferBinding->getBuffer(1)->readData(
            0, colours.size() * sizeof(quint32), colours.data());
        QVERIFY2(colours == part->getColorsarray(), qPrintable(step));
        const QStringList faults = differenzeDaRicostruzione(m_view);
        QVERIFY2(faults.isEmpty(), qPrintable(step + QStringLiteral(": ") + faults.join(QLatin1Char('\n'))));
    };
    const QPoint from = view->mapFromScene(QPointF(kX, kZ + 100));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    settlePaint();
    QVERIFY(cloud->isSelected());
    const QPointF start = cloud->sceneBoundingRect().center();
    for (int k = 1; k <= 3; ++k) {
        viewDragTo(m_w, view->mapToScene(from + by * k / 3));
        settlePaint();
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, from + by);
    QVERIFY(cloud->sceneBoundingRect().center() != start);
    comeCostruita(QStringLiteral("release"));
    if (QTest::currentTestFailed())
        return;
    m_w->getUndoStack()->undo();
    QCOMPARE(cloud->sceneBoundingRect().center(), start);
    comeCostruita(QStringLiteral("undo"));
    if (QTest::currentTestFailed())
        return;
    m_w->getUndoStack()->redo();
    comeCostruita(QStringLiteral("redo"));
}

// Picked in the plan the cloud shows its box in 3D, and let go it shows none:
// as a fresh build of the model shows it either way.
void TestClouds3D::selectionBoxFollowsTheSelection()
{
    CTipoCloudRec* cloud = nuvola({quadratoDiPunti()});
    cloud->setSelectableMovable();
    m_floor->setVediSezioneCLoud3D(false);
    m_w->aggiornaModello3D();
    m_w->ui->toolButton_Freccia->click();
    m_w->ui->toolButton_cloud->click();
    GraphicsView* view = m_w->view();
    view->setScala(1);
    view->centerOn(kX + 100, kZ + 100);
    const auto boxShown = [cloud] {
        const auto* entity = static_cast<Ogre::Entity*>(cloud->get3DOgreModel());
        return entity && entity->getParentSceneNode() && entity->getParentSceneNode()->getShowBoundingBox();
    };
    const auto asBuilt = [&](bool selected, const QString& step) {
        settlePaint();
        QVERIFY2(cloud->isSelected() == selected, qPrintable(step));
        QVERIFY2(boxShown() == selected, qPrintable(step));
        const QImage shown = scatto();
        m_w->aggiornaModello3D();
        QVERIFY2(boxShown() == selected, qPrintable(step + QStringLiteral(", built again")));
        QVERIFY2(scatto() == shown, qPrintable(step + QStringLiteral(": the picture differs from a fresh build")));
    };
    viewClickAt(m_w, QPointF(kX, kZ + 100));
    asBuilt(true, QStringLiteral("picked"));
    if (QTest::currentTestFailed())
        return;
    m_w->scene()->clearSelection();
    asBuilt(false, QStringLiteral("let go"));
    if (QTest::currentTestFailed())
        return;
    cloud->setSelected(true);
    asBuilt(true, QStringLiteral("picked again"));
}

VELTOCAD_TEST_MAIN(TestClouds3D)
#include "tst_gl_clouds3d.moc"
