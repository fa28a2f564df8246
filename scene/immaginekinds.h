#pragma once

#include "document/documento.h"
#include "elements/ctipopixmaprec.h"
#include "scene/propertycommand.h"
#include "scene/scene.h"

// The size of pictures along one axis (Vertical), given as a length or as a
// resolution (Change). A record keeps the scale of that axis, and the
// whole placement so that undo gives back the picture exactly.
template <bool Vertical, bool (Scene::*Change)(QGraphicsItem*, qreal)>
const PropertyCommand<qreal>::Kind& pictureAxisKind()
{
    static const PropertyCommand<qreal>::Kind kind = [] {
        PropertyCommand<qreal>::Kind k;
        k.types = {TYPE_IMMAGINI};
        k.read = [](QGraphicsItem* item) {
            const QTransform t = item->transform();
            return Vertical ? CTipoPixmapRec::scalaYDi(t) : CTipoPixmapRec::scalaXDi(t);
        };
        k.field = &ElaboratedItems::realValue;
        k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
            return w->scene() && (w->scene()->*Change)(item, value);
        };
        k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
            record.transf = item->transform();
            record.pos = item->pos();
        };
        k.restore = [](Documento*, QGraphicsItem* item, const ElaboratedItems& old) {
            auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
            if (!picture)
                return;
            picture->setTransform(old.transf);
            picture->setPos(old.pos);
            picture->derivaDaTrasformazione();
            picture->updateHandles();
            picture->updateLabels();
        };
        k.pending3D = true;
        k.pannello = kImmaginePanel;
        return k;
    }();
    return kind;
}
