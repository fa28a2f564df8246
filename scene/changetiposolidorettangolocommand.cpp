/*
 * Changes the solid that rectangles stand as, in an undoable step. The kind reads the current
 * solid, records it as an int and sets the new one: through the scene for rectangles of the
 * drawing, directly for the window's default rectangle.
 */
#include "scene/changetiposolidorettangolocommand.h"

#include "document/documento.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_RECT};
    k.read = [](QGraphicsItem* item) { return int(static_cast<CTipoRetRec*>(item)->tipoSolidoRet()); };
    k.field = &ElaboratedItems::intValue;
    // The value comes from a tipoSolido, either the constructor's or one that read took from an
    // item, so the cast back loses nothing. The pointer test keeps the default rectangle away from
    // the scene call.
    k.apply = [](Documento* w, QGraphicsItem* item, const int& tipo) {
        // The prototype has no 3D body nor a tooltip to show.
        if (item == w->defaultRect()) {
            w->defaultRect()->setTipo3D(tipoSolido(tipo));
            return true;
        }
        return w->scene()->changeTipoSolidoRettangolo(item, tipoSolido(tipo));
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultRect(); };
    k.pending3D = true;
    k.pannello = kRettangoloPanel;
    return k;
}();

} // namespace

ChangeTipoSolidoRettangoloCommand::ChangeTipoSolidoRettangoloCommand(QList<QGraphicsItem*> list,
                                                                     tipoSolido tipo, Documento* mwin,
                                                                     QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, int(tipo), mwin, QObject::tr("Tipo"), parent)
{
}
