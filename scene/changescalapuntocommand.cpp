/*
 * Applies a marker scale to whatever points are selected when the command is built: the
 * constructor takes the window's selection instead of a list from the caller. The scale is written
 * straight to the item, without the scene's help.
 */
#include "scene/changescalapuntocommand.h"

#include "document/documento.h"
#include "elements/mypuntographicitem.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    // The casts in read and apply rely on this being the one type accepted.
    k.types = {TYPE_PUNTO};
    k.read = [](QGraphicsItem* item) { return static_cast<MyPuntoGraphicItem*>(item)->scala(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento*, QGraphicsItem* item, const qreal& scale) {
        static_cast<MyPuntoGraphicItem*>(item)->setScala(scale);
        // Asks for a repaint of the point with its new scale.
        item->update();
        return true;
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPunto(); };
    k.pending3D = true;
    k.pannello = kMarkerPanel;
    return k;
}();

} // namespace

ChangeScalaPuntoCommand::ChangeScalaPuntoCommand(qreal scale, Documento* window, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, selectedItemsOf(window), scale, window, QObject::tr("Scala marker"),
                             parent)
{
}
