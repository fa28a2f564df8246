/*
 * Sets the computation kind of elements as an undoable step. The kind accepts items of any type
 * and sorts them out by a cast to CTipiElementi, in which both the getter and the setter live.
 */
#include "scene/changetipocomputazionecommand.h"

#include "elements/ctipielementi.h"

namespace {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.anyType = true;
    // An item that is no CTipiElementi reads as kNiente, and apply returns false for it without
    // changing it.
    k.read = [](QGraphicsItem* item) {
        const auto* element = dynamic_cast<CTipiElementi*>(item);
        return element ? int(element->tipoDiComputazione()) : int(kNiente);
    };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento*, QGraphicsItem* item, const int& value) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element)
            return false;
        element->setTipoDiComputazione(TipoComputazione(value));
        return true;
    };
    return k;
}();

} // namespace

ChangeTipoComputazioneCommand::ChangeTipoComputazioneCommand(QList<QGraphicsItem*> list, int value,
                                                             Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, value, mwin, QObject::tr("Tipo di computazione"), parent)
{
}
