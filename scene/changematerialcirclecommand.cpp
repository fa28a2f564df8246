#include "scene/changematerialcirclecommand.h"

#include "app/mainwindow.h"
#include "elements/ctipoellisserec.h"

namespace {

using Command = PropertyCommand<CTipoMateriale*>;

Command::Kind kindOfCircle()
{
    Command::Kind k;
    k.types = {TYPE_CIRCLE};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoEllisseRec*>(item)->materiale(); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](MainWindow*, QGraphicsItem* item, CTipoMateriale* const& material) {
        auto* ellipse = static_cast<CTipoEllisseRec*>(item);
        ellipse->setMateriale(material);
        ellipse->update3D();
        return true;
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultCircle(); };
    k.pending3D = true;
    return k;
}

const Command::Kind kCerchio = kindOfCircle();

} // namespace

ChangeMaterialCircleCommand::ChangeMaterialCircleCommand(QList<QGraphicsItem*> list, CTipoMateriale* value,
                                                         MainWindow* mwin, QUndoCommand* parent)
    : Command(kCerchio, list, value, mwin, QObject::tr("Materiale"), parent)
{
}

void ChangeMaterialCircleCommand::redo()
{
    Command::redo();
    if (chiamaUserFill && win)
        CTipoEllisseRec::fillUserFields(win);
}

void ChangeMaterialCircleCommand::undo()
{
    Command::undo();
    if (chiamaUserFill && win)
        CTipoEllisseRec::fillUserFields(win);
}
