/*
 * Changes the 3D height of placed objects as an undoable step, reading it from the item and
 * writing it through the scene.
 */
#include "scene/changealtezzaoggettocommand.h"

#include "document/documento.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_OGGETTI};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoObjRec*>(item)->altezza(); };
    k.field = &ElaboratedItems::realValue;
    // There is no prototype branch because this kind names no default element; each item goes to
    // the scene, and without a scene the change is refused.
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        return w->scene() && w->scene()->changeAltezzaOggettoItem(item, value);
    };
    k.pending3D = true;
    k.pannello = kOggettoPanel;
    return k;
}();

} // namespace

ChangeAltezzaOggettoCommand::ChangeAltezzaOggettoCommand(QList<QGraphicsItem*> list, qreal value,
                                                         Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, value, mwin, QObject::tr("Altezza oggetto"), parent)
{
}
