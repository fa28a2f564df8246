#include "scene/changewidthcommand.h"

#include "app/mainwindow.h"
#include "elements/ctiposegrec.h"
#include "elements/mypuntographicitem.h"

namespace {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_SEGMENTI, TYPE_PUNTO};
    k.read = [](QGraphicsItem* item) {
        if (item->type() == QGraphicsItem::UserType + TYPE_PUNTO)
            return static_cast<MyPuntoGraphicItem*>(item)->spessore();
        return static_cast<CTipoSegRec*>(item)->spessore();
    };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const int& index) {
        w->changeWidthItem(item, index);
        return true;
    };
    return k;
}();

} // namespace

ChangeWidthCommand::ChangeWidthCommand(QList<QGraphicsItem*> list, int index, QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, index < 0 ? 1 : index, windowOfFirst(list),
                           QObject::tr("Spessore linea"), parent)
{
}
