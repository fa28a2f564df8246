#include "scene/changematerialmurocommand.h"

#include "app/mainwindow.h"
#include "elements/ctipomurrec.h"

namespace {

using Command = PropertyCommand<CTipoMateriale*>;

template <int Slot>
Command::Kind kindOf()
{
    Command::Kind k;
    k.types = {TYPE_WALL};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoMurRec*>(item)->muroMat(Slot); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](MainWindow*, QGraphicsItem* item, CTipoMateriale* const& material) {
        auto* wall = static_cast<CTipoMurRec*>(item);
        wall->setMuroMat(Slot, material);
        if (wall->objectName() != QStringLiteral("Default"))
            wall->update3D();
        return true;
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultWall(); };
    k.pending3D = true;
    k.repaintScene = true;
    return k;
}

const Command::Kind kFacce[5] = {kindOf<0>(), kindOf<1>(), kindOf<2>(), kindOf<3>(), kindOf<4>()};

} // namespace

ChangeMaterialMuroCommand::ChangeMaterialMuroCommand(QList<QGraphicsItem*> list, int slot,
                                                     CTipoMateriale* value, MainWindow* mwin,
                                                     QUndoCommand* parent)
    : Command(kFacce[slot >= 0 && slot < 5 ? slot : 0], list, value, mwin, QObject::tr("Materiale Muro"),
              parent)
{
}
