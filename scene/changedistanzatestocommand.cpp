#include "scene/changedistanzatestocommand.h"

#include "app/mainwindow.h"
#include "elements/ctipoquoterec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_DIMENSION};
    k.read = [](QGraphicsItem* item) { return qreal(static_cast<CTipoQuoteRec*>(item)->distanzaTesto()); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& distance) {
        if (item == w->defaultDimension()) {
            w->defaultDimension()->setDistanzaTesto(distance);
            return true;
        }
        return w->scene() && w->scene()->changeDistanzaTestoQuoteItem(item, distance);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultDimension(); };
    return k;
}();

} // namespace

ChangeDistanzaTestoCommand::ChangeDistanzaTestoCommand(QList<QGraphicsItem*> list, qreal distance,
                                                       MainWindow* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, distance, mwin, QObject::tr("Distanza testo"), parent)
{
}
