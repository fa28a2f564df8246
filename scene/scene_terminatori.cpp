// The end markers of segments.
#include "scene/scene.h"

#include "document/documento.h"
#include "elements/ctiposegrec.h"
#include "elements/mymarkergraphicitem.h"

bool Scene::changeTerminatoreItem(QGraphicsItem* item, MarkerType marker, int index)
{
    auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item);
    if (!seg)
        return false;
    if (index == 0)
        seg->setTerminatore1(marker);
    else
        seg->setTerminatore2(marker);
    // Drops the old marker items and makes one per end that has a kind.
    seg->addMarkers();
    return true;
}

bool Scene::changeSizeTerminatoreItem(QGraphicsItem* item, qreal size)
{
    auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item);
    if (!seg)
        return false;
    seg->setTerminatoreSize(size);
    const QList<QGraphicsItem*> children = seg->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* marker = qgraphicsitem_cast<MyMarkerGraphicItem*>(child))
            marker->setRect(-size / 2, -size / 2, size, size);
    }
    return true;
}
