/*
 * Makes the flag that ties base and length of an object undoable: the kind reads it from the
 * object itself but changes it through the scene.
 */
#include "scene/changecollegamentooggettocommand.h"

#include "document/documento.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    // The reader casts without a check and relies on this list to let through objects only.
    k.types = {TYPE_OGGETTI};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoObjRec*>(item)->collegati(); };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& value) {
        // With no scene the applier answers false and changes nothing.
        return w->scene() && w->scene()->changeCollegatiOggettoItem(item, value);
    };
    k.pending3D = true;
    k.pannello = kOggettoPanel;
    return k;
}();

} // namespace

ChangeCollegamentoOggettoCommand::ChangeCollegamentoOggettoCommand(QList<QGraphicsItem*> list, bool value,
                                                                   Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(kind, list, value, mwin, QObject::tr("Dimensioni collegate"), parent)
{
}
