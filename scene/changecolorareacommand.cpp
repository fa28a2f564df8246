#include "scene/changecolorareacommand.h"

#include "document/documento.h"
#include "elements/ctipotxtrec.h"

namespace {

const PropertyCommand<QColor>::Kind kind = [] {
    PropertyCommand<QColor>::Kind k;
    k.types = {TYPE_TEXT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoTxtRec*>(item)->areaColor(); };
    k.field = &ElaboratedItems::m_color;
    k.apply = [](Documento* w, QGraphicsItem* item, const QColor& colour) {
        w->changeColorAreaItem(item, colour);
        return true;
    };
    k.intoObjects = true;
    k.repaintScene = true;
    return k;
}();

} // namespace

ChangeColorAreaCommand::ChangeColorAreaCommand(QList<QGraphicsItem*> list, QColor colour,
                                               QUndoCommand* parent)
    : PropertyCommand<QColor>(kind, list, colour, windowOfFirst(list), QObject::tr("Colore"), parent)
{
}
