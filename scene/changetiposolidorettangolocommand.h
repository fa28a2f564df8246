#pragma once

#include "core/globaliunit.h"
#include "scene/propertycommand.h"

// The solid the listed rectangles stand as: flat, box or pyramid; with none
// listed the default rectangle takes it.
class ChangeTipoSolidoRettangoloCommand : public PropertyCommand<int>
{
public:
    ChangeTipoSolidoRettangoloCommand(QList<QGraphicsItem*> list, tipoSolido tipo, Documento* mwin,
                                      QUndoCommand* parent = nullptr);
};
