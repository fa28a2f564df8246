// The 3D view's start and the frame time of an empty scene, in a fresh
// process each, under a private Xvfb (-displayfd, so parallel runs never
// share a display):
// - the window: the 3D dock shown in the real main window, from the show to
//   the view started (OGRE's root, render window, scene, camera, first
//   light), then frames rendered on demand into the dock's window;
// - the floor: a bare OGRE window (the same context, plug-ins and
//   resources, a camera and a viewport, nothing of the program) in a plain
//   QWindow of the same size.
// Frames are timed at three window sizes; the exponent is the growth of the
// frame time with the window's pixels.
// The mesh case ("view3d mesh" runs it alone): a triangle mesh element of
// 10^4, 10^5 and 4*10^5 triangles over 100 x 100 m, smooth and faceted,
// built by the 3D view in the real window (time per triangle), then the
// frame of an orbit round it with the whole mesh in view; beside it the same
// triangles in one raw OGRE mesh, built and orbited in the same window.
// The model case ("view3d model", "view3d model <runs>", "view3d model
// <runs> <walls> ..." for other sizes, the first the reference): 10, 250,
// 500, 1,000 and 2,000 walls, two framed openings each (the frame an object
// holding a box), a slab every four walls, and for every 1,000 walls 50
// stairs, 100 boxes and cylinders and 100 library objects (a slab and a box
// each), spread over the working area, saved and read back as a user opens
// a drawing; the full rebuild with cast shadows (a new user's setting) and
// without, each with the peak of the resident memory (VmHWM) while it runs
// (time per element), then with the file's setting one wall's end grip
// dragged in a zoomed plan view, the undo of one wall's delete, one
// object's move, each with the event loop run until nothing is painted; the
// predefined view "Fronte" chosen in the 3D dock's combo and "Centra vista 3D
// su elemento" on one wall, each until its frame has been rendered (the
// frames it took are counted: one each); the
// orbit of 120 frames at 800 x 600 with the whole model in view, shadows off
// and on (median and 90th percentile, batches and triangles); the
// bodies' meshes after 100 edits; the model's audit and its counts per kind
// beside the plan's (the run fails when they differ). Beside it the same
// meshes cloned into a raw OGRE scene (the same submeshes and triangles).
// The capture case ("view3d capture"): images of 1000, 2000 and 4000 pixels
// a side of the 250-wall model, saved and read back, with all of it in the
// plan camera's view; the capture of a given size (render to its texture,
// read-back, image) beside the bare render and copy of the same texture,
// and the read-back through a PNG encoding beside the direct copy.
#include <QDir>
#include <QFile>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QProcess>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextStream>
#include <QWindow>
#include <QtTest>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include <malloc.h>

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreShaderGenerator.h>
#include <OgreViewport.h>

#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/recthandle.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include <QToolButton>
#include <QUndoStack>
#include "geometry3d/corpoinlotto.h"
#include "geometry3d/lotti3d.h"
#include "geometry3d/ogre3dwin.h"
#include "modello3daudit.h"
#include "support/benchsupport.h"
#include "support/modellomuri.h"
#include "platform/ogreqt/contestoogreqt.h"

namespace {

const int kFrames = 60;
const int kRuns = 5;
// The dock's camera controls keep the 3D window at least about 440 wide.
const QList<QSize> kSizes = {QSize(480, 360), QSize(800, 600), QSize(1280, 960)};

// The floor: OGRE alone in a plain window.
class NudoOgre : public ContestoOgreQt
{
public:
    NudoOgre()
        : ContestoOgreQt("bench")
    {
    }
    void locateResources() override
    {
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        for (const char* folder : {"/RTShaderLib/GLSL", "/RTShaderLib/materials", "/ShadowVolume"})
            groups.addResourceLocation(std::string(OGRE_MEDIA) + folder, "FileSystem", Ogre::RGN_INTERNAL);
    }
    void avvia()
    {
        createRoot();
        mRoot->setRenderSystem(mRoot->getAvailableRenderers().front());
        ApplicationContextBase::setup();
        Ogre::SceneManager* scene = mRoot->createSceneManager();
        Ogre::RTShader::ShaderGenerator::getSingleton().addSceneManager(scene);
        Ogre::Camera* cam = scene->createCamera("cam");
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(cam);
        cam->setAutoAspectRatio(true);
        getRenderWindow()->addViewport(cam)->setBackgroundColour(Ogre::ColourValue(0.66f, 0.66f, 0.66f));
    }
};

// Milliseconds per frame, the median of kFrames frames drawn back to back.
double tempoFrame(ContestoOgreQt& context)
{
    std::vector<double> times;
    for (int i = 0; i < kFrames; ++i) {
        QElapsedTimer clock;
        clock.start();
        context.renderNow();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// The 3D window goes to the size through its floating dock, as a user
// drags the dock's edge and the splitter between the 3D and the vector view.
void ridimensiona(QWidget* top, QWindow* window, const QSize& size)
{
    for (int pass = 0; pass < 5 && window->size() != size; ++pass) {
        if (!top) {
            window->resize(size);
        } else {
            top->resize(top->size() + size - window->size());
            settle();
            if (auto* splitter = top->findChild<QSplitter*>(QStringLiteral("splitter_3D"))) {
                QList<int> parts = splitter->sizes();
                const int d = size.height() - window->height();
                if (parts.size() == 2 && parts[1] >= d) {
                    parts[0] += d;
                    parts[1] -= d;
                    splitter->setSizes(parts);
                }
            }
        }
        (void)QTest::qWaitForWindowExposed(window);
        settle();
    }
}

int figlio(int argc, char** argv, bool nudo)
{
    BenchHome home;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QElapsedTimer clock;
    if (nudo) {
        QWindow window;
        window.setSurfaceType(QSurface::OpenGLSurface);
        window.resize(kSizes.first());
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        NudoOgre ogre;
        ogre.setConfigPaths(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins.cfg"), home.path());
        ogre.injectMainWindow(&window);
        clock.start();
        ogre.avvia();
        ogre.renderNow();
        out << clock.nsecsElapsed() / 1e6;
        for (const QSize& size : kSizes) {
            ridimensiona(nullptr, &window, size);
            out << ' ' << tempoFrame(ogre);
        }
        out << '\n';
        out.flush();
        home.leaveNow();
    }
    auto* w = new MainWindow;
    w->findChild<QDockWidget*>(QStringLiteral("dockWidget_Window3D"))->hide();
    (void)QTest::qWaitForWindowExposed(w);
    settle();
    clock.start();
    w->on_actionVista_tridimensionale_triggered(true);
    // The event loop paints the dock, and the paint starts the view.
    for (int i = 0; i < 100 && !w->ogre3D(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The first frame needs the new window mapped.
    if (!w->ogre3D() || !QTest::qWaitForWindowExposed(w->mainOgre3D()) || !w->ogre3D()->renderNow()) {
        out << "no 3D view " << w->findChild<QDockWidget*>(QStringLiteral("dockWidget_Window3D"))->isVisible() << ' ' << QGuiApplication::platformName() << "\n";
        return 1;
    }
    out << clock.nsecsElapsed() / 1e6;
    auto* dock = w->findChild<QDockWidget*>(QStringLiteral("dockWidget_Window3D"));
    dock->setFloating(true);
    for (const QSize& size : kSizes) {
        ridimensiona(dock, w->mainOgre3D(), size);
        if (w->mainOgre3D()->size() != size) {
            out << "3D window not resized " << w->mainOgre3D()->width() << "x" << w->mainOgre3D()->height() << " dock " << dock->width() << "x" << dock->height() << " floating " << dock->isFloating() << "\n";
            return 1;
        }
        out << ' ' << tempoFrame(*w->ogre3D());
    }
    out << '\n';
    out.flush();
    home.leaveNow();
}

const QList<int> kTriangoli = {10000, 100000, 400000};
const int kRunsMesh = 3;
const int kPassiOrbita = 36;

// A gently waving square of side 10000 cm, two triangles a cell.
void riempiMaglia(CTipoMeshRec* mesh, int triangles)
{
    const int k = int(std::lround(std::sqrt(triangles / 2.0))) + 1;
    const double step = 10000.0 / (k - 1);
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            mesh->vertici << QPointF(j * step, i * step);
            mesh->ztry << 100 * std::sin(j * 0.05) * std::cos(i * 0.07);
        }
    for (int i = 0; i + 1 < k; ++i)
        for (int j = 0; j + 1 < k; ++j) {
            const int a = i * k + j;
            for (const std::array<int, 3>& c :
                 {std::array<int, 3>{a, a + 1, a + k}, std::array<int, 3>{a + 1, a + k + 1, a + k}}) {
                auto* t = new TipoTryMesh(mesh);
                std::copy(c.begin(), c.end(), t->pointIndices);
                mesh->triMesh << t;
            }
        }
    mesh->createSelectionPolygon();
}

// The same triangles in one raw OGRE mesh: shared corners, one normal up.
Ogre::Entity* magliaNuda(Ogre::SceneManager* scene, CTipoMeshRec* mesh)
{
    const int n = mesh->vertici.size();
    std::vector<float> data;
    data.reserve(size_t(n) * 8);
    for (int i = 0; i < n; ++i) {
        const QPointF p = mesh->vertici.at(i);
        for (float v : {float(p.x()), float(mesh->ztry.at(i)), float(p.y()), 0.f, 1.f, 0.f, 0.f, 0.f})
            data.push_back(v);
    }
    std::vector<Ogre::uint32> indices;
    indices.reserve(size_t(mesh->triMesh.size()) * 3);
    for (const TipoTryMesh* t : qAsConst(mesh->triMesh))
        for (int c : {0, 2, 1})
            indices.push_back(Ogre::uint32(t->pointIndices[c]));
    Ogre::MeshPtr shape = Ogre::MeshManager::getSingleton().createManual("nuda.mesh", Ogre::RGN_DEFAULT);
    Ogre::SubMesh* sub = shape->createSubMesh();
    sub->useSharedVertices = false;
    sub->vertexData = OGRE_NEW Ogre::VertexData();
    auto* decl = sub->vertexData->vertexDeclaration;
    decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    decl->addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    auto vb = buffers.createVertexBuffer(32, size_t(n), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    vb->writeData(0, data.size() * sizeof(float), data.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vb);
    sub->vertexData->vertexCount = size_t(n);
    auto ib = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_32BIT, indices.size(),
                                        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    ib->writeData(0, indices.size() * sizeof(Ogre::uint32), indices.data(), true);
    sub->indexData->indexBuffer = ib;
    sub->indexData->indexCount = indices.size();
    sub->setMaterialName("neutral", Ogre::RGN_AUTODETECT);
    shape->_setBounds(Ogre::AxisAlignedBox(0, -100, 0, 10000, 100, 10000), false);
    Ogre::Entity* entity = scene->createEntity(shape);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(entity);
    return entity;
}

// Milliseconds per frame of an orbit round the mesh's middle, all of it in view.
double orbita(Ogre3DWin* view)
{
    const Ogre::Vector3 centre(5000, 0, 5000);
    std::vector<double> times;
    for (int i = 0; i < kPassiOrbita; ++i) {
        const double a = i * 2 * M_PI / kPassiOrbita;
        view->cameraNode()->setPosition(
            centre + Ogre::Vector3(Ogre::Real(12000 * std::cos(a)), 8000, Ogre::Real(12000 * std::sin(a))));
        view->cameraNode()->lookAt(centre, Ogre::Node::TS_WORLD);
        QElapsedTimer clock;
        clock.start();
        view->renderNow();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return median(times);
}

int figlioMesh(int argc, char** argv, int triangles, bool smooth)
{
    BenchHome home;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    auto* w = new MainWindow;
    if (!avviaVista3D(w, out))
        return 1;
    auto* dock = w->findChild<QDockWidget*>(QStringLiteral("dockWidget_Window3D"));
    dock->setFloating(true);
    ridimensiona(dock, w->mainOgre3D(), kSizes[1]);
    if (w->mainOgre3D()->size() != kSizes[1]) {
        out << "3D window not resized\n";
        return 1;
    }
    Ogre3DWin* view = w->ogre3D();
    view->camera()->setFarClipDistance(100000);
    auto* mesh = new CTipoMeshRec(w->currentLayer(), w, kTriMesh);
    mesh->setMyDocument(w);
    mesh->smussaSuperficie = smooth;
    riempiMaglia(mesh, triangles);
    QElapsedTimer clock;
    clock.start();
    Ogre::Entity* entity = view->addTrimesh(mesh);
    const double build = clock.nsecsElapsed() / 1e6;
    if (!entity) {
        out << "no mesh\n";
        return 1;
    }
    const double frame = orbita(view);
    entity->setVisible(false);
    clock.start();
    Ogre::Entity* raw = magliaNuda(view->sceneManager(), mesh);
    const double rawBuild = clock.nsecsElapsed() / 1e6;
    const double rawFrame = orbita(view);
    raw->setVisible(false);
    out << mesh->triMesh.size() << ' ' << build << ' ' << frame << ' ' << rawBuild << ' ' << rawFrame << '\n';
    out.flush();
    home.leaveNow();
}

int casoMesh(const QProcessEnvironment& env, QTextStream& out)
{
    out << "mesh element of n triangles, " << kSizes[1].width() << "x" << kSizes[1].height() << ", median of " << kRunsMesh << " fresh processes\n";
    for (int smooth = 1; smooth >= 0; --smooth) {
        std::vector<double> perTri, frames;
        std::vector<int> counts;
        for (int triangles : kTriangoli) {
            std::vector<std::vector<double>> rows;
            for (int run = 0; run < kRunsMesh; ++run) {
                QProcess child;
                child.setProcessEnvironment(env);
                child.start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--mesh"), QString::number(triangles), QString::number(smooth)});
                child.waitForFinished(600000);
                const QStringList words =
                    QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
                if (words.size() != 5) {
                    out << "run failed: " << words.join(' ') << child.readAllStandardError() << '\n';
                    return 1;
                }
                std::vector<double> row;
                for (const QString& word : words)
                    row.push_back(word.toDouble());
                rows.push_back(row);
            }
            auto colonna = [&](size_t i) {
                std::vector<double> v;
                for (const auto& row : rows)
                    v.push_back(row[i]);
                return median(v);
            };
            const double n = colonna(0);
            const double build = colonna(1), frame = colonna(2), rawBuild = colonna(3), rawFrame = colonna(4);
            out << QStringLiteral(
                       "  %1 %2 triangles: build %3 ms (%4 us a triangle), raw OGRE mesh %5 ms, ratio %6; "
                       "orbit frame %7 ms, raw %8 ms, ratio %9\n")
                       .arg(smooth ? "smooth " : "faceted")
                       .arg(int(n))
                       .arg(build, 0, 'f', 1)
                       .arg(build * 1000 / n, 0, 'f', 3)
                       .arg(rawBuild, 0, 'f', 1)
                       .arg(build / rawBuild, 0, 'f', 1)
                       .arg(frame, 0, 'f', 2)
                       .arg(rawFrame, 0, 'f', 2)
                       .arg(frame / rawFrame, 0, 'f', 2);
            perTri.push_back(build / n);
            frames.push_back(build);
            counts.push_back(int(n));
        }
        const double e =
            std::log(frames.back() / frames.front()) / std::log(double(counts.back()) / counts.front());
        out << QStringLiteral("  %1 growth exponent of the build time with the triangles: %2\n")
                   .arg(smooth ? "smooth " : "faceted")
                   .arg(e, 0, 'f', 2);
    }
    return 0;
}

const QList<int> kMuri = {10, 250, 500, 1000, 2000};
const int kRunsModel = 3;

// Walls 400 long in rows 500 apart, two windows each; a slab below every
// fourth one.
// What the plan asks of the 3D view: walls, frames, slabs, stairs, solids
// and objects.
struct Conti
{
    int kinds[6] = {0, 0, 0, 0, 0, 0};
};

Conti contiPianta(CTipoLucRec* floor)
{
    Conti c;
    for (QGraphicsItem* item : floor->childItems()) {
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item); wall && !wall->deleted()) {
            ++c.kinds[0];
            for (CTipoAperturaRec* o : wall->getListOpening())
                if (o->infisso() && o->infisso()->idOggetto())
                    ++c.kinds[1];
        } else if (auto* slab = qgraphicsitem_cast<CTipoSolSpezRec*>(item); slab && !slab->deleted()) {
            ++c.kinds[2];
        } else if (auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(item); stair && !stair->deleted()) {
            ++c.kinds[3];
        } else if (qgraphicsitem_cast<CTipoRetRec*>(item) || qgraphicsitem_cast<CTipoEllisseRec*>(item)) {
            ++c.kinds[4];
        } else if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(item); object && !object->deleted()) {
            ++c.kinds[5];
        }
    }
    return c;
}

Conti contiVista(Ogre3DWin* view)
{
    Conti c;
    // The bodies drawn alone and those their floor's batch draws.
    std::vector<std::pair<std::string, const Ogre::MovableObject*>> bodies;
    for (const auto& entry : view->sceneManager()->getMovableObjects("Entity")) {
        auto* e = static_cast<Ogre::Entity*>(entry.second);
        bodies.emplace_back(e->getMesh()->getName(), e);
    }
    for (const CorpoInLotto* record : view->lotti().corpi())
        bodies.emplace_back(record->nomeMesh(), record);
    for (const auto& [name, e] : bodies) {
        const bool frame = e->getParentSceneNode() && e->getParentSceneNode()->getParentSceneNode()
                           && e->getParentSceneNode()->getParentSceneNode() != view->sceneManager()->getRootSceneNode();
        if (name.rfind("wall", 0) == 0)
            ++c.kinds[0];
        else if (name.rfind("obj", 0) == 0)
            ++c.kinds[frame ? 1 : 5];
        else if (name.rfind("slab", 0) == 0)
            ++c.kinds[2];
        else if (name.rfind("stair", 0) == 0)
            ++c.kinds[3];
        else if (name.rfind("cube", 0) == 0 || name.rfind("cilinder", 0) == 0 || name.rfind("pyramid", 0) == 0
                 || name.rfind("cone", 0) == 0)
            ++c.kinds[4];
    }
    return c;
}

struct Orbita
{
    double mediana = 0, p90 = 0;
    size_t batches = 0, triangoli = 0;
};

Orbita orbitaModello(Ogre3DWin* view, double radius)
{
    const int steps = 120;
    std::vector<double> times;
    Orbita result;
    for (int i = 0; i < steps; ++i) {
        const double a = i * 2 * M_PI / steps;
        view->cameraNode()->setPosition(Ogre::Real(radius * std::cos(a)), Ogre::Real(radius * 0.7),
                                        Ogre::Real(radius * std::sin(a)));
        view->cameraNode()->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
        QElapsedTimer clock;
        clock.start();
        view->renderNow();
        times.push_back(clock.nsecsElapsed() / 1e6);
        const Ogre::RenderTarget::FrameStats& stats = view->getRenderWindow()->getStatistics();
        result.batches = std::max(result.batches, stats.batchCount);
        result.triangoli = std::max(result.triangoli, stats.triangleCount);
    }
    std::sort(times.begin(), times.end());
    result.mediana = times[times.size() / 2];
    result.p90 = times[times.size() * 9 / 10];
    return result;
}

void ombreModello(MainWindow* w, bool on)
{
    Ogre3DWin* view = w->ogre3D();
    w->gPOG.proiettaOmbre3D = on;
    view->sceneManager()->setShadowTechnique(on ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE);
    view->createList3DMaterial();
    view->enableTwoSided(!on);
}

// A figure of the process's memory in /proc/self/status, in MB.
double memoriaMb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).simplified().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// The peak starts again from what the process holds now, freed memory
// handed back first.
void azzeraPicco()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The time the 3D view spends drawing its frames, so that a step's own
// update can be told from the frame it ends with (the orbit measures that).
struct TempoFotogrammi : Ogre::FrameListener
{
    QElapsedTimer clock;
    double ms = 0;
    bool frameStarted(const Ogre::FrameEvent&) override
    {
        clock.start();
        return true;
    }
    bool frameEnded(const Ogre::FrameEvent&) override
    {
        ms += clock.nsecsElapsed() / 1e6;
        return true;
    }
};

int figlioModello(int argc, char** argv, int walls)
{
    BenchHome home;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString file = home.path() + QStringLiteral("/modello.vltc");
    {
        MainWindow maker;
        riempiModello(&maker, walls);
        if (!CSerialize::saveGraphics(file, &maker)) {
            out << "not saved\n";
            return 1;
        }
    }
    auto* w = new MainWindow;
    w->resize(1280, 900);
    if (!avviaVista3D(w, out))
        return 1;
    auto* dock = w->findChild<QDockWidget*>(QStringLiteral("dockWidget_Window3D"));
    dock->setFloating(true);
    ridimensiona(dock, w->mainOgre3D(), kSizes[1]);
    if (w->mainOgre3D()->size() != kSizes[1]) {
        out << "3D window not resized\n";
        return 1;
    }
    if (!w->loadFile(file)) {
        out << "not read\n";
        return 1;
    }
    Ogre3DWin* view = w->ogre3D();
    QWidget* viewport = w->view()->viewport();
    TempoFotogrammi fotogrammi;
    Ogre::Root::getSingleton().addFrameListener(&fotogrammi);
    tipoPOG& o = w->gPOG;
    o.aggancioVertici = o.aggancioAsse = o.aggancioBaricentro = o.aggancioIntersezioni = false;
    o.aggancioTangente = o.aggancioOrtogonale = o.tracciamentoOrtogonale = o.tracciamentoParallelo = false;
    o.grigliaAttiva = false;
    QList<CTipoMurRec*> muri;
    for (QGraphicsItem* item : w->currentLayer()->childItems())
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item))
            muri << wall;
    if (muri.size() != walls) {
        out << "read " << muri.size() << " walls\n";
        return 1;
    }
    // The whole area in view.
    w->view()->fitInView(w->currentLayer()->childrenBoundingRect(), Qt::KeepAspectRatio);
    untilPainted(viewport);
    // The rebuild with cast shadows (a new user's setting) and without, each
    // with the peak of the process's resident memory while it runs.
    const bool ombreLette = w->gPOG.proiettaOmbre3D;
    double buildOmbre = 0, piccoOmbre = 0, buildSenza = 0, piccoSenza = 0, base = 0;
    for (bool on : {true, false}) {
        ombreModello(w, on);
        azzeraPicco();
        if (on)
            base = memoriaMb("VmRSS");
        std::vector<double> builds;
        for (int run = 0; run < 3; ++run)
            builds.push_back(timed(viewport, [&] { w->aggiornaModello3D(); }));
        (on ? buildOmbre : buildSenza) = median(builds);
        (on ? piccoOmbre : piccoSenza) = memoriaMb("VmHWM");
    }
    // The steps below run with the setting the file was saved with.
    ombreModello(w, ombreLette);
    w->aggiornaModello3D();
    const double build = ombreLette ? buildOmbre : buildSenza;
    // The model against the plan, kind by kind.
    const QStringList faults = verificaModello3D(view);
    const Conti plan = contiPianta(w->currentLayer());
    const Conti shown = contiVista(view);
    int elements = 0;
    bool same = faults.isEmpty();
    for (int k = 0; k < 6; ++k) {
        elements += plan.kinds[k];
        same = same && plan.kinds[k] == shown.kinds[k];
    }
    if (!same) {
        QTextStream err(stderr);
        err << "audit: " << faults.join(QLatin1String("; ")) << '\n';
        for (int k = 0; k < 6; ++k)
            err << plan.kinds[k] << '/' << shown.kinds[k] << ' ';
        err << '\n';
        out << "audit failed\n";
        return 2;
    }

    // A predefined view, then the centring on one wall, each with its frame.
    const auto conFrame = [&](const std::function<void()>& step, int& frames) {
        const int before = view->framesRendered();
        QElapsedTimer clock;
        clock.start();
        step();
        for (int k = 0; k < 400 && view->framesRendered() == before; ++k)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double ms = clock.nsecsElapsed() / 1e6;
        untilPainted(viewport);
        frames = view->framesRendered() - before;
        return ms;
    };
    auto* viste = w->findChild<QComboBox*>(QStringLiteral("comboBox_vista"));
    int viewFrames = 0;
    const double predefinedView = conFrame([&] {
        viste->setCurrentIndex(0);
        QMetaObject::invokeMethod(viste, "activated", Q_ARG(int, 0));
    }, viewFrames);
    w->scene()->clearSelection();
    // Picked whatever the palette's filter.
    w->selezionaTutto = true;
    muri.first()->setFlag(QGraphicsItem::ItemIsSelectable, true);
    muri.first()->setSelected(true);
    w->selezionaTutto = false;
    const QPointF guardato = w->mycamera->getP2Scene();
    auto* centra = w->findChild<QAction*>(QStringLiteral("actionCentra_vista_3D_su_elemento"));
    int centreFrames = 0;
    const double centre = conFrame([&] { centra->trigger(); }, centreFrames);
    if (!muri.first()->isSelected() || w->mycamera->getP2Scene() == guardato) {
        out << "the centring did not move the camera\n";
        return 1;
    }
    w->scene()->clearSelection();
    w->undoStack->clear();

    // A press in the middle of the 3D window with 3D selection on, where the
    // centring left the wall: the pick, up to the element selected.
    w->on_toolButton_seleziona3D_clicked(true);
    QWindow* finestra3D = w->mainOgre3D();
    const QPoint mezzo(finestra3D->width() / 2, finestra3D->height() / 2);
    std::vector<double> picks, pickUpdates;
    bool preso = true;
    for (int k = 0; k < 20; ++k) {
        QElapsedTimer clock;
        const double before = fotogrammi.ms;
        // Sent straight to the window: QTest's press would also run the
        // event loop, and with it the plan's repaint of the new selection,
        // which the grip and undo cases already time.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(mezzo), finestra3D->mapToGlobal(mezzo), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        clock.start();
        QCoreApplication::sendEvent(finestra3D, &press);
        picks.push_back(clock.nsecsElapsed() / 1e6);
        // The press ends with the frame that shows the box.
        pickUpdates.push_back(picks.back() - (fotogrammi.ms - before));
        QTest::mouseRelease(finestra3D, Qt::LeftButton, {}, mezzo);
        untilPainted(viewport);
        preso = preso && w->m_list_currentSelection.size() == 1;
    }
    w->on_toolButton_seleziona3D_clicked(false);
    const double pick3D = median(picks);
    const double pickUpdate = median(pickUpdates);
    w->scene()->clearSelection();
    w->undoStack->clear();

    // One object moved by a step, as the move's end rebuilds it.
    CTipoObjRec* moved = nullptr;
    for (QGraphicsItem* item : w->currentLayer()->childItems())
        if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(item))
            moved = object;
    std::vector<double> objectMoves, objectUpdates;
    for (int k = 0; k < 5 && moved; ++k) {
        const double before = fotogrammi.ms;
        objectMoves.push_back(timed(viewport, [&] {
            moved->moveBy(10, 0);
            moved->update3D();
        }));
        objectUpdates.push_back(objectMoves.back() - (fotogrammi.ms - before));
    }
    const double objectMove = objectMoves.empty() ? 0 : median(objectMoves);
    const double objectUpdate = objectUpdates.empty() ? 0 : median(objectUpdates);
    // The bodies' meshes after 100 edits, a batched body's record counted
    // for its mesh: every rebuild frees what it replaces.
    const size_t meshesBefore = meshCorpi3D(view);
    for (int k = 0; k < 50; ++k) {
        muri.at(k % muri.size())->update3D();
        if (moved)
            moved->update3D();
    }
    const size_t meshesAfter = meshCorpi3D(view);

    // One wall's end dragged by its grip, in a view zoomed onto it.
    CTipoMurRec* wall = muri.at(muri.size() / 2);
    // The arrow picks walls: the wall tool chosen last.
    for (const char* name : {"toolButton_Disegna", "toolButton_Muri", "toolButton_Freccia"})
        if (auto* button = w->findChild<QToolButton*>(QString::fromLatin1(name)))
            QTest::mouseClick(button, Qt::LeftButton);
    w->view()->resetTransform();
    w->view()->centerOn(wall->getAxeScene().center());
    w->scene()->clearSelection();
    untilPainted(viewport);
    const QPoint pick = w->view()->mapFromScene(wall->getAxeScene().pointAt(0.3));
    mouse(viewport, QEvent::MouseButtonPress, pick, Qt::LeftButton, Qt::LeftButton);
    mouse(viewport, QEvent::MouseButtonRelease, pick, Qt::LeftButton, Qt::NoButton);
    untilPainted(viewport);
    if (!wall->isSelected()) {
        out << "the wall was not selected\n";
        return 1;
    }
    const QPoint on = w->view()->mapFromScene(wall->getAxeScene().p2());
    const QPoint to = on + QPoint(30, 20);
    mouse(viewport, QEvent::MouseMove, on, Qt::NoButton, Qt::NoButton);
    mouse(viewport, QEvent::MouseButtonPress, on, Qt::LeftButton, Qt::LeftButton);
    w->scene()->m_firstClickTime = 0;
    std::vector<double> moves, gripUpdates;
    for (int k = 1; k <= 8; ++k) {
        const double before = fotogrammi.ms;
        moves.push_back(timed(viewport, [&] {
            mouse(viewport, QEvent::MouseMove, on + (to - on) * k / 8, Qt::NoButton, Qt::LeftButton);
        }));
        gripUpdates.push_back(moves.back() - (fotogrammi.ms - before));
    }
    mouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    untilPainted(viewport);
    const double grip = median(moves);
    // The drag goes on as a new wall, selected; the one dragged leaves.
    CTipoMurRec* dragged = nullptr;
    for (QGraphicsItem* item : w->scene()->selectedItems())
        if (auto* m = qgraphicsitem_cast<CTipoMurRec*>(item); m && !m->deleted())
            dragged = m;
    if (!dragged) {
        out << "the wall is no longer selected\n";
        return 1;
    }
    if (QLineF(dragged->getAxeScene().p2(), w->view()->mapToScene(on)).length() < 1) {
        out << "the grip did not move\n";
        return 1;
    }
    // The wall deleted with its key, then the delete undone.
    QTest::keyClick(viewport, Qt::Key_Delete);
    untilPainted(viewport);
    // The drag may have handed the wall over to a copy: the live walls are
    // counted, each with its body.
    const auto vivi = [&] {
        int live = 0;
        for (QGraphicsItem* item : w->currentLayer()->childItems())
            if (auto* m = qgraphicsitem_cast<CTipoMurRec*>(item); m && !m->deleted() && m->get3DOgreModel())
                ++live;
        return live;
    };
    if (vivi() != walls - 1) {
        out << "not deleted\n";
        return 1;
    }
    // As the edit menu's undo does it.
    const double undoFrames = fotogrammi.ms;
    const double undo = timed(viewport, [&] { w->undoStack->undo(); });
    const double undoUpdate = undo - (fotogrammi.ms - undoFrames);
    if (vivi() != walls) {
        out << "not undone\n";
        return 1;
    }

    const double radius = 500.0 * std::ceil(std::sqrt(double(walls))) + 1500;
    view->camera()->setFarClipDistance(Ogre::Real(radius * 4));
    const Orbita frame = orbitaModello(view, radius);
    // With cast shadows: back copies and edge lists, built again.
    // A rebuild puts the plan camera's clipping back.
    ombreModello(w, true);
    w->aggiornaModello3D();
    view->camera()->setFarClipDistance(Ogre::Real(radius * 4));
    const Orbita shadows = orbitaModello(view, radius);
    ombreModello(w, false);
    w->aggiornaModello3D();
    view->camera()->setFarClipDistance(Ogre::Real(radius * 4));
    // The same meshes, cloned into a scene of raw entities.
    std::vector<Ogre::Entity*> model;
    size_t submeshes = 0;
    for (const auto& entry : view->sceneManager()->getMovableObjects("Entity"))
        model.push_back(static_cast<Ogre::Entity*>(entry.second));
    // Buffers of the model with no copy in memory, which a pick never reads.
    int senzaCopia = 0;
    for (Ogre::Entity* e : model)
        for (const Ogre::SubMesh* sub : e->getMesh()->getSubMeshes()) {
            const Ogre::VertexData* data = sub->useSharedVertices ? e->getMesh()->sharedVertexData : sub->vertexData;
            if (data && data->vertexBufferBinding->getBufferCount() > 0
                && !Lotti3D::leggibile(data->vertexBufferBinding->getBuffer(0).get()))
                ++senzaCopia;
        }
    QElapsedTimer clock;
    clock.start();
    int n = 0;
    for (Ogre::Entity* e : model) {
        if (!e->getUserObjectBindings().getUserAny().has_value())
            continue;
        Ogre::MeshPtr copy = e->getMesh()->clone("copia" + std::to_string(++n));
        submeshes += copy->getNumSubMeshes();
        Ogre::Entity* raw = view->sceneManager()->createEntity(copy);
        view->sceneManager()->getRootSceneNode()->createChildSceneNode(e->getParentNode()->getPosition())->attachObject(raw);
        e->setVisible(false);
    }
    // A body its floor's batch draws: its own triangles in a raw mesh, the
    // batch hidden.
    for (CorpoInLotto* record : view->lotti().corpi()) {
        Ogre::MeshPtr copy = Ogre::MeshManager::getSingleton().createManual(
            "copia" + std::to_string(++n), Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        for (const CorpoInLotto::Pezzo& piece : Lotti3D::pezziDi(record))
            if (!piece.vertici.empty() && !piece.indici.empty())
                Lotti3D::sottomesh(*copy, piece.vertici, piece.indici)->setMaterialName(piece.materiale);
        copy->_setBounds(record->getBoundingBox(), false);
        submeshes += copy->getNumSubMeshes();
        Ogre::Entity* raw = view->sceneManager()->createEntity(copy);
        const Ogre::Node* node = record->getParentNode();
        view->sceneManager()
            ->getRootSceneNode()
            ->createChildSceneNode(node->_getDerivedPosition(), node->_getDerivedOrientation())
            ->attachObject(raw);
    }
    for (Ogre::Entity* e : model)
        if (Lotti3D::lotto(e))
            e->setVisible(false);
    const double rawBuild = clock.nsecsElapsed() / 1e6;
    const Orbita rawFrame = orbitaModello(view, radius);
    out << walls << ' ' << build << ' ' << grip << ' ' << undo << ' ' << frame.mediana << ' ' << rawBuild << ' '
        << rawFrame.mediana << ' ' << submeshes << ' ' << elements << ' ' << frame.p90 << ' ' << frame.batches
        << ' ' << frame.triangoli << ' ' << shadows.mediana << ' ' << shadows.p90 << ' ' << shadows.batches << ' '
        << shadows.triangoli << ' ' << objectMove << ' ' << meshesBefore << ' ' << meshesAfter << ' '
        << rawFrame.batches << ' ' << rawFrame.triangoli << ' ' << predefinedView << ' ' << viewFrames << ' '
        << centre << ' ' << centreFrames;
    for (int k = 0; k < 6; ++k)
        out << ' ' << plan.kinds[k] << ' ' << shown.kinds[k];
    out << ' ' << median(gripUpdates) << ' ' << undoUpdate << ' ' << objectUpdate;
    out << ' ' << pick3D << ' ' << int(preso) << ' ' << senzaCopia << ' ' << pickUpdate;
    out << ' ' << buildOmbre << ' ' << piccoOmbre << ' ' << buildSenza << ' ' << piccoSenza << ' ' << base << ' '
        << int(ombreLette);
    out << '\n';
    out.flush();
    home.leaveNow();
}

int casoModello(const QProcessEnvironment& env, QTextStream& out, int runs, const QList<int>& sizes)
{
    out << "model of n walls (two framed openings each, a slab every four; a stair every 20 walls, a box and a "
           "cylinder every 20, an object every 10), "
        << kSizes[1].width() << "x" << kSizes[1].height() << ", median of " << runs << " fresh processes\n";
    std::vector<double> perWall;
    std::vector<int> counts;
    bool failed = false;
    double vistaPiccola = 0, centroPiccolo = 0, pickPiccolo = 0;
    for (int walls : sizes) {
        std::vector<std::vector<double>> rows;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--model"), QString::number(walls)});
            child.waitForFinished(900000);
            // The figures are the last line: the picks write their own lines before it.
            const QStringList lines =
                QString::fromLatin1(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            const QStringList words = lines.isEmpty() ? QStringList() : lines.last().simplified().split(' ');
            if (words.size() != 50) {
                out << "run failed: " << words.join(' ') << child.readAllStandardError() << '\n';
                return 1;
            }
            std::vector<double> row;
            for (const QString& word : words)
                row.push_back(word.toDouble());
            rows.push_back(row);
        }
        auto colonna = [&](size_t i) {
            std::vector<double> v;
            for (const auto& row : rows)
                v.push_back(row[i]);
            return median(v);
        };
        const double build = colonna(1), grip = colonna(2), undo = colonna(3), frame = colonna(4);
        const double rawBuild = colonna(5), rawFrame = colonna(6), elements = colonna(8);
        out << QStringLiteral("  %1 walls, %2 elements: rebuild %3 ms (%4 ms an element), clone into raw OGRE "
                              "%5 ms, ratio %6; grip move %7 ms; undo of a delete %8 ms; object move %9 ms\n")
                   .arg(walls)
                   .arg(int(elements))
                   .arg(build, 0, 'f', 1)
                   .arg(build / elements, 0, 'f', 3)
                   .arg(rawBuild, 0, 'f', 1)
                   .arg(build / rawBuild, 0, 'f', 1)
                   .arg(grip, 0, 'f', 2)
                   .arg(undo, 0, 'f', 2)
                   .arg(colonna(16), 0, 'f', 2);
        out << QStringLiteral("    rebuild with cast shadows (a new user's setting) %1 ms, peak resident memory %2 "
                              "MB; without %3 ms, peak %4 MB; before the rebuilds %5 MB; clone into raw OGRE %6 "
                              "ms; ratios to the clone %7 and %8; the steps below with the file's setting, "
                              "shadows %9\n")
                   .arg(colonna(44), 0, 'f', 1)
                   .arg(colonna(45), 0, 'f', 0)
                   .arg(colonna(46), 0, 'f', 1)
                   .arg(colonna(47), 0, 'f', 0)
                   .arg(colonna(48), 0, 'f', 0)
                   .arg(rawBuild, 0, 'f', 1)
                   .arg(colonna(44) / rawBuild, 0, 'f', 2)
                   .arg(colonna(46) / rawBuild, 0, 'f', 2)
                   .arg(colonna(49) != 0 ? "on" : "off");
        out << QStringLiteral("    the same without the 3D frame they end with: grip move %1 ms; undo of a delete %2 "
                              "ms; object move %3 ms\n")
                   .arg(colonna(37), 0, 'f', 2)
                   .arg(colonna(38), 0, 'f', 2)
                   .arg(colonna(39), 0, 'f', 2);
        out << QStringLiteral("    orbit, shadows off: median %1 ms, p90 %2 ms, %3 fps, %4 batches, %5 triangles "
                              "(%6 us a batch); raw scene of %7 submeshes: %8 ms, %9 batches, %10 triangles "
                              "(%11 us a batch), ratio %12\n")
                   .arg(frame, 0, 'f', 2)
                   .arg(colonna(9), 0, 'f', 2)
                   .arg(1000 / frame, 0, 'f', 1)
                   .arg(int(colonna(10)))
                   .arg(int(colonna(11)))
                   .arg(1000 * frame / std::max(1.0, colonna(10)), 0, 'f', 2)
                   .arg(int(colonna(7)))
                   .arg(rawFrame, 0, 'f', 2)
                   .arg(int(colonna(19)))
                   .arg(int(colonna(20)))
                   .arg(1000 * rawFrame / std::max(1.0, colonna(19)), 0, 'f', 2)
                   .arg(frame / rawFrame, 0, 'f', 2);
        out << QStringLiteral("    orbit, shadows on: median %1 ms, p90 %2 ms, %3 fps, %4 batches, %5 triangles "
                              "(%6 us a batch)\n")
                   .arg(colonna(12), 0, 'f', 2)
                   .arg(colonna(13), 0, 'f', 2)
                   .arg(1000 / colonna(12), 0, 'f', 1)
                   .arg(int(colonna(14)))
                   .arg(int(colonna(15)))
                   .arg(1000 * colonna(12) / std::max(1.0, colonna(14)), 0, 'f', 2);
        out << QStringLiteral("    meshes before and after 100 edits: %1, %2; audit passed, plan/3D: walls %3/%4, "
                              "frames %5/%6, slabs %7/%8, stairs %9/%10, solids %11/%12, objects %13/%14\n")
                   .arg(int(colonna(17)))
                   .arg(int(colonna(18)))
                   .arg(int(colonna(25))).arg(int(colonna(26)))
                   .arg(int(colonna(27))).arg(int(colonna(28)))
                   .arg(int(colonna(29))).arg(int(colonna(30)))
                   .arg(int(colonna(31))).arg(int(colonna(32)))
                   .arg(int(colonna(33))).arg(int(colonna(34)))
                   .arg(int(colonna(35))).arg(int(colonna(36)));
        // The view and the centring against the smallest model's.
        if (walls == sizes.first()) {
            vistaPiccola = colonna(21);
            centroPiccolo = colonna(23);
        }
        out << QStringLiteral("    predefined view \"Fronte\": %1 ms, %2 frame(s), ratio to %3 walls %4; "
                              "\"Centra vista 3D su elemento\": %5 ms, %6 frame(s), ratio %7\n")
                   .arg(colonna(21), 0, 'f', 2)
                   .arg(int(colonna(22)))
                   .arg(sizes.first())
                   .arg(colonna(21) / std::max(1e-3, vistaPiccola), 0, 'f', 2)
                   .arg(colonna(23), 0, 'f', 2)
                   .arg(int(colonna(24)))
                   .arg(colonna(23) / std::max(1e-3, centroPiccolo), 0, 'f', 2);
        if (walls == sizes.first())
            pickPiccolo = colonna(43);
        out << QStringLiteral("    pick in the middle of the 3D window: %1 ms with its frame, %2 ms without, ratio "
                              "to %3 walls %4 (within twice: %5); model buffers with no copy in memory, never "
                              "read: %6\n")
                   .arg(colonna(40), 0, 'f', 3)
                   .arg(colonna(43), 0, 'f', 3)
                   .arg(sizes.first())
                   .arg(colonna(43) / std::max(1e-6, pickPiccolo), 0, 'f', 2)
                   .arg(colonna(43) <= 2 * pickPiccolo ? "yes" : "no")
                   .arg(int(colonna(42)));
        if (colonna(41) != 1) {
            out << "a pick did not select the wall\n";
            failed = true;
        }
        if (colonna(22) != 1 || colonna(24) != 1) {
            out << "a view or a centring took other than one frame\n";
            failed = true;
        }
        if (colonna(17) != colonna(18)) {
            out << "the edits left meshes behind\n";
            failed = true;
        }
        if (walls >= 250) {
            perWall.push_back(build / elements);
            counts.push_back(walls);
        }
    }
    if (perWall.empty())
        return failed ? 1 : 0;
    const auto [lo, hi] = std::minmax_element(perWall.begin(), perWall.end());
    out << QStringLiteral("  rebuild time an element from %1 to %2 walls: %3 to %4 ms, spread %5 %\n")
               .arg(counts.front())
               .arg(counts.back())
               .arg(*lo, 0, 'f', 3)
               .arg(*hi, 0, 'f', 3)
               .arg(100 * (*hi - *lo) / *lo, 0, 'f', 0);
    return failed ? 1 : 0;
}

const QList<int> kLatiCattura = {1000, 2000, 4000};
const int kRunsCattura = 3;
const int kCatture = 5;
const int kMuriCattura = 250;

template <typename Step>
double medianaDi(int times, Step step)
{
    std::vector<double> v;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer clock;
        clock.start();
        step();
        v.push_back(clock.nsecsElapsed() / 1e6);
    }
    return median(v);
}

int figlioCattura(int argc, char** argv, int side)
{
    BenchHome home;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString file = home.path() + QStringLiteral("/modello.vltc");
    {
        MainWindow maker;
        riempiModello(&maker, kMuriCattura);
        if (!CSerialize::saveGraphics(file, &maker)) {
            out << "not saved\n";
            return 1;
        }
    }
    auto* w = new MainWindow;
    w->resize(1280, 900);
    if (!avviaVista3D(w, out))
        return 1;
    if (!w->loadFile(file)) {
        out << "not read\n";
        return 1;
    }
    Ogre3DWin* view = w->ogre3D();
    // The whole model in the plan camera's view.
    const double radius = 500.0 * std::ceil(std::sqrt(double(kMuriCattura))) + 1500;
    cameraItem* cam = w->mycamera;
    cam->setLine(QLineF(QPointF(0, radius * 1.2), QPointF(0, 0)));
    cam->setAltezzaCamera(radius * 0.8);
    cam->setAltezzaOsservato(0);
    cam->setDistanzaMassima(radius * 4);
    if (view->getImageRect(side, side).size() != QSize(side, side)) {
        out << "no capture\n";
        return 1;
    }
    const double capture = medianaDi(kCatture, [&] { (void)view->getImageRect(side, side); });
    Ogre::RenderTarget* target = Ogre::TextureManager::getSingleton()
                                     .getByName("MainRenderTarget", Ogre::RGN_DEFAULT)
                                     ->getBuffer()
                                     ->getRenderTarget();
    const Ogre::PixelFormat format = target->suggestPixelFormat();
    std::vector<Ogre::uchar> buffer(Ogre::PixelUtil::getNumElemBytes(format) * size_t(side) * size_t(side));
    const double raw = medianaDi(kCatture, [&] {
        target->update();
        target->copyContentsToMemory(Ogre::Box(0, 0, 0, Ogre::uint32(side), Ogre::uint32(side), 1),
                                     Ogre::PixelBox(Ogre::uint32(side), Ogre::uint32(side), 1, format, buffer.data()));
    });
    const double direct = medianaDi(kCatture, [&] { (void)view->getImageFromRenderTarget(target); });
    const double png = medianaDi(kCatture, [&] { (void)view->getImageFromRenderTargetPng(target); });
    if (view->getImageFromRenderTargetPng(target) != view->getImageFromRenderTarget(target)) {
        out << "the PNG read-back differs\n";
        return 1;
    }
    out << side << ' ' << capture << ' ' << raw << ' ' << direct << ' ' << png << '\n';
    out.flush();
    home.leaveNow();
}

int casoCattura(const QProcessEnvironment& env, QTextStream& out)
{
    out << "captures of the " << kMuriCattura << "-wall model, median of " << kCatture << " captures, median of "
        << kRunsCattura << " fresh processes\n";
    std::vector<double> times;
    std::vector<double> pixels;
    for (int side : kLatiCattura) {
        std::vector<std::vector<double>> rows;
        for (int run = 0; run < kRunsCattura; ++run) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--capture"), QString::number(side)});
            child.waitForFinished(900000);
            const QStringList words = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
            if (words.size() != 5) {
                out << "run failed: " << words.join(' ') << child.readAllStandardError() << '\n';
                return 1;
            }
            std::vector<double> row;
            for (const QString& word : words)
                row.push_back(word.toDouble());
            rows.push_back(row);
        }
        auto colonna = [&](size_t i) {
            std::vector<double> v;
            for (const auto& row : rows)
                v.push_back(row[i]);
            return median(v);
        };
        const double capture = colonna(1), raw = colonna(2), direct = colonna(3), png = colonna(4);
        const double mpx = double(side) * side / 1e6;
        out << QStringLiteral("  %1x%1 px: capture %2 ms (%3 ms a megapixel), bare render and copy %4 ms, ratio %5; "
                              "read-back direct %6 ms, through PNG %7 ms, ratio %8\n")
                   .arg(side)
                   .arg(capture, 0, 'f', 1)
                   .arg(capture / mpx, 0, 'f', 2)
                   .arg(raw, 0, 'f', 1)
                   .arg(capture / raw, 0, 'f', 2)
                   .arg(direct, 0, 'f', 1)
                   .arg(png, 0, 'f', 1)
                   .arg(png / direct, 0, 'f', 1);
        times.push_back(capture);
        pixels.push_back(double(side) * side);
    }
    const double e = std::log(times.back() / times.front()) / std::log(pixels.back() / pixels.front());
    out << QStringLiteral("  growth exponent of the capture time with the pixels: %1\n").arg(e, 0, 'f', 2);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (qstrcmp(argv[1], "--window") == 0 || qstrcmp(argv[1], "--bare") == 0))
        return figlio(argc, argv, qstrcmp(argv[1], "--bare") == 0);
    if (argc > 2 && qstrcmp(argv[1], "--model") == 0)
        return figlioModello(argc, argv, std::atoi(argv[2]));
    if (argc > 2 && qstrcmp(argv[1], "--capture") == 0)
        return figlioCattura(argc, argv, std::atoi(argv[2]));
    if (argc > 3 && qstrcmp(argv[1], "--mesh") == 0)
        return figlioMesh(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]) != 0);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QProcess xvfb;
    xvfb.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1920x1200x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && xvfb.waitForReadyRead(20000))
        number += xvfb.readAllStandardOutput();
    if (!number.contains('\n')) {
        out << "no Xvfb\n";
        return 1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    if (argc > 1 && (qstrcmp(argv[1], "mesh") == 0 || qstrcmp(argv[1], "model") == 0 || qstrcmp(argv[1], "capture") == 0)) {
        QList<int> sizes;
        for (int i = 3; i < argc; ++i)
            if (std::atoi(argv[i]) > 0)
                sizes << std::atoi(argv[i]);
        if (sizes.isEmpty())
            sizes = kMuri;
        const int result = qstrcmp(argv[1], "mesh") == 0    ? casoMesh(env, out)
                           : qstrcmp(argv[1], "model") == 0 ? casoModello(env, out, argc > 2 ? std::max(1, std::atoi(argv[2])) : kRunsModel, sizes)
                                                            : casoCattura(env, out);
        xvfb.terminate();
        xvfb.waitForFinished(5000);
        return result;
    }
    // Each run in a fresh process, the program and the floor taking turns.
    std::vector<std::vector<double>> figures[2];
    for (int run = 0; run < kRuns; ++run) {
        for (int kind = 0; kind < 2; ++kind) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(),
                        {kind == 0 ? QStringLiteral("--window") : QStringLiteral("--bare")});
            child.waitForFinished(120000);
            const QStringList words = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
            if (words.size() != 1 + kSizes.size()) {
                out << "run failed: " << words.join(' ') << child.readAllStandardError() << '\n';
                return 1;
            }
            std::vector<double> row;
            for (const QString& word : words)
                row.push_back(word.toDouble());
            figures[kind].push_back(row);
        }
    }
    xvfb.terminate();
    xvfb.waitForFinished(5000);
    auto colonna = [](const std::vector<std::vector<double>>& rows, size_t i) {
        std::vector<double> v;
        for (const auto& row : rows)
            v.push_back(row[i]);
        return median(v);
    };
    out << "3D view start, median of " << kRuns << " fresh processes (ms)\n";
    const double start = colonna(figures[0], 0);
    const double startBare = colonna(figures[1], 0);
    out << QStringLiteral("  window %1   bare OGRE window %2   ratio %3\n")
               .arg(start, 0, 'f', 1).arg(startBare, 0, 'f', 1).arg(start / startBare, 0, 'f', 2);
    out << "frame of an empty scene, median of " << kFrames << " frames, median of the runs (ms)\n";
    for (int i = 0; i < kSizes.size(); ++i) {
        const double f = colonna(figures[0], size_t(i) + 1);
        const double b = colonna(figures[1], size_t(i) + 1);
        out << QStringLiteral("  %1x%2   window %3   bare %4   ratio %5\n")
                   .arg(kSizes[i].width()).arg(kSizes[i].height())
                   .arg(f, 0, 'f', 3).arg(b, 0, 'f', 3).arg(f / b, 0, 'f', 2);
    }
    const double p0 = kSizes.first().width() * kSizes.first().height();
    const double p1 = kSizes.last().width() * kSizes.last().height();
    const double e = std::log(colonna(figures[0], size_t(kSizes.size())) / colonna(figures[0], 1)) / std::log(p1 / p0);
    const double eb = std::log(colonna(figures[1], size_t(kSizes.size())) / colonna(figures[1], 1)) / std::log(p1 / p0);
    out << QStringLiteral("growth exponent of the frame time with the pixels: window %1, bare %2\n")
               .arg(e, 0, 'f', 2).arg(eb, 0, 'f', 2);
    return 0;
}
