#include "scene/changematerialpedatacommand.h"

#include "app/mainwindow.h"
#include "elements/ctiposcalarec.h"

namespace {

using Command = PropertyCommand<CTipoMateriale*>;

Command::Kind kindOfStair()
{
    Command::Kind k;
    k.types = {TYPE_STAIRS};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoScalaRec*>(item)->getScalMat(); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](MainWindow*, QGraphicsItem* item, CTipoMateriale* const& material) {
        auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(item);
        if (!stair)
            return false;
        stair->setScalMat(material);
        return true;
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultStairs(); };
    k.pending3D = true;
    return k;
}

const Command::Kind kScala = kindOfStair();

} // namespace

ChangeMaterialPedataCommand::ChangeMaterialPedataCommand(QList<QGraphicsItem*> list, CTipoMateriale* value,
                                                         MainWindow* mwin, QUndoCommand* parent)
    : Command(kScala, list, value, mwin, QObject::tr("Materiale pedata"), parent)
{
}

void ChangeMaterialPedataCommand::redo()
{
    Command::redo();
    if (chiamaUserFill && win)
        CTipoScalaRec::fillUserFields(win);
}

void ChangeMaterialPedataCommand::undo()
{
    Command::undo();
    if (chiamaUserFill && win)
        CTipoScalaRec::fillUserFields(win);
}
