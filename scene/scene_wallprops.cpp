// The wall property builders and setters.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include "document/documento.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "document/vista3d.h"
#include "scene/changealtezzamurocommand_1.h"
#include "scene/changealtezzamurocommand_2.h"
#include "scene/changedistmaxinterscommand_1.h"
#include "scene/changedistmaxinterscommand_2.h"
#include "scene/changematerialmurocommand.h"
#include "scene/changequotamurocommand_1.h"
#include "scene/changequotamurocommand_2.h"
#include "scene/pushonselection.h"

bool Scene::UpdateQuotaMuro_1(double value)
{
    return pushOnSelection<ChangeQuotaMuroCommand_1>(this, qreal(value));
}

bool Scene::UpdateQuotaMuro_2(double value)
{
    return pushOnSelection<ChangeQuotaMuroCommand_2>(this, qreal(value));
}

bool Scene::UpdateAltezzaMuro_1(double value)
{
    return pushOnSelection<ChangeAltezzaMuroCommand_1>(this, qreal(value));
}

bool Scene::UpdateAltezzaMuro_2(double value)
{
    return pushOnSelection<ChangeAltezzaMuroCommand_2>(this, qreal(value));
}

bool Scene::UpdateDistMaxInters_1(double value)
{
    return pushOnSelection<ChangeDistMaxIntersCommand_1>(this, qreal(value));
}

bool Scene::UpdateDistMaxInters_2(double value)
{
    return pushOnSelection<ChangeDistMaxIntersCommand_2>(this, qreal(value));
}

bool Scene::UpdateMeterialeMuro(int face, CTipoMateriale* material)
{
    return pushOnSelection<ChangeMaterialMuroCommand>(this, face, material);
}

bool Scene::changeQuotaMuroItem(QGraphicsItem* item, double value, short end)
{
    auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
    if (!wall)
        return false;
    if (end != 0)
        wall->setQuotaP2(value);
    else
        wall->setQuotaP1(value);
    // The frames stand on the lower end: they follow it.
    wall->aggiornaQuotaInfissi();
    if (vista3D()->presente())
        wall->update3D();
    return true;
}

bool Scene::changeAltezzaMuroItem(QGraphicsItem* item, double value, short end)
{
    auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
    if (!wall)
        return false;
    if (end != 0)
        wall->setAltezP2(value);
    else
        wall->setAltezP1(value);
    if (vista3D()->presente())
        wall->update3D();
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeDistMaxMuroItem(QGraphicsItem* item, double value, short end)
{
    auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
    if (!wall)
        return false;
    wall->setDistMaxInters(end != 0 ? 1 : 0, value);
    return true;
}

bool Scene::changeMaterialeMuroItem(QGraphicsItem* item, int face, CTipoMateriale* material)
{
    auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
    if (!wall)
        return false;
    wall->setMuroMat(face, material);
    // The whole wall is built again: its faces are not sub-objects one can
    // rename safely, and a wall inside an object is built with the object.
    QGraphicsItem* parent = wall->parentItem();
    if (parent && !qgraphicsitem_cast<CTipoObjRec*>(parent) && vista3D()->presente())
        wall->update3D();
    return vista3D()->presente();
}
