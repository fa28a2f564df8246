#include "scene/changemarkertypecommand.h"

#include "app/mainwindow.h"
#include "elements/ctipoquoterec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<MarkerType>::Kind kind = [] {
    PropertyCommand<MarkerType>::Kind k;
    k.types = {TYPE_DIMENSION};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoQuoteRec*>(item)->marker(); };
    k.field = &ElaboratedItems::mark;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const MarkerType& marker) {
        if (item == w->defaultDimension()) {
            w->defaultDimension()->setMarker(marker);
            return true;
        }
        return w->scene() && w->scene()->changeTipoMarkerQuoteItem(item, marker);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultDimension(); };
    return k;
}();

} // namespace

ChangeMarkerTypeCommand::ChangeMarkerTypeCommand(QList<QGraphicsItem*> list, MarkerType marker,
                                                 MainWindow* mwin, QUndoCommand* parent)
    : PropertyCommand<MarkerType>(kind, list, marker, mwin, QObject::tr("Tipo marker"), parent)
{
}
