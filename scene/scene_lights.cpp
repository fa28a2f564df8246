#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <QUndoStack>

#include "document/documento.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/mypuntographicitem.h"
#include "document/vista3d.h"

bool Scene::isLight(const QGraphicsItem* item)
{
    return qgraphicsitem_cast<const CTipoLuceRec*>(item);
}

bool Scene::aggiornaLuce3D(CTipoLuceRec* light)
{
    if (!light || !light->getLightOgre3d() || !vista3D()->presente())
        return false;
    vista3D()->updateLight(light);
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeDirezioneLuceOrizzontale(QGraphicsItem* item, double degrees)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setAngoloOrizzontale(degrees);
    light->setRotation(degrees);
    light->update();
    vista3D()->updateLight(light);
    return true;
}

bool Scene::changeDirezioneLuceVerticale(QGraphicsItem* item, double degrees)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setAngoloVerticale(degrees);
    light->update();
    vista3D()->updateLight(light);
    return true;
}

bool Scene::changeIntensitaLuce(QGraphicsItem* item, double factor)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setIntensity(factor);
    light->update();
    aggiornaLuce3D(light);
    return true;
}

bool Scene::changeAngoloSpotEsterno(QGraphicsItem* item, double degrees)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setAngoloEsterno(degrees);
    light->update();
    aggiornaLuce3D(light);
    return true;
}

bool Scene::changeAngoloSpot(QGraphicsItem* item, double degrees)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setAngolo(degrees);
    if (degrees > light->angoloEsterno())
        light->setAngoloEsterno(degrees);
    light->update();
    aggiornaLuce3D(light);
    return true;
}

bool Scene::changeAttenuazioneCostanteLuce(QGraphicsItem* item, double value)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setConstantAttenuation(value / 50);
    light->update();
    aggiornaLuce3D(light);
    return true;
}

bool Scene::changeAttenuazioneLineareLuce(QGraphicsItem* item, double value)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setLinearAttenuation(value / 5000);
    light->update();
    aggiornaLuce3D(light);
    return true;
}

bool Scene::changeAttenuazioneQuadraticaLuce(QGraphicsItem* item, double value)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setQuadraticAttenuation(value / 500000);
    light->update();
    aggiornaLuce3D(light);
    return true;
}
