#include "scene/changeradiusxcommand.h"

#include "app/mainwindow.h"
#include "elements/ctipoellisserec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_CIRCLE};
    // The prototype is in no scene: its own radius is the one it keeps.
    k.read = [](QGraphicsItem* item) {
        auto* ellipse = static_cast<CTipoEllisseRec*>(item);
        return ellipse->objectName() == QLatin1String("Default") ? ellipse->radius()
                                                                 : ellipse->raggioXScena();
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& raggio) {
        if (item == w->defaultCircle()) {
            w->defaultCircle()->setRadius(raggio);
            return true;
        }
        return w->scene()->changeRadiusXItem(item, raggio);
    };
    // Scaling back by the recorded radius would leave rounding behind.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) { record.transf = item->transform(); };
    k.restore = [](MainWindow* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* ellipse = static_cast<CTipoEllisseRec*>(item);
        if (item == w->defaultCircle()) {
            ellipse->setRadius(old.realValue);
            return;
        }
        ellipse->ripristinaTrasformazione(old.transf);
        if (ellipse->collegaRaggi())
            CTipoEllisseRec::mostraRaggioCollegato(w, true, ellipse->raggioYScena());
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultCircle(); };
    return k;
}();

} // namespace

ChangeRadiusXCommand::ChangeRadiusXCommand(QList<QGraphicsItem*> list, qreal raggio, MainWindow* mwin,
                                           QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, raggio, mwin, QObject::tr("Raggio X"), parent)
{
    if (mwin)
        defaultRaggio2 = mwin->defaultCircle()->radius2();
}

void ChangeRadiusXCommand::undo()
{
    PropertyCommand<qreal>::undo();
    if (changedList.empty() && win)
        win->defaultCircle()->setRadius2(defaultRaggio2);
}
