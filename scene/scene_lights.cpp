#include "scene/scene.h"

#include <QUndoStack>

#include "app/mainwindow.h"
#include "elements/ctipolucerec.h"
#include "geometry3d/ogre3dwin.h"
#include "scene/changelightonoffcommand.h"

extern Ogre3DWin* m_ogreApp;

bool Scene::UpdateLightOnOff(bool on)
{
    if (!m_mainWin)
        return false;
    m_mainWin->pushUndoCommand(new ChangeLightOnOffCommand(selectedItems(), on, m_mainWin));
    return true;
}

bool Scene::isLight(const QGraphicsItem* item)
{
    return qgraphicsitem_cast<const CTipoLuceRec*>(item);
}

bool Scene::changeLightOnOffItem(QGraphicsItem* item, bool on)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setAccesa(on);
    light->update();
    if (light->getLightOgre3d() && m_ogreApp) {
        m_ogreApp->updateLight(light->getLightOgre3d(), light);
        if (m_mainWin)
            m_mainWin->usaRenderOneFrame();
    }
    return true;
}
