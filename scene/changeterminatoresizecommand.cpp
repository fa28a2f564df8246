/*
 * Changes the size of segment end markers as an undoable step. The kind below gives the
 * PropertyCommand base the reader, the record field and the scene call that sets the size, with
 * the window's default segment as the fallback element.
 */
#include "scene/changeterminatoresizecommand.h"

#include "document/documento.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

namespace {

// Built once at start-up and shared by all commands of this class, so it must hold nothing that
// belongs to a single command.
const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_SEGMENTI};
    k.read = [](QGraphicsItem* item) { return qreal(static_cast<CTipoSegRec*>(item)->terminatoreSize()); };
    k.field = &ElaboratedItems::realValue;
    // The prototype has no marker items: the setter resizes none.
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& size) {
        return w->scene()->changeSizeTerminatoreItem(item, size);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultSegment(); };
    return k;
}();

} // namespace

ChangeTerminatoreSizeCommand::ChangeTerminatoreSizeCommand(QList<QGraphicsItem*> list, qreal size,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, size, mwin, QObject::tr("Dimensioni terminatore"), parent)
{
}
