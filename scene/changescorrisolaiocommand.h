#pragma once

#include "scene/propertycommand.h"

// Moves the start of the listed polygons one vertex on (step above 0) or
// back; undo shifts the other way. The default polygon has no vertices.
class ChangeScorriSolaioCommand : public PropertyCommand<int>
{
public:
    ChangeScorriSolaioCommand(QList<QGraphicsItem*> list, int step, Documento* mwin,
                              QUndoCommand* parent = nullptr);

    void undo() override;
};
