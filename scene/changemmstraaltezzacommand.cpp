/*
 * Sets the height label flag on the points selected when the command is built, since the
 * constructor takes the selection from the window instead of a list. Later changes of selection do
 * not alter what the constructor passed on.
 */
#include "scene/changemmstraaltezzacommand.h"

#include "document/documento.h"
#include "elements/mypuntographicitem.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    k.types = {TYPE_PUNTO};
    k.read = [](QGraphicsItem* item) { return static_cast<MyPuntoGraphicItem*>(item)->mostraAltezza(); };
    k.field = &ElaboratedItems::boolValue;
    // The flag is set on the point itself, not through the scene, so the repaint has to be asked
    // for here. The result is true even if the flag already had that value.
    k.apply = [](Documento*, QGraphicsItem* item, const bool& show) {
        static_cast<MyPuntoGraphicItem*>(item)->setMostraAltezza(show);
        item->update();
        return true;
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPunto(); };
    k.pending3D = true;
    k.pannello = kMarkerPanel;
    return k;
}();

} // namespace

ChangemMstraAltezzaCommand::ChangemMstraAltezzaCommand(bool show, Documento* window, QUndoCommand* parent)
    : PropertyCommand<bool>(kind, selectedItemsOf(window), show, window, QObject::tr("Mostra altezza"),
                            parent)
{
}
