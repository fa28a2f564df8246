#include "scene/changeintensitalucecommand.h"

#include "app/mainwindow.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoLuceRec*>(item)->intensity(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& value) {
        return w->scene()->changeIntensitaLuce(item, value);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.fillUserFields = CTipoLuceRec::fillUserFields;
    return k;
}();

} // namespace

ChangeIntensitaLuceCommand::ChangeIntensitaLuceCommand(QList<QGraphicsItem*> list, qreal factor,
                                                       MainWindow* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, factor, mwin, QObject::tr("Intensità luce"), parent)
{
}
