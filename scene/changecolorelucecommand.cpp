#include "scene/changecolorelucecommand.h"

#include "app/mainwindow.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<QColor>::Kind kind = [] {
    PropertyCommand<QColor>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoLuceRec*>(item)->lightColor(); };
    k.field = &ElaboratedItems::m_color;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const QColor& value) {
        return w->scene()->changeColoreLuce(item, value);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.fillUserFields = CTipoLuceRec::fillUserFields;
    return k;
}();

} // namespace

ChangeColoreLuceCommand::ChangeColoreLuceCommand(QList<QGraphicsItem*> list, QColor colour, MainWindow* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<QColor>(kind, list, colour, mwin, QObject::tr("Colore luce"), parent)
{
}
