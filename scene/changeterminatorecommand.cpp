#include "scene/changeterminatorecommand.h"

#include "document/documento.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

namespace {

// One kind per end: the kind is what the command reads and writes.
template <bool second>
const PropertyCommand<int>::Kind& kindOfEnd()
{
    static const PropertyCommand<int>::Kind k = [] {
        PropertyCommand<int>::Kind kind;
        kind.types = {TYPE_SEGMENTI};
        kind.read = [](QGraphicsItem* item) {
            auto* seg = static_cast<CTipoSegRec*>(item);
            return int(second ? seg->getTerminatore2() : seg->getTerminatore1());
        };
        kind.field = &ElaboratedItems::intValue;
        kind.apply = [](Documento* w, QGraphicsItem* item, const int& marker) {
            // The default segment lives outside the scene: it keeps the
            // kind for the next segment and needs no marker items.
            if (!item->scene()) {
                auto* seg = static_cast<CTipoSegRec*>(item);
                second ? seg->setTerminatore2(MarkerType(marker)) : seg->setTerminatore1(MarkerType(marker));
                return true;
            }
            return w->scene()->changeTerminatoreItem(item, MarkerType(marker), second ? 1 : 0);
        };
        kind.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultSegment(); };
        return kind;
    }();
    return k;
}

} // namespace

ChangeTerminatoreCommand::ChangeTerminatoreCommand(QList<QGraphicsItem*> list, MarkerType marker, int index,
                                                   Documento* win, QUndoCommand* parent)
    : PropertyCommand<int>(index == 0 ? kindOfEnd<false>() : kindOfEnd<true>(), list, int(marker), win,
                           QObject::tr("Tipo terminatore"), parent)
{
}
