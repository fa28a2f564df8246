#pragma once

#include <QFont>

#include "scene/propertycommand.h"

// The font of dimension chains and their labels, or of the default
// dimension when none is listed.
class ChangeFontQuoteCommand : public PropertyCommand<QFont>
{
public:
    ChangeFontQuoteCommand(QList<QGraphicsItem*> list, QFont font, Documento* mwin,
                           QUndoCommand* parent = nullptr);
};
