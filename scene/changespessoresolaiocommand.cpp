#include "scene/changespessoresolaiocommand.h"

#include "app/mainwindow.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item)->spessoreSolaio; };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& value) {
        return w->scene()->changeSpessoreSolaioItem(item, value);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.pending3D = true;
    k.fillUserFields = CTipoSolSpezRec::fillUserFields;
    return k;
}();

} // namespace

ChangeSpessoreSolaioCommand::ChangeSpessoreSolaioCommand(QList<QGraphicsItem*> list, qreal value,
                                                         MainWindow* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, value, mwin, QObject::tr("Spessore solaio"), parent)
{
}
