// The start of the 3D view: OGRE's root and render window in the injected
// window, the scene manager, the camera and its controller, the first state.
#include "geometry3d/ogre3dwin.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <OgreCamera.h>
#include <OgreConfigOptionMap.h>
#include <OgreLogManager.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreShaderGenerator.h>
#include <OgreShaderRenderState.h>
#include <OgreViewport.h>

#include "core/tracce.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/camlistener.h"
#include "geometry3d/lotti3d.h"
#include "geometry3d/luceduelati.h"
#include "geometry3d/mycameraman.h"
#include "geometry3d/scenaindicizzata.h"
#include "platform/installpaths.h"
#include "scene/scene.h"

Ogre3DWin::Ogre3DWin(Documento* window)
    : ContestoOgreQt("Ogre3D4VeltoCad")
    , m_window(window)
    , m_lotti(std::make_unique<Lotti3D>())
{
}

Ogre3DWin::~Ogre3DWin()
{
    if (m_camera && m_camListener)
        m_camera->removeListener(m_camListener.get());
    mCameraMan.reset();
    m_controllerDaLiberare.clear();
    // The clouds' parts hold meshes of this view's engine.
    if (m_window)
        for (CTipoLucRec* floor : qAsConst(m_window->mainHdl))
            scollegaAlbero(floor);
    // Made again by every section rebuild: held past the engine, it would
    // be unloaded into a manager that has gone.
    m_colorSection.reset();
    // The records of the batched bodies hang on nodes of this view's scene.
    m_lotti->svuota();
    chiudi();
}

namespace {

void impostaOpzione(Ogre::RenderSystem* rs, const char* name, const char* value)
{
    // An option the render system lacks throws when set.
    if (rs->getConfigOptions().count(name))
        rs->setConfigOption(name, value);
}

} // namespace

Ogre3DWin::Avvio Ogre3DWin::initAppEx(const QString& pluginsFile, const QString& writableFolder)
{
    if (!QFileInfo(pluginsFile).isFile())
        return Avvio::MancaPlugins;
    setConfigPaths(pluginsFile, writableFolder);
    try {
        createRoot();
    } catch (const Ogre::Exception& e) {
        qCDebug(lcTraccia) << "OGRE:" << e.getFullDescription().c_str();
        return Avvio::NessunRender;
    }
    const Ogre::RenderSystemList& systems = mRoot->getAvailableRenderers();
    for (Ogre::RenderSystem* rs : systems)
        qCDebug(lcTraccia) << "Render Disponibili" << rs->getName().c_str();
    if (systems.empty()) {
        Ogre::LogManager::getSingleton().logError("No RenderSystems available");
        return Avvio::NessunRender;
    }
    for (Ogre::RenderSystem* rs : systems) {
        mRenderSystem = rs;
        mRoot->setRenderSystem(rs);
        mIsRetina = false;
        const QScreen* screen = QGuiApplication::primaryScreen();
        mIsRetina = screen && qFuzzyCompare(screen->devicePixelRatio(), 2.0);
        impostaOpzione(rs, "Content Scaling Factor", mIsRetina ? "2.0" : "1.0");
        // Mesa's software renderer has no multisampled windows.
        impostaOpzione(rs, "FSAA", "0");
        try {
            ApplicationContextBase::setup();
        } catch (const Ogre::Exception& e) {
            qCDebug(lcTraccia) << "error" << e.getFullDescription().c_str();
            for (const OgreBites::NativeWindowPair& w : mWindows)
                mRoot->destroyRenderTarget(w.render);
            mWindows.clear();
            continue;
        }
        if (!getRenderWindow())
            continue;
        setup();
        return Avvio::Avviata;
    }
    mRenderSystem = nullptr;
    return Avvio::NessunRender;
}

void Ogre3DWin::locateResources()
{
    // Absolute paths: the program never changes its working folder.
    const std::string media = VELTOCAD_OGRE_MEDIA;
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const char* folder : {"/RTShaderLib/GLSL", "/RTShaderLib/materials", "/ShadowVolume"})
        groups.addResourceLocation(media + folder, "FileSystem", Ogre::RGN_INTERNAL);
    m_cartellaShader = std::make_unique<QTemporaryDir>();
    if (m_cartellaShader->isValid() && LuceDueLati::scriviLibreria(m_cartellaShader->path()))
        groups.addResourceLocation(m_cartellaShader->path().toStdString(), "FileSystem", Ogre::RGN_INTERNAL);
    const QString materials = InstallPaths::dataDir() + QStringLiteral("/materials");
    if (QFileInfo(materials).isDir())
        groups.addResourceLocation(materials.toStdString(), "FileSystem", Ogre::RGN_INTERNAL);
}

void Ogre3DWin::enableTwoSided(bool on)
{
    auto* generator = Ogre::RTShader::ShaderGenerator::getSingletonPtr();
    if (!generator)
        return;
    if (m_cartellaShader && m_cartellaShader->isValid())
        LuceDueLati::registra(m_cartellaShader->path());
    Ogre::RTShader::RenderState* state =
        generator->getRenderState(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    Ogre::RTShader::SubRenderState* lighting = nullptr;
    for (Ogre::RTShader::SubRenderState* s : state->getSubRenderStates()) {
        if (s->getType() == Ogre::RTShader::PerPixelLighting::Type) {
            lighting = s;
            break;
        }
    }
    if (!lighting) {
        lighting = generator->createSubRenderState(Ogre::RTShader::PerPixelLighting::Type);
        state->addTemplateSubRenderState(lighting);
    }
    lighting->setParameter("two_sided", on ? "true" : "false");
    generator->invalidateScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    segnaCambiato();
}

void Ogre3DWin::applicaLuceAmbiente()
{
    if (!m_sceneMgr || !m_window)
        return;
    segnaCambiato();
    const QColor c = QColor::fromRgba(m_window->luceAmbiente.colore);
    const qreal k = m_window->luceAmbiente.intensita / 255;
    m_sceneMgr->setAmbientLight(
        Ogre::ColourValue(Ogre::Real(c.red() * k), Ogre::Real(c.green() * k), Ogre::Real(c.blue() * k), 1));
    m_sceneMgr->setShadowTechnique(m_window->gPOG.proiettaOmbre3D ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE
                                                                  : Ogre::SHADOWTYPE_NONE);
}

void Ogre3DWin::setup()
{
    addInputListener(this);
    // Its index of boxes keeps the pick's cost flat in the model's size.
    ScenaIndicizzata::registra(mRoot);
    m_sceneMgr = mRoot->createSceneManager(ScenaIndicizzata::kTipo);
    Ogre::RTShader::ShaderGenerator::getSingleton().addSceneManager(m_sceneMgr);
    mCamNode = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
    m_camera = m_sceneMgr->createCamera("myCam");
    cameraItem* cam = m_window ? m_window->mycamera : nullptr;
    if (cam) {
        m_camera->setNearClipDistance(Ogre::Real(cam->distanzaMinima()));
        m_camera->setFarClipDistance(Ogre::Real(cam->distanzaMassima()));
    }
    m_camera->setAutoAspectRatio(true);
    mCamNode->attachObject(m_camera);
    m_camListener = std::make_unique<camListener>(this);
    m_camera->addListener(m_camListener.get());
    applicaProiezione(cam);
    rinnovaController(OgreBites::CS_MANUAL);
    getRenderWindow()->addViewport(m_camera, 0, 0, 0, 1, 1);
    if (cam)
        setColorBackground3D(cam->coloreFondo());
    applicaLuceAmbiente();
    enableTwoSided(!ombre());
    createList3DMaterial();
    createListLights();
    updateCamera();
}

void Ogre3DWin::postInit(bool documentoLetto)
{
    if (mInitialised || !m_sceneMgr)
        return;
    mInitialised = true;
    applicaLuceAmbiente();
    updateCamera();
    cameraItem* cam = m_window ? m_window->mycamera : nullptr;
    if (cam)
        setColorBackground3D(cam->coloreFondo());
    if (!m_window)
        return;
    CTipoLuceRec* temporanea = nullptr;
    if (!documentoLetto) {
        // A new drawing gets the prototype's sun on the overlay sheet.
        temporanea = CTipoLuceRec::soleNuovoDisegno(m_window);
        if (temporanea && !temporanea->parentItem() && m_window->scene())
            m_window->scene()->addItem(temporanea);
    }
    // The first model, which also gives the temporary light its 3D light;
    // it is already in orbit navigation, as the panel shows at start.
    clear3DModel();
    create3DModel();
    if (temporanea && !temporanea->getLightOgre3d())
        addLight(temporanea);
    if (temporanea && !m_window->gPOE.luceDirezionaleDefault) {
        // Its 3D light stays until the next rebuild; the plan keeps none.
        if (Ogre::Light* light3D = temporanea->getLightOgre3d())
            light3D->setVisible(true);
        temporanea->setLightOgre3d(nullptr);
        delete temporanea;
    }
    // The window read the default camera when it was built.
    if (cam)
        setCameraUpdate(cam);
}

void Ogre3DWin::endRendering()
{
    if (mRoot)
        mRoot->queueEndRendering(true);
}

qreal Ogre3DWin::scalaPianta() const
{
    return m_window && m_window->finestra() ? m_window->finestra()->scalaPianta() : 0;
}

void Ogre3DWin::windowResized(Ogre::RenderWindow* window)
{
    if (window)
        window->update(true);
}
