#include "scene/changematerialaperturacommand.h"

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoobjrec.h"
#include "geometry3d/ogre3dwin.h"

namespace {

using Command = PropertyCommand<CTipoMateriale*>;

bool applica(QGraphicsItem* item, int slot, CTipoMateriale* material)
{
    auto* opening = static_cast<CTipoAperturaRec*>(item);
    opening->setMateriale(slot, material);
    QGraphicsItem* parent = opening->parentItem();
    if (parent && !qgraphicsitem_cast<CTipoObjRec*>(parent) && m_ogreApp
        && opening->objectName() != QStringLiteral("Default"))
        opening->update3D();
    return true;
}

template <int Slot>
Command::Kind kindOf()
{
    Command::Kind k;
    k.types = {TYPE_OPENING};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoAperturaRec*>(item)->getMateriale(Slot); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](MainWindow*, QGraphicsItem* item, CTipoMateriale* const& material) {
        return applica(item, Slot, material);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultOpening(); };
    k.pending3D = true;
    k.repaintScene = true;
    return k;
}

const Command::Kind kTelaio = kindOf<0>();
const Command::Kind kVetro = kindOf<1>();

} // namespace

ChangeMaterialAperturaCommand::ChangeMaterialAperturaCommand(QList<QGraphicsItem*> list, int index,
                                                             CTipoMateriale* value, MainWindow* mwin,
                                                             QUndoCommand* parent)
    : Command(index == 1 ? kVetro : kTelaio, list, value, mwin, QObject::tr("Materiale Aperture"), parent)
{
}
