/*
 * Makes the base of objects undoable through one kind, built once at start-up, whose functions
 * tell PropertyCommand how to read and apply the length.
 */
#include "scene/changebaseoggettocommand.h"

#include "document/documento.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_OGGETTI};
    k.read = [](QGraphicsItem* item) {
        // Mapping the rectangle gives a polygon, so its first edge keeps its length when the
        // object is turned: 300 by 200 at 90 degrees still reads 300.
        const QPolygonF p = item->mapToScene(item->boundingRect());
        return QLineF(p.at(0), p.at(1)).length();
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        return w->scene() && w->scene()->changeBaseOggettoItem(item, value);
    };
    k.pending3D = true;
    k.pannello = kOggettoPanel;
    return k;
}();

} // namespace

ChangeBaseOggettoCommand::ChangeBaseOggettoCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                                   QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, value, mwin, QObject::tr("Base oggetto"), parent)
{
}
