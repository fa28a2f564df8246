#pragma once

#include "scene/propertycommand.h"

// Whether base and length of the listed objects change together.
// There is no default object: with none listed the step changes nothing
// but still refreshes the page.
class ChangeCollegamentoOggettoCommand : public PropertyCommand<bool>
{
public:
    ChangeCollegamentoOggettoCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                                     QUndoCommand* parent = nullptr);
};
