#include "scene/changelightonoffcommand.h"

#include "app/mainwindow.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoLuceRec*>(item)->accesa(); };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const bool& on) {
        return w->scene()->changeLightOnOffItem(item, on);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.fillUserFields = CTipoLuceRec::fillUserFields;
    return k;
}();

} // namespace

ChangeLightOnOffCommand::ChangeLightOnOffCommand(QList<QGraphicsItem*> list, bool on, MainWindow* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<bool>(kind, list, on, mwin, QObject::tr("Luce accesa/spenta"), parent)
{
}
