/*
 * Describes to PropertyCommand how the opaque label background is read and set on dimensions and
 * openings. The default dimension is written directly, while other items are handed to the scene.
 */
#include "scene/changefondotestocommand.h"

#include "document/documento.h"
#include "elements/ctipoquoterec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    k.types = {TYPE_DIMENSION, TYPE_OPENING};
    // Two element classes are accepted, so the read goes through CTipiElementi; an item that is
    // not one reads as false.
    k.read = [](QGraphicsItem* item) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        return element && element->sfondoOpaco();
    };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& opaque) {
        // Tested before the scene, so the default dimension can change even when the window has
        // none.
        if (item == w->defaultDimension()) {
            w->defaultDimension()->setSfondoOpaco(opaque);
            return true;
        }
        return w->scene() && w->scene()->changeFondoTestoQuoteItem(item, opaque);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultDimension(); };
    return k;
}();

} // namespace

ChangeFondoTestoCommand::ChangeFondoTestoCommand(QList<QGraphicsItem*> list, bool opaque, Documento* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<bool>(kind, list, opaque, mwin, QObject::tr("Fondo testo quote"), parent)
{
}
