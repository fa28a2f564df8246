#include "scene/espandiriduci.h"

#include <QObject>

#include "elements/ctipielementi.h"
#include "elements/ctipomurrec.h"
#include "core/xgeometriaunit.h"

EspandiRiduci::EspandiRiduci(const QList<CTipiElementi*>& list, QPointF vslespridPoint, QUndoCommand* parent)
    : SelectionTransformCommand(list, parent)
    , vslesprid(vslespridPoint)
{
    setText(QObject::tr("Espandi-Riduci"));
}

void EspandiRiduci::apply(CTipiElementi* element)
{
    // A wall's fusion pushes steps of its own: its caller runs it after
    // this command, never while the stack redoes.
    if (auto* wall = dynamic_cast<CTipoMurRec*>(element)) {
        QLineF axis = wall->line();
        RiduciEspandiLinea(axis, vslesprid.x());
        wall->setLine(axis);
        wall->updateHandles();
        wall->validateOpenings();
        wall->updateLabels();
        return;
    }
    element->espandiRiduci(vslesprid);
}
