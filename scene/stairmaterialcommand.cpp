/*
 * Adapts RefillingMaterialCommand to stairs: the constructor fixes the panel, and stairKind builds
 * the Kind that tells the base what to work on.
 */
#include "scene/stairmaterialcommand.h"

#include "document/documento.h"

StairMaterialCommand::StairMaterialCommand(const Kind& kind, const QList<QGraphicsItem*>& list,
                                           CTipoMateriale* value, Documento* mwin, const QString& text,
                                           QUndoCommand* parent)
    : RefillingMaterialCommand(kind, kScalaPanel, list, value, mwin, text, parent)
{
}

StairMaterialCommand::Kind StairMaterialCommand::stairKind(CTipoMateriale* (*read)(QGraphicsItem*),
                                                           bool (*apply)(Documento*, QGraphicsItem*,
                                                                         CTipoMateriale* const&))
{
    Kind k;
    k.types = {TYPE_STAIRS};
    // Only read and apply differ between callers; the other fields are the same for every stairs
    // material, so a further one needs just its own pair of functions.
    k.read = read;
    k.field = &ElaboratedItems::mat;
    k.apply = apply;
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultStairs(); };
    k.pending3D = true;
    return k;
}
