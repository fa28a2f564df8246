/*
 * Switches arcs between sector and open arc as an undoable step. The kind travels as an int, 0 for
 * settore and 1 for arco, so the same mapping is written in read, apply and the constructor and
 * must agree in all three.
 */
#include "scene/changearctypecommand.h"

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_ARC};
    k.read = [](QGraphicsItem* item) {
        return static_cast<CTipoArcoRec*>(item)->TipoArco() == settore ? 0 : 1;
    };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& tipo) {
        // Any value other than 0 gives arco, the mirror of read, which gives 1 for whatever is not
        // settore.
        const ArcType kind = tipo == 0 ? settore : arco;
        // The prototype draws nothing: it only keeps the kind.
        if (item == w->defaultArcPat()) {
            w->defaultArcPat()->setTipoArco(kind);
            return true;
        }
        return w->scene()->changeTipoArco(item, kind);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultArcPat(); };
    return k;
}();

} // namespace

ChangeArcTypeCommand::ChangeArcTypeCommand(QList<QGraphicsItem*> list, ArcType tipo, Documento* mwin,
                                           QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, tipo == settore ? 0 : 1, mwin, QObject::tr("Tipo arco"), parent)
{
}
