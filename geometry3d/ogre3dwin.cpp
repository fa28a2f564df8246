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
        removeEntity(element->get3DOgreModel());
}

void Ogre3DWin::creaLuce(CTipoLuceRec* light)
{
    Ogre::Light* light3D = m_sceneMgr->createLight("Light_" + std::to_string(++mLightCount));
    Ogre::SceneNode* node = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
    node->attachObject(light3D);
    updateLight(light3D, light);
    light->setLightOgre3d(light3D);
}

void Ogre3DWin::createListLights()
{
    mLightCount = 0;
    if (!m_sceneMgr || !m_window || !m_window->scene())
        return;
    const QList<QGraphicsItem*> items = m_window->scene()->items();
    for (QGraphicsItem* item : items) {
        auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
        if (light && !light->deleted())
            creaLuce(light);
    }
    chiediFrame();
}

void Ogre3DWin::addLight(CTipoLuceRec* light)
{
    if (!m_sceneMgr || !light)
        return;
    creaLuce(light);
    chiediFrame();
}

void Ogre3DWin::updateLight(CTipoLuceRec* light)
{
    if (light)
        updateLight(light->getLightOgre3d(), light);
}

void Ogre3DWin::updateLight(Ogre::Light* light3D, CTipoLuceRec* light)
{
    if (!light3D || !light)
        return;
    segnaCambiato();
    const QColor c = light->lightColor();
    const Ogre::Real k = Ogre::Real(light->intensity());
    const Ogre::ColourValue colour(Ogre::Real(c.redF()) * k, Ogre::Real(c.greenF()) * k, Ogre::Real(c.blueF()) * k, 1);
    light3D->setDiffuseColour(colour);
    light3D->setSpecularColour(colour);
    light3D->setVisible(light->accesa());
    Ogre::SceneNode* node = light3D->getParentSceneNode();
    const auto attenuazione = [&] {
        light3D->setAttenuation(10000, Ogre::Real(light->constantAttenuation()),
                                Ogre::Real(light->linearAttenuation()), Ogre::Real(light->quadraticAttenuation()));
    };
    const auto posiziona = [&] {
        const QPointF p = light->scenePos();
        qreal height = light->getZParent();
        if (auto* floor = dynamic_cast<CTipoLucRec*>(light->parentItem()))
            height += floor->getQuotaLuc();
        node->setPosition(Ogre::Real(p.x()), Ogre::Real(height), Ogre::Real(p.y()));
    };
    // The plan's y axis points south, and the 3D view's z axis follows it:
    // h = 90 degrees shines down the plan; a positive v tilts downwards.
    const auto orienta = [&] {
        const double h = light->angoloOrizzontale() * M_PI / 180;
        const double v = light->angoloVerticale() * M_PI / 180;
        node->setDirection(Ogre::Vector3(Ogre::Real(std::cos(h) * std::cos(v)), Ogre::Real(-std::sin(v)),
                                         Ogre::Real(std::sin(h) * std::cos(v))),
                           Ogre::Node::TS_PARENT, Ogre::Vector3::NEGATIVE_UNIT_Z);
    };
    switch (light->lightType()) {
    case kPointLight:
        light3D->setType(Ogre::Light::LT_POINT);
        attenuazione();
        if (node)
            posiziona();
        break;
    case kSpotLight:
        light3D->setType(Ogre::Light::LT_SPOTLIGHT);
        attenuazione();
        light3D->setSpotlightRange(Ogre::Degree(Ogre::Real(light->angolo())),
                                   Ogre::Degree(Ogre::Real(light->angoloEsterno())));
        if (node) {
            posiziona();
            orienta();
        }
        break;
    default:
        light3D->setType(Ogre::Light::LT_DIRECTIONAL);
        if (node)
            orienta();
        break;
    }
}

void Ogre3DWin::updateAllLights()
{
    if (!m_window || !m_window->scene())
        return;
    const QList<QGraphicsItem*> items = m_window->scene()->items();
    for (QGraphicsItem* item : items) {
        auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
        if (light && !light->deleted())
            updateLight(light->getLightOgre3d(), light);
    }
    chiediFrame();
}

void Ogre3DWin::removeLight(CTipoLuceRec* light)
{
    if (m_sceneMgr && light && light->getLightOgre3d()) {
        segnaCambiato();
        m_sceneMgr->destroyMovableObject(light->getLightOgre3d());
    }
}
