/*
 * Turns each change of an axis line's place, shape or visibility into a call to the plan views of
 * its scene.
 */
#include "scene/assemouse.h"

#include <QGraphicsScene>

#include "scene/graphicsview.h"

AsseMouse::AsseMouse(QGraphicsScene* scene)
    : m_scena(scene)
{
    // Without this flag Qt does not report position and transform changes to itemChange.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

void AsseMouse::avvisaViste(QGraphicsScene* scene)
{
    if (!scene)
        return;
    const QList<QGraphicsView*> views = scene->views();
    for (QGraphicsView* view : views) {
        // Views of other classes are skipped.
        if (auto* plan = qobject_cast<GraphicsView*>(view))
            plan->assiCambiati();
    }
}

QVariant AsseMouse::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemPositionHasChanged:
    case ItemVisibleHasChanged:
    case ItemRotationHasChanged:
    case ItemTransformHasChanged:
    case ItemScaleHasChanged: avvisaViste(m_scena); break;
    default: break;
    }
    return QGraphicsLineItem::itemChange(change, value);
}
