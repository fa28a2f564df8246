/*
 * Changes the base level of rectangles, with two paths for the new value: the document's default
 * rectangle takes it directly, a drawn one through the scene. The constructor passes this
 * description, the list and the level to the base class, which handles undo and redo.
 */
#include "scene/changequotaarec3dcommand.h"

#include "document/documento.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_RECT};
    // Read without a type check, so the item must be a CTipoRetRec; the default rectangle is read
    // the same way.
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoRetRec*>(item)->quota(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& quota) {
        // The prototype only keeps the value: it has no 3D body to follow.
        if (item == w->defaultRect()) {
            w->defaultRect()->setQuota(quota);
            return true;
        }
        return w->scene()->changeQuotaRec3DItem(item, quota);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultRect(); };
    k.pending3D = true;
    k.pannello = kRettangoloPanel;
    return k;
}();

} // namespace

ChangeQuotaaRec3DCommand::ChangeQuotaaRec3DCommand(QList<QGraphicsItem*> list, qreal quota, Documento* mwin,
                                                   QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, quota, mwin, QObject::tr("Quota"), parent)
{
}
