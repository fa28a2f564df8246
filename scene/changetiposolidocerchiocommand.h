#pragma once

#include "core/globaliunit.h"
#include "scene/propertycommand.h"

// Flat, cylinder or cone for the listed circles and ellipses; with none
// listed the default circle takes it.
class ChangeTipoSolidoCerchioCommand : public PropertyCommand<int>
{
public:
    ChangeTipoSolidoCerchioCommand(QList<QGraphicsItem*> list, tipoSolido tipo, Documento* mwin,
                                   QUndoCommand* parent = nullptr);
};
