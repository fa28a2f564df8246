/*
 * Changes the height of doors and windows as an undoable step. The table of functions below reads
 * the old height and sends the new one to the scene; the lambdas capture nothing and receive the
 * document or the item at each call.
 */
#include "scene/changealtezzaaperturacommand.h"

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<qreal>;

const Command::Kind kind = [] {
    Command::Kind k;
    k.types = {TYPE_OPENING};
    k.read = [](QGraphicsItem* item) {
        auto* opening = static_cast<CTipoAperturaRec*>(item);
        // The prototype keeps one height per kind; its own is what the page showed of it.
        Documento* w = opening->myDocument();
        // A default opening set to door with 210 for doors and 140 for windows reads as 210. An
        // opening without a document falls through to its own height.
        if (w && w->m_defaultOpening == opening)
            return opening->getPortaSI() ? opening->getAltezzaPorta() : opening->getAltezzaFinestra();
        return opening->getAltezza();
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& v) {
        // A document without a scene counts as a refused change, not as a height that was set.
        return w->scene() && w->scene()->changeAltezzaAperturaItem(item, v);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultOpening(); };
    k.pending3D = true;
    k.pannello = kAperturaPanel;
    return k;
}();

} // namespace

ChangeAltezzaAperturaCommand::ChangeAltezzaAperturaCommand(QList<QGraphicsItem*> list, qreal value,
                                                           Documento* mwin, QUndoCommand* parent)
    : Command(kind, list, value, mwin, QObject::tr("Altezza apertura"), parent)
{
}
