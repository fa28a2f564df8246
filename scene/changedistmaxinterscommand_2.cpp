#include "scene/changedistmaxinterscommand_2.h"

#include "app/mainwindow.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<qreal>;

const Command::Kind kind = [] {
    Command::Kind k;
    k.types = {TYPE_WALL};
    k.read = [](QGraphicsItem* item) { return qreal(static_cast<CTipoMurRec*>(item)->distMaxInters(1)); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& v) {
        return w->scene() && w->scene()->changeDistMaxMuroItem(item, v, 1);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultWall(); };
    k.pending3D = true;
    k.fillUserFields = CTipoMurRec::fillUserFields;
    return k;
}();

} // namespace

ChangeDistMaxIntersCommand_2::ChangeDistMaxIntersCommand_2(QList<QGraphicsItem*> list, qreal value,
                                                           MainWindow* mwin, QUndoCommand* parent)
    : Command(kind, list, value, mwin, QObject::tr("Dist. Max intersezione 2"), parent)
{
}
