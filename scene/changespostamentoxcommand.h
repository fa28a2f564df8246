#pragma once

#include "scene/propertycommand.h"

// The scene x of the listed lights, or of the default light; each keeps
// its scene y and stays on its own sheet.
class ChangeSpostamentoXCommand : public PropertyCommand<qreal>
{
public:
    ChangeSpostamentoXCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                              QUndoCommand* parent = nullptr);

    // The typed value, set before the push.
    void setPosizione(qreal value) { myValue = value; }
};
