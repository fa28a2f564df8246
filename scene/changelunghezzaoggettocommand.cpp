/*
 * Treats the length of an object as a measured value: it is read from the outline of the item in
 * the scene and changed by a scene function.
 */
#include "scene/changelunghezzaoggettocommand.h"

#include "document/documento.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_OGGETTI};
    // The mapped corners run top left, top right, bottom right, bottom left, so points 1 and 2
    // span the right side. Scaling counts and rotation does not: a rectangle 80 wide and 200 high,
    // scaled by 2, reads 400.
    k.read = [](QGraphicsItem* item) {
        const QPolygonF p = item->mapToScene(item->boundingRect());
        return QLineF(p.at(1), p.at(2)).length();
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        return w->scene() && w->scene()->changeLunghezzaOggettoItem(item, value);
    };
    k.pending3D = true;
    k.pannello = kOggettoPanel;
    return k;
}();

} // namespace

ChangeLunghezzaOggettoCommand::ChangeLunghezzaOggettoCommand(QList<QGraphicsItem*> list, qreal value,
                                                             Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, value, mwin, QObject::tr("Lunghezza oggetto"), parent)
{
}
