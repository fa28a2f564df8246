#pragma once

#include <QFont>

#include "scene/propertycommand.h"

// The font of the listed labels of doors and windows; nothing else takes
// it when none is listed.
class ChangeFontEtichetteApertureCommand : public PropertyCommand<QFont>
{
public:
    ChangeFontEtichetteApertureCommand(QList<QGraphicsItem*> labels, QFont font, Documento* mwin,
                                       QUndoCommand* parent = nullptr);
};
