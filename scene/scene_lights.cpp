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

bool Scene::changeLightOnOffItem(QGraphicsItem* item, bool on)
{
    if (!item || item->type() != QGraphicsItem::UserType + TYPE_LIGHT)
        return false;
    auto* light = static_cast<CTipoLuceRec*>(item);
    light->setAccesa(on);
    light->update();
    if (light->getLightOgre3d() && m_ogreApp) {
        m_ogreApp->updateLight(light->getLightOgre3d(), light);
        if (m_mainWin)
            m_mainWin->usaRenderOneFrame();
    }
    return true;
}
