// The utility toolbox's helpers that work on a whole scene.

#include "core/utility.h"

#include <QGraphicsItem>
#include <QMessageBox>

#include "elements/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"

int utility::checkTerminator(Scene* scene)
{
    if (!scene)
        return 0;
    QList<QGraphicsItem*> doomed;
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* item : items) {
        if (!qgraphicsitem_cast<CTipoSegRec*>(item))
            continue;
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children) {
            // Everything under a segment but its grips and its label is a
            // terminator marker.
            if (ElementKinds::hasTrait(child, ElementKinds::Adornment))
                continue;
            const auto* marker = dynamic_cast<const MyMarkerGraphicItem*>(child);
            if (marker && !checkTerminatorSeg(marker->markerType()))
                doomed.append(child);
        }
    }
    for (QGraphicsItem* marker : doomed) {
        scene->removeItem(marker);
        delete marker;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), tr("Totali terminatori cancellati:%1").arg(doomed.size()),
                    QMessageBox::Ok);
    box.exec();
    return doomed.size();
}
