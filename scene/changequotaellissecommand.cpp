/*
 * Changes the base level of circles and ellipses. The default circle is told apart by its address
 * and takes the value directly, while other items go through the scene. The base class gets this
 * description with the list and the level.
 */
#include "scene/changequotaellissecommand.h"

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    // The one type covers ellipses too, as both are read as CTipoEllisseRec.
    k.types = {TYPE_CIRCLE};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoEllisseRec*>(item)->quota(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& quota) {
        // The prototype only keeps the value: it has no 3D body to follow.
        if (item == w->defaultCircle()) {
            w->defaultCircle()->setQuota(quota);
            return true;
        }
        return w->scene()->changeQuotaEllisseItem(item, quota);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultCircle(); };
    // pending3D and pannello are not set here, so they keep the defaults of Kind.
    return k;
}();

} // namespace

ChangeQuotaEllisseCommand::ChangeQuotaEllisseCommand(QList<QGraphicsItem*> list, qreal quota, Documento* mwin,
                                                     QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, quota, mwin, QObject::tr("Quota"), parent)
{
}
