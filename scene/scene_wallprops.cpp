// The wall property builders and setters.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include "document/documento.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "document/vista3d.h"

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
