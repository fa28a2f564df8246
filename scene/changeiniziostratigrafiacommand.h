#pragma once

#include "scene/propertycommand.h"

// The side where the stratigraphy of the listed walls starts (0 inside on
// the right, 1 inside on the left).
class ChangeInizioStratigrafiaCommand : public PropertyCommand<int>
{
public:
    ChangeInizioStratigrafiaCommand(QList<QGraphicsItem*> list, int side, Documento* mwin,
                                    QUndoCommand* parent = nullptr);
};
