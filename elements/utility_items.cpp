// The utility toolbox's helpers that work on the drawing elements.

#include "core/utility.h"

#include <QDebug>
#include <QGraphicsLineItem>

#include "elements/ctipielementi.h"
#include "elements/elementkinds.h"

void utility::recalculateGeometry(QGraphicsItem* item)
{
    CTipiElementi* element = dynamic_cast<CTipiElementi*>(item);
    if (!element)
        return;

    if (transformHasNaN(item->transform())) {
        qDebug() << "Transform has NaN, sanitizing";
        item->setTransform(sanitizeTransform(item->transform()));
    }

    switch (ElementKinds::repairOf(item)) {
    case ElementKinds::RepairRebuild:
        element->setSelectableMovable();
        element->aggiornaPos();
        element->updateHandles();
        element->updateLabels();
        break;
    case ElementKinds::RepairEnds:
        // The segment keeps its ends where they are in the scene and drops
        // its transform and position.
        if (QGraphicsLineItem* segment = dynamic_cast<QGraphicsLineItem*>(item)) {
            const QPointF p1 = segment->mapToScene(segment->line().p1());
            const QPointF p2 = segment->mapToScene(segment->line().p2());
            segment->setScale(1);
            segment->setRotation(0);
            segment->setTransform(QTransform());
            element->setPosNoSignal(QPointF(0, 0));
            segment->setLine(QLineF(p1, p2));
            element->updateHandles();
            element->updateLabels();
        }
        break;
    case ElementKinds::RepairPosition: element->aggiornaPos(); break;
    case ElementKinds::RepairLinear: {
        const QTransform t = item->transform();
        const QTransform linear(t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), 0, 0, t.m33());
        item->setTransform(linear);
        item->setPos(item->pos() + QPointF(t.m31(), t.m32()));
        break;
    }
    }
}
