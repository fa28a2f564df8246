// A stair's property copy and paste through the default stair, its one
// material for all four faces, and its hand-over to the 3D view.
#include "elements/ctiposcalarec.h"

#include <cmath>

#include <OgreQuaternion.h>
#include <OgreSceneNode.h>

#include "document/documento.h"
#include "document/vista3d.h"
#include "elements/ctipolucrec.h"
#include "scene/tabellaproprieta.h"

void CTipoScalaRec::copiaProprieta()
{
    copiaNelPrototipo(&Documento::defaultStairs);
}

void CTipoScalaRec::incollaProprieta()
{
    Documento* win = myDocument();
    if (!win)
        return;
    CTipoScalaRec* def = win->defaultStairs();
    setPen(def->pen());
    pedateVis = def->pedateVis;
    frecciaVisibile = def->frecciaVisibile;
    setOpacity(def->opacity());
    updateLabels();
    updateHandles();
    update();
}

void CTipoScalaRec::modificaMateriali(int index)
{
    Documento* win = myDocument();
    if (!win || index < 0 || index >= win->materiale.size())
        return;
    CTipoMateriale* material = win->materiale.at(index);
    const QList<QGraphicsItem*> list{this};
    // Four steps, one per face, as the page's own combos make them.
    auto* risers = new PropertyCommand<CTipoMateriale*>(Proprieta::MaterialeAlzata, list, material, win);
    risers->setChiamaUserFill(false);
    win->pushUndoCommand(risers);
    auto* treads = new PropertyCommand<CTipoMateriale*>(Proprieta::MaterialePedata, list, material, win);
    treads->setChiamaUserFill(false);
    win->pushUndoCommand(treads);
    auto* sides = new PropertyCommand<CTipoMateriale*>(Proprieta::MaterialeFianchi, list, material, win);
    sides->setChiamaUserFill(false);
    win->pushUndoCommand(sides);
    auto* underside =
        new PropertyCommand<CTipoMateriale*>(Proprieta::MaterialeInferiore, list, material, win);
    underside->setChiamaUserFill(false);
    win->pushUndoCommand(underside);
}

Ogre::MovableObject* CTipoScalaRec::add3D()
{
    Vista3D* view = vista3D();
    if (!view->presente())
        return get3DOgreModel();
    // The builder and the update hold the new body in the stair.
    if (get3DOgreModel())
        view->updateStairse(this);
    else
        view->addStairs(this);
    return get3DOgreModel();
}

void CTipoScalaRec::update3D()
{
    CTipoLucRec* floor = lucido();
    if ((floor && !floor->pianoVisibileSu3D()) || !vista3D()->presente())
        return;
    vista3D()->updateStairse(this);
}

void CTipoScalaRec::updateRotationChanged()
{
    Ogre::SceneNode* node = nodo3DDaAggiornare();
    if (!node)
        return;
    const QTransform t = transform();
    double angle = std::atan2(t.m12(), t.m11());
    // A mirrored flight is built turned by a quarter.
    if (t.m11() * t.m22() - t.m12() * t.m21() < 0)
        angle -= 1.5707963267948966;
    node->setOrientation(Ogre::Quaternion(Ogre::Radian(Ogre::Real(-angle)), Ogre::Vector3::UNIT_Y));
}
