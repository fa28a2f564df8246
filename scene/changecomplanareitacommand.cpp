/*
 * Makes the coplanarity flag of polygons undoable through a shared kind, and extends redo to
 * refresh a second page.
 */
#include "scene/changecomplanareitacommand.h"

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    // The reader casts to CTipoSolSpezRec unchecked, so only types of that class belong here.
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item)->complanare(); };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& value) {
        return w->scene()->changeComplanareitaItem(item, value);
    };
    // With no polygon listed, the default one is read and changed in the same way.
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.pending3D = true;
    k.pannello = kPoligonoPanel;
    return k;
}();

} // namespace

ChangeComplanareitaCommand::ChangeComplanareitaCommand(QList<QGraphicsItem*> list, bool value,
                                                       Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(kind, list, value, mwin, QObject::tr("Complanareità solaio"), parent)
{
}

void ChangeComplanareitaCommand::redo()
{
    // The base applies the value first, so the circle page is filled from the new state.
    PropertyCommand<bool>::redo();
    if (win)
        Documento::riempiPannello(win, kCerchioPanel);
}
