/*
 * Changes the rounding of dimension chains as an undoable step. The dimension's own setter does
 * the work, so the scene takes no part.
 */
#include "scene/changearrotondamentocommand.h"

#include "document/documento.h"
#include "elements/ctipoquoterec.h"

namespace {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_DIMENSION};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoQuoteRec*>(item)->arrotondamento(); };
    k.field = &ElaboratedItems::intValue;
    // The chain's own setter formats its labels again.
    k.apply = [](Documento*, QGraphicsItem* item, const int& rounding) {
        // An item of another type is refused with false before anything is changed. The default
        // dimension needs no branch of its own: it takes the value through the same setter.
        auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
        if (!dimension)
            return false;
        dimension->setArrotondamento(rounding);
        return true;
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultDimension(); };
    return k;
}();

} // namespace

ChangeArrotondamentoCommand::ChangeArrotondamentoCommand(QList<QGraphicsItem*> list, int rounding,
                                                         Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, rounding, mwin, QObject::tr("Arrotondamento"), parent)
{
}
