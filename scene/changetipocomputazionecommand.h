#pragma once

#include "scene/propertycommand.h"

// The computation kind (a TipoComputazione) of the listed elements of any
// kind, for the bill of quantities.
class ChangeTipoComputazioneCommand : public PropertyCommand<int>
{
public:
    ChangeTipoComputazioneCommand(QList<QGraphicsItem*> list, int kind, Documento* mwin,
                                  QUndoCommand* parent = nullptr);
};
