#pragma once

#include "scene/propertycommand.h"

// Whether the jambs of the listed openings take automatic sizes; with none listed the default opening takes
// it.
class ChangeAperturaSemplificataCommand : public PropertyCommand<bool>
{
public:
    ChangeAperturaSemplificataCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                                      QUndoCommand* parent = nullptr);
};
