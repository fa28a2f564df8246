#include "scene/espandiriduci.h"

#include <QObject>

#include "elements/ctipielementi.h"

EspandiRiduci::EspandiRiduci(const QList<CTipiElementi*>& list, QPointF vslespridPoint, QUndoCommand* parent)
    : SelectionTransformCommand(list, parent)
    , vslesprid(vslespridPoint)
{
    setText(QObject::tr("Espandi-Riduci"));
}

void EspandiRiduci::apply(CTipiElementi* element)
{
    element->espandiRiduci(vslesprid);
}
