// The steps that put new vertices on the sides of polygons, polylines,
// slabs and dimension chains.
#include "scene/scene.h"

#include <QGraphicsPathItem>
#include <QUndoStack>

#include "document/documento.h"
#include "elements/dxfhandle.h"
#include "elements/recthandle.h"
#include "scene/addvertexcommand.h"
#include "scene/addvertexelementcommand.h"
#include "scene/verticilato.h"

// Pushes one command for each selected grip whose parent is an element VerticiLato recognises;
// other selected items are ignored.
void Scene::addVertexSelectedElements()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty() || !m_mainWin)
        return;
    QList<QGraphicsItem*> grips;
    for (QGraphicsItem* item : selected) {
        QGraphicsItem* parent = item->parentItem();
        if (qgraphicsitem_cast<RectHandle*>(item) && VerticiLato::elemento(parent))
            grips.append(item);
    }
    // No grip of a polygon or chain: no empty step in the history.
    if (grips.isEmpty())
        return;
    // The macro joins all the vertices into one undo step. While undo is suspended there is no
    // macro, but the commands are still pushed.
    QUndoStack* stack = m_mainWin->sospendiUndoRedo() ? nullptr : m_mainWin->undoStack;
    if (stack)
        stack->beginMacro(QObject::tr("Aggiungi vertici"));
    for (QGraphicsItem* grip : qAsConst(grips))
        m_mainWin->pushUndoCommand(new AddVertexCommand(grip));
    if (stack)
        stack->endMacro();
}

void Scene::addVertexElement(QGraphicsItem* element, int index, QPointF point)
{
    if (m_mainWin)
        m_mainWin->pushUndoCommand(new AddVertexElementCommand(element, index, point));
}

// Puts a handle on each point of the path's fill polygon, in the path's own coordinates. Curves
// are flattened, so they get one per segment end, and a closed outline repeats its start: a
// rectangle yields five points, the last on top of the first.
void Scene::dxfGraphicsPathAddHndles(QGraphicsPathItem* path)
{
    if (!path)
        return;
    const QPolygonF points = path->path().toFillPolygon(QTransform());
    for (int i = 0; i < points.size(); ++i) {
        auto* grip = new dxfHandle(quint16(i), points.at(i), path);
        grip->setZValue(10000);
    }
}
