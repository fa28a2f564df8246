#pragma once

#include "scene/propertycommand.h"

// The body thickness of the listed slabs and roofs, or of the default polygon.
class ChangeSpessoreSolaioCommand : public PropertyCommand<qreal>
{
public:
    ChangeSpessoreSolaioCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
