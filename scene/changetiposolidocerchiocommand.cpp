/*
 * Changes the solid that circles stand as, in an undoable step. Circles of the drawing go through
 * the scene call, while the window's default circle is set directly. The tipoSolido value is kept
 * as an int in between, so that it fits the intValue field of the record.
 */
#include "scene/changetiposolidocerchiocommand.h"

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    // Sectors are CTipoEllisseRec items too, but they have a type of their own and are not
    // reached.
    k.types = {TYPE_CIRCLE};
    k.read = [](QGraphicsItem* item) {
        return int(static_cast<CTipoEllisseRec*>(item)->tipoSolidoCorrente());
    };
    k.field = &ElaboratedItems::intValue;
    // The default circle is told apart by its pointer, and this test must come before the scene
    // call.
    k.apply = [](Documento* w, QGraphicsItem* item, const int& tipo) {
        // The prototype has no 3D body nor a tooltip to show.
        if (item == w->defaultCircle()) {
            w->defaultCircle()->setTipo3D(tipoSolido(tipo));
            return true;
        }
        return w->scene()->changeTipoSolidoCerchio(item, tipoSolido(tipo));
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultCircle(); };
    k.pending3D = true;
    k.pannello = kCerchioPanel;
    return k;
}();

} // namespace

ChangeTipoSolidoCerchioCommand::ChangeTipoSolidoCerchioCommand(QList<QGraphicsItem*> list, tipoSolido tipo,
                                                               Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, int(tipo), mwin, QObject::tr("Tipo"), parent)
{
}
