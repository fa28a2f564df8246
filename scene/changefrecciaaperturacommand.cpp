#include "scene/changefrecciaaperturacommand.h"

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<qreal>;

const Command::Kind kind = [] {
    Command::Kind k;
    k.types = {TYPE_OPENING};
    k.read = [](QGraphicsItem* item) { return qreal(static_cast<CTipoAperturaRec*>(item)->getValPF()); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& v) {
        return w->scene() && w->scene()->changeFrecciaAperturaItem(item, v);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultOpening(); };
    k.pending3D = true;
    k.fillUserFields = CTipoAperturaRec::fillUserFields;
    return k;
}();

} // namespace

ChangeFrecciaAperturaCommand::ChangeFrecciaAperturaCommand(QList<QGraphicsItem*> list, qreal value,
                                                           MainWindow* mwin, QUndoCommand* parent)
    : Command(kind, list, value, mwin, QObject::tr("Freccia arco"), parent)
{
}
