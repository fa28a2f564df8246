#pragma once

#include <QFont>

#include "scene/propertycommand.h"

// The font of texts (family and size; each keeps its own style), or of the
// default text, whole, when no text is listed.
class ChangeFontCommand : public PropertyCommand<QFont>
{
public:
    ChangeFontCommand(QList<QGraphicsItem*> list, QFont font, Documento* mwin,
                      QUndoCommand* parent = nullptr);
};
