#include "geometry3d/ogre3dwin.h"
#include "document/finestradocumento.h"

#include <cmath>
#include <string>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "document/documento.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "scene/scene.h"

void Ogre3DWin::removeEntity(CTipiElementi* element)
{
    if (element)
        destroyEntity(dynamic_cast<Ogre::Entity*>(element->get3DOgreModel()));
}

void Ogre3DWin::destroyEntity(Ogre::Entity* entity)
{
    if (!entity || entity->getName().empty())
        return;
    Ogre::SceneNode* node = entity->getParentSceneNode();
    if (!node)
        return;
    node->detachAllObjects();
    if (Ogre::SceneManager* manager = entity->_getManager())
        manager->destroyEntity(entity);
}

void Ogre3DWin::addLight(CTipoLuceRec* light)
{
    if (!m_sceneMgr || !light)
        return;
    Ogre::Light* light3D = m_sceneMgr->createLight("Light_" + std::to_string(++m_lightCounter));
    m_sceneMgr->getRootSceneNode()->createChildSceneNode()->attachObject(light3D);
    light->setLightOgre3d(light3D);
    updateLight(light);
    if (m_window)
        m_window->finestra()->usaRenderOneFrame();
}

void Ogre3DWin::updateLight(CTipoLuceRec* light)
{
    Ogre::Light* light3D = light ? light->getLightOgre3d() : nullptr;
    if (!light3D)
        return;
    const QColor c = light->lightColor();
    const Ogre::Real k = Ogre::Real(light->intensity());
    light3D->setDiffuseColour(
        Ogre::ColourValue(Ogre::Real(c.redF()) * k, Ogre::Real(c.greenF()) * k, Ogre::Real(c.blueF()) * k));
    light3D->setVisible(light->accesa());
    switch (light->lightType()) {
    case kPointLight: light3D->setType(Ogre::Light::LT_POINT); break;
    case kSpotLight: light3D->setType(Ogre::Light::LT_SPOTLIGHT); break;
    default: light3D->setType(Ogre::Light::LT_DIRECTIONAL); break;
    }
    light3D->setAttenuation(100000, Ogre::Real(light->constantAttenuation()),
                            Ogre::Real(light->linearAttenuation()),
                            Ogre::Real(light->quadraticAttenuation()));
    if (light->lightType() == kSpotLight)
        light3D->setSpotlightRange(Ogre::Degree(Ogre::Real(light->angolo())),
                                   Ogre::Degree(Ogre::Real(light->angoloEsterno())));
    Ogre::SceneNode* node = light3D->getParentSceneNode();
    if (!node)
        return;
    const QPointF p = light->scenePos();
    qreal height = light->z();
    if (auto* floor = dynamic_cast<CTipoLucRec*>(light->parentItem()))
        height += floor->getQuotaLuc();
    node->setPosition(Ogre::Real(p.x()), Ogre::Real(height), Ogre::Real(p.y()));
    // The plan's y axis points south; the 3D view's z axis follows it.
    const double h = light->angoloOrizzontale() * M_PI / 180;
    const double v = light->angoloVerticale() * M_PI / 180;
    node->setDirection(Ogre::Vector3(Ogre::Real(std::cos(v) * std::cos(h)), Ogre::Real(-std::sin(v)),
                                     Ogre::Real(std::cos(v) * std::sin(h))),
                       Ogre::Node::TS_WORLD);
}

void Ogre3DWin::updateAllLights()
{
    if (!m_window || !m_window->scene())
        return;
    const QList<QGraphicsItem*> items = m_window->scene()->items();
    for (QGraphicsItem* item : items) {
        if (!qgraphicsitem_cast<CTipoLuceRec*>(item))
            continue;
        auto* light = static_cast<CTipoLuceRec*>(item);
        if (!light->deleted())
            updateLight(light);
    }
}

void Ogre3DWin::removeLight(CTipoLuceRec* light)
{
    if (m_sceneMgr && light && light->getLightOgre3d())
        m_sceneMgr->destroyMovableObject(light->getLightOgre3d());
}
