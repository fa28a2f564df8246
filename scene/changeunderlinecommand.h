#pragma once

#include <QFont>

#include "scene/propertycommand.h"

// Underline on or off for texts, or for the default text when no text is
// listed.
class ChangeUnderlineCommand : public PropertyCommand<bool, QFont>
{
public:
    ChangeUnderlineCommand(QList<QGraphicsItem*> list, bool underline, Documento* mwin,
                           QUndoCommand* parent = nullptr);
};
