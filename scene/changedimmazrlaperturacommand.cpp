#include "scene/changedimmazrlaperturacommand.h"

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<qreal>;

template <int Side>
Command::Kind kindOf()
{
    Command::Kind k;
    k.types = {TYPE_OPENING};
    k.read = [](QGraphicsItem* item) {
        return qreal(static_cast<CTipoAperturaRec*>(item)->getDimMazzPF(Side));
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& v) {
        return w->scene() && w->scene()->changeDimMazRLAperturaItem(item, v, Side);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultOpening(); };
    k.pending3D = true;
    k.fillUserFields = CTipoAperturaRec::fillUserFields;
    return k;
}

const Command::Kind kLati[2] = {kindOf<0>(), kindOf<1>()};

} // namespace

ChangeDimMazRLAperturaCommand::ChangeDimMazRLAperturaCommand(QList<QGraphicsItem*> list, qreal value,
                                                             short side, MainWindow* mwin,
                                                             QUndoCommand* parent)
    : Command(kLati[side == 0 ? 0 : 1], list, value, mwin, QObject::tr("Dimensioni mazzette"), parent)
{
}
