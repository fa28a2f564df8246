#include "scene/changeattenuazionelinearelucecommand.h"

#include "app/mainwindow.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoLuceRec*>(item)->linearAttenuation() * 5000; };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& value) {
        return w->scene()->changeAttenuazioneLineareLuce(item, value);
    };
    // The coefficient itself, which the page's units would not give back
    // to the last digit.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.realValue2 = static_cast<CTipoLuceRec*>(item)->linearAttenuation();
    };
    k.restore = [](MainWindow* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
        if (!light)
            return;
        light->setLinearAttenuation(old.realValue2);
        light->update();
        w->scene()->aggiornaLuce3D(light);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.fillUserFields = CTipoLuceRec::fillUserFields;
    return k;
}();

} // namespace

ChangeAttenuazioneLineareLuceCommand::ChangeAttenuazioneLineareLuceCommand(QList<QGraphicsItem*> list,
                                                                           qreal value, MainWindow* mwin,
                                                                           QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, value, mwin, QObject::tr("Attenuazione luce"), parent)
{
}
