/*
 * Describes the material of a circle to its base command, reading it from the ellipse element and
 * changing it through the scene. The default circle is named as the fallback element.
 */
#include "scene/changematerialcirclecommand.h"

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<CTipoMateriale*>;

// Sectors share the element class CTipoEllisseRec but have a type code of their own, which this
// kind does not list.
Command::Kind kindOfCircle()
{
    Command::Kind k;
    k.types = {TYPE_CIRCLE};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoEllisseRec*>(item)->materiale(); };
    k.field = &ElaboratedItems::mat;
    // The prototype goes through the setter too: with no floor and no 3D
    // body only its material changes.
    k.apply = [](Documento* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        return w->scene()->changeMaterialeCircleItem(item, material);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultCircle(); };
    k.pending3D = true;
    return k;
}

const Command::Kind kCerchio = kindOfCircle();

} // namespace

// The panel goes to the base as an argument of its own; the kind does not name it.
ChangeMaterialCircleCommand::ChangeMaterialCircleCommand(QList<QGraphicsItem*> list, CTipoMateriale* value,
                                                         Documento* mwin, QUndoCommand* parent)
    : RefillingMaterialCommand(kCerchio, kCerchioPanel, list, value, mwin,
                               QObject::tr("Materiale"), parent)
{
}
