#include "scene/changeaperturasemplificatacommand.h"

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<bool>;

const Command::Kind kind = [] {
    Command::Kind k;
    k.types = {TYPE_OPENING};
    k.read = [](QGraphicsItem* item) { return bool(static_cast<CTipoAperturaRec*>(item)->getDimAutoPF()); };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const bool& v) {
        return w->scene() && w->scene()->changeAperturaSemplificataItem(item, v);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultOpening(); };
    k.pending3D = true;
    k.fillUserFields = CTipoAperturaRec::fillUserFields;
    return k;
}();

} // namespace

ChangeAperturaSemplificataCommand::ChangeAperturaSemplificataCommand(QList<QGraphicsItem*> list, bool value,
                                                                     MainWindow* mwin, QUndoCommand* parent)
    : Command(kind, list, value, mwin, QObject::tr("Aperture Semplificate"), parent)
{
}
