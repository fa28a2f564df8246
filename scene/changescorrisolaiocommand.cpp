#include "scene/changescorrisolaiocommand.h"

#include "document/documento.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem*) { return 0; };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& step) {
        return w->scene()->changeOrdineVerticiSolaioItem(item, step);
    };
    // A coplanar polygon's heights are computed again from its new first
    // side; undo gives back the ones it had.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.altezze = static_cast<CTipoSolSpezRec*>(item)->altezzeConFori();
    };
    k.pending3D = true;
    k.pannello = kPoligonoPanel;
    return k;
}();

} // namespace

ChangeScorriSolaioCommand::ChangeScorriSolaioCommand(QList<QGraphicsItem*> list, int step, Documento* mwin,
                                                     QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, step, mwin, QObject::tr("Scorrimento vertici"), parent)
{
}

void ChangeScorriSolaioCommand::undo()
{
    if (!win)
        return;
    for (const auto& record : changedList) {
        auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(record->myItem.get());
        // A step of 0 shifts back, so its undo shifts on.
        if (!polygon || !win->scene()->changeOrdineVerticiSolaioItem(polygon, myValue > 0 ? -1 : 1))
            continue;
        polygon->setAltezzeConFori(record->altezze);
        polygon->updateLabels();
    }
    finish();
}
