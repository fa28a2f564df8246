#include "scene/changegeometriaaperturacommand.h"

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<int>;

const Command::Kind kind = [] {
    Command::Kind k;
    k.types = {TYPE_OPENING};
    k.read = [](QGraphicsItem* item) { return int(static_cast<CTipoAperturaRec*>(item)->getFormaPF()); };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const int& v) {
        return w->scene() && w->scene()->changeGeometriaAperturaItem(item, short(v));
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultOpening(); };
    k.pending3D = true;
    k.fillUserFields = CTipoAperturaRec::fillUserFields;
    return k;
}();

} // namespace

ChangeGeometriaAperturaCommand::ChangeGeometriaAperturaCommand(QList<QGraphicsItem*> list, short value,
                                                               MainWindow* mwin, QUndoCommand* parent)
    : Command(kind, list, value, mwin, QObject::tr("Geometria Apertura"), parent)
{
}
