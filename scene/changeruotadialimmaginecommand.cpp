/*
 * Supplies the dial's picture rotation, sharing both the angle reading and the Scene method with
 * ChangeRuotaImmagineCommand, so the two measure a turn alike.
 */
#include "scene/changeruotadialimmaginecommand.h"

#include "document/documento.h"
#include "scene/changeruotaimmaginecommand.h"
#include "scene/scene.h"

namespace {

// No default element is set here: this Kind names only listed pictures as targets.
const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_IMMAGINI};
    k.read = &ChangeRuotaImmagineCommand::angoloDi;
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& angle) {
        return w->scene() && w->scene()->changeRuotaImmagineItem(item, angle);
    };
    k.pending3D = true;
    k.pannello = kImmaginePanel;
    return k;
}();

} // namespace

// The 0 is a placeholder that setRotazione replaces before the push runs redo.
ChangeRuotaDialImmagineCommand::ChangeRuotaDialImmagineCommand(QList<QGraphicsItem*> list, Documento* mwin,
                                                               QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, 0, mwin, QObject::tr("Rotazione immagine"), parent)
{
}
