#include "scene/changemarkersizecommand.h"

#include "app/mainwindow.h"
#include "elements/ctipoquoterec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_DIMENSION};
    k.read = [](QGraphicsItem* item) { return qreal(static_cast<CTipoQuoteRec*>(item)->trattini()); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& size) {
        if (item == w->defaultDimension()) {
            w->defaultDimension()->setTrattini(size);
            return true;
        }
        return w->scene() && w->scene()->changeSizeMarkerQuoteItem(item, size);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultDimension(); };
    return k;
}();

} // namespace

ChangeMarkerSizeCommand::ChangeMarkerSizeCommand(QList<QGraphicsItem*> list, qreal size, MainWindow* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, size, mwin, QObject::tr("Dimensioni marker"), parent)
{
}
