/*
 * Changes the solid height of circles and ellipses as an undoable step, with both shapes handled
 * as one item type. Drawn items go through the scene's operation, while the default circle is
 * written directly.
 */
#include "scene/changealtezzaellissecommand.h"

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_CIRCLE};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoEllisseRec*>(item)->altezza(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& altezza) {
        // The prototype only keeps the value: it has no 3D body to follow.
        if (item == w->defaultCircle()) {
            // Returning here keeps the prototype out of the scene's operation, which is meant for
            // drawn items; this path accepts whatever height it is given.
            w->defaultCircle()->setAltezza(altezza);
            return true;
        }
        return w->scene()->changeAltezzaEllisseItem(item, altezza);
    };
    // One prototype serves circles and ellipses alike, so the identity test in apply has a single
    // item to recognise.
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultCircle(); };
    return k;
}();

} // namespace

ChangeAltezzaEllisseCommand::ChangeAltezzaEllisseCommand(QList<QGraphicsItem*> list, qreal altezza,
                                                         Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, altezza, mwin, QObject::tr("Altezza"), parent)
{
}
