// The scene's element insertion and removal helpers.
#include "scene/scene.h"

#include <QUndoStack>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/mypuntographicitem.h"
#include "scene/addcommand.h"

// Places a marker at morigPoint and leaves it as the selected item with its panel filled; returns
// null when the scene has no document. With a floor the marker enters the scene as its child, so
// addItem is needed only without one.
MyPuntoGraphicItem* Scene::markerAdd(CTipoLucRec* parentFloor)
{
    if (!m_mainWin)
        return nullptr;
    auto* point = new MyPuntoGraphicItem(m_mainWin->defaultPunto(), parentFloor);
    point->setMyDocument(m_mainWin);
    if (!parentFloor)
        addItem(point);
    // A child's position is in its parent's coordinates: on an unrotated, unscaled floor at (100,
    // 50), the scene point (300, 200) becomes (200, 150).
    point->setPos(parentFloor ? parentFloor->mapFromScene(morigPoint) : morigPoint);
    point->addLabels();
    m_mainWin->pushUndoCommand(new AddCommand(point, this, parentFloor));
    point->setZValue(mzValueMassimo);
    point->setFlag(QGraphicsItem::ItemIsMovable, true);
    point->setSelectedAll();
    Documento::riempiPannello(m_mainWin, kMarkerPanel);
    return point;
}

// The object is taken out and not deleted: after removeItem it belongs to the caller. Its labels
// go even when it stands in another scene, where the object itself is left.
void Scene::removeObjFromScene(CTipoObjRec* object)
{
    if (!object)
        return;
    object->removeAllLabel();
    if (object->scene() == this)
        removeItem(object);
}
