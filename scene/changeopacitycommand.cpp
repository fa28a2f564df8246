/*
 * Changes the opacity of items of any type through the scene, reading the old value with
 * QGraphicsItem's own opacity. No default element is named for an empty list.
 */
#include "scene/changeopacitycommand.h"

#include <QGraphicsItem>

#include "document/documento.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.anyType = true;
    k.read = [](QGraphicsItem* item) { return item->opacity(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& opacity) {
        // Without a scene the result is false and the item keeps its opacity.
        return w->scene() && w->scene()->changeOpacityItem(item, opacity);
    };
    k.pending3D = true;
    // The picture page, whatever was listed: its slider shows the value.
    k.pannello = kImmaginePanel;
    return k;
}();

} // namespace

// The 1.0, fully opaque, only holds the place of the value: setOpacity must be called before the
// push, as pushing runs redo.
ChangeOpacityCommand::ChangeOpacityCommand(QList<QGraphicsItem*> list, Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, 1.0, mwin, QObject::tr("Trasparenza"), parent)
{
}
