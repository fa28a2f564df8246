#pragma once

#include "scene/propertycommand.h"

// The scene y of the listed lights, or of the default light; each keeps
// its scene x and stays on its own sheet.
class ChangeSpostamentoYCommand : public PropertyCommand<qreal>
{
public:
    ChangeSpostamentoYCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                              QUndoCommand* parent = nullptr);

    // The typed value, set before the push.
    void setPosizione(qreal value) { myValue = value; }
};
