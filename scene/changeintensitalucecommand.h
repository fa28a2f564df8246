#pragma once

#include "scene/propertycommand.h"

// The intensity factor of the listed lights, or of the default light.
class ChangeIntensitaLuceCommand : public PropertyCommand<qreal>
{
public:
    ChangeIntensitaLuceCommand(QList<QGraphicsItem*> list, qreal factor, Documento* mwin,
                               QUndoCommand* parent = nullptr);

    // The final value of a drag, set before the push.
    void setIntensita(qreal value) { myValue = value; }
};
