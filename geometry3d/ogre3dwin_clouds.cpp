#include "geometry3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>

#include "core/tracce.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/razedpointcloud.h"

namespace {

// A box of no kept point is inverted: such a part is neither picked nor drawn.
Ogre::AxisAlignedBox limiti(const Ogre::AxisAlignedBox& box)
{
    const Ogre::Vector3 lo = box.getMinimum(), hi = box.getMaximum();
    if (!box.isFinite() || lo.x > hi.x || lo.y > hi.y || lo.z > hi.z)
        return Ogre::AxisAlignedBox();
    return box;
}

// How far a section plane reaches beyond its cloud's box on each side.
constexpr float kMarginePiano = 50.f;

} // namespace

Ogre::Entity* Ogre3DWin::addPointsCloud(CTipoCloudRec* cloud)
{
    if (!m_sceneMgr || !cloud)
        return nullptr;
    const std::vector<RAzEDPointcloud*>& parts = *cloud->pointClouds();
    bool any = false;
    for (const RAzEDPointcloud* part : parts)
        any = any || part->visibilePianta();
    if (!any)
        return nullptr;
    int number = 1;
    while (m_sceneMgr->hasSceneNode("cloudnode" + std::to_string(number)))
        ++number;
    const std::string nodeName = "cloudnode" + std::to_string(number);
    qCDebug(lcTraccia) << nodeName.c_str();
    Ogre::SceneNode* node = m_sceneMgr->getRootSceneNode()->createChildSceneNode(nodeName);
    // The points' size is the document's, in the material from our scripts.
    Ogre::MaterialPtr points =
        Ogre::MaterialManager::getSingleton().getByName("Pointcloud", Ogre::RGN_AUTODETECT);
    if (points && m_window) {
        points->load();
        for (Ogre::Technique* technique : points->getTechniques())
            for (Ogre::Pass* pass : technique->getPasses())
                pass->setPointSize(Ogre::Real(m_window->gPOE.dimensionePunti));
    }
    Ogre::Entity* last = nullptr;
    for (RAzEDPointcloud* part : parts) {
        if (!part->visibilePianta())
            continue;
        const std::string number = std::to_string(++mCloudCount);
        part->addPoints3D("cloud" + number);
        Ogre::Entity* entity = m_sceneMgr->createEntity("encloud" + number, part->msh());
        part->setEntity(entity);
        entity->setMaterialName(part->haColori() ? "Pointcloud" : "neutral", Ogre::RGN_AUTODETECT);
        entity->setCastShadows(false);
        entity->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<CTipiElementi*>(cloud)));
        node->attachObject(entity);
        last = entity;
    }
    cloud->setOgre3DModel(last);
    scatolaDaSelezione(last, cloud);
    CTipoLucRec* floor = cloud->getLayerCloud();
    node->setPosition(0, Ogre::Real((floor ? floor->getQuotaLuc() : 0) + cloud->quotaRIferimento()), 0);
    // What the two section switches show, and every part's own bounds.
    cloud->update3DVisibility();
    cloudSpostata(cloud);
    cloud->riadatta();
    return last;
}

void Ogre3DWin::cloudSpostata(CTipoCloudRec* cloud)
{
    if (!m_sceneMgr || !cloud)
        return;
    Ogre::AxisAlignedBox volume;
    Ogre::SceneNode* node = nullptr;
    for (RAzEDPointcloud* part : *cloud->pointClouds()) {
        const Ogre::AxisAlignedBox box = limiti(part->calculateVolumeBox());
        volume.merge(box);
        if (part->msh())
            part->msh()->_setBounds(box, true);
        if (part->entity() && part->entity()->getParentSceneNode())
            node = part->entity()->getParentSceneNode();
    }
    cloud->setBoundingVolume(volume);
    if (node) {
        CTipoLucRec* floor = cloud->getLayerCloud();
        node->setPosition(0, Ogre::Real((floor ? floor->getQuotaLuc() : 0) + cloud->quotaRIferimento()), 0);
        node->needUpdate();
    }
    chiediFrame();
}

void Ogre3DWin::cloudRotateX(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud)
{
    if (cloud)
        ruotaNuvola(0, centre, angle, cloud, false);
}

void Ogre3DWin::cloudRotateY(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud)
{
    if (cloud)
        ruotaNuvola(1, centre, angle, cloud, false);
}

void Ogre3DWin::cloudRotateZ(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud, bool relative)
{
    if (cloud)
        ruotaNuvola(2, centre, angle, cloud, relative);
}

void Ogre3DWin::ruotaNuvola(int axis, const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud,
                            bool relative)
{
    // The element turns its points, fits its rectangle and shows them again
    // (the bounds follow); the plane is made anew over the turned points.
    cloud->ruotaAsse(axis, centre, angle, relative);
    cloud->destroySectionPlane();
    cloud->createOrUpdatePlaneSection();
    chiediFrame();
}

// --- horizontal sections ---

void Ogre3DWin::pianoSezioneCloud(CTipoCloudRec* cloud)
{
    if (!m_sceneMgr || !cloud)
        return;
    // Only a cloud the 3D view shows has a plane; its heights stay all the same.
    if (!ammesso(cloud)) {
        togliPianoSezioneCloud(cloud);
        return;
    }
    if (!m_colorSection)
        createMaterialSection(QStringLiteral("SectionColor"));
    Ogre::AxisAlignedBox box;
    cloud->calculateBoundingBox(box);
    const Ogre::Vector3 lo = box.isFinite() ? box.getMinimum() : Ogre::Vector3::ZERO;
    const Ogre::Vector3 hi = box.isFinite() ? box.getMaximum() : Ogre::Vector3::ZERO;
    if (!cloud->sectionEntity()) {
        std::string name = "planeEntity";
        for (int i = 1; m_sceneMgr->hasEntity(name); ++i)
            name = "planeEntity_" + std::to_string(i);
        const Ogre::Plane flat(Ogre::Vector3::UNIT_Y, 0);
        const Ogre::Real w = hi.x - lo.x + 2 * kMarginePiano, d = hi.z - lo.z + 2 * kMarginePiano;
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createPlane(
            "mesh_" + name, Ogre::RGN_DEFAULT, flat, w, d, 1, 1, true, 1, 1, 1, Ogre::Vector3::UNIT_Z);
        Ogre::Entity* entity = m_sceneMgr->createEntity(name, mesh);
        entity->setMaterial(m_colorSection);
        // Left out of the model's box, and casting no shadow: a one-sided
        // plane breaks the stencil shadows.
        entity->setQueryFlags(kQueryPianoSezione);
        entity->setCastShadows(false);
        Ogre::SceneNode* node = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
        node->attachObject(entity);
        cloud->setSectionPlane(entity, node);
    }
    Ogre::SceneNode* node = cloud->sectionNode();
    node->setPosition((lo.x + hi.x) / 2, Ogre::Real(cloud->zSez()), (lo.z + hi.z) / 2);
    const CTipoLucRec* current = m_window ? m_window->currentLayer() : nullptr;
    node->setVisible(current && current->vediSezioneCLoud3D(), true);
}

void Ogre3DWin::togliPianoSezioneCloud(CTipoCloudRec* cloud)
{
    if (!cloud || !cloud->sectionEntity())
        return;
    Ogre::Entity* entity = cloud->sectionEntity();
    Ogre::SceneNode* node = cloud->sectionNode();
    cloud->setSectionPlane(nullptr, nullptr);
    if (!m_sceneMgr)
        return;
    const Ogre::MeshPtr mesh = entity->getMesh();
    if (node) {
        node->detachAllObjects();
        m_sceneMgr->destroySceneNode(node);
    }
    m_sceneMgr->destroyEntity(entity);
    if (mesh)
        Ogre::MeshManager::getSingleton().remove(mesh);
}

void Ogre3DWin::modificaAltezzaSezione(double z)
{
    CTipoCloudRec::spostaSezioni(m_window, z);
    chiediFrame();
}

void Ogre3DWin::modificaSpessoreSezione(double thickness)
{
    CTipoCloudRec::spessoreSezioni(m_window, thickness);
    chiediFrame();
}

void Ogre3DWin::aggiornaSezione()
{
    CTipoLucRec* current = m_window ? m_window->currentLayer() : nullptr;
    if (!m_sceneMgr || !current)
        return;
    const double z = current->getQuotaLuc() + current->quotaSezioneCLoud();
    const QList<CTipoCloudRec*> clouds = CTipoCloudRec::nuvole(m_window);
    for (CTipoCloudRec* cloud : clouds) {
        cloud->setZSez(z);
        cloud->destroySectionPlane();
    }
    // Made again, so that a new colour takes effect.
    if (m_colorSection)
        Ogre::MaterialManager::getSingleton().remove(m_colorSection);
    m_colorSection.reset();
    createMaterialSection(QStringLiteral("SectionColor"));
    for (CTipoCloudRec* cloud : clouds) {
        cloud->createOrUpdatePlaneSection();
        if (Ogre::SceneNode* node = cloud->sectionNode())
            node->setVisible(current->vediSezioneCLoud3D(), true);
        cloud->setOpacity(current->vediSezioneCloud() ? 1.0 : 0.2);
    }
    chiediFrame();
}

void Ogre3DWin::dimenticaNuvola(CTipoCloudRec* cloud)
{
    // The scene has gone, or goes: only the pointers are dropped.
    cloud->setSectionPlane(nullptr, nullptr);
    for (RAzEDPointcloud* part : cloud->parti())
        part->dimentica3D();
}
