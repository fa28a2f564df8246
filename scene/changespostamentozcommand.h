#pragma once

#include "scene/propertycommand.h"

// The height of the listed lights, or of the default light, in cm.
class ChangeSpostamentoZCommand : public PropertyCommand<qreal>
{
public:
    ChangeSpostamentoZCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                              QUndoCommand* parent = nullptr);

    // The typed value, set before the push.
    void setPosizione(qreal value) { myValue = value; }
};
