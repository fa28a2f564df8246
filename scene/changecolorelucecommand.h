#pragma once

#include "scene/propertycommand.h"

// The colour of the listed lights, or of the default light.
class ChangeColoreLuceCommand : public PropertyCommand<QColor>
{
public:
    ChangeColoreLuceCommand(QList<QGraphicsItem*> list, QColor colour, Documento* mwin,
                            QUndoCommand* parent = nullptr);
};
