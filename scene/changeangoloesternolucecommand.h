#pragma once

#include "scene/propertycommand.h"

// The outer cone angle of the listed spot lights, or of the default light.
class ChangeAngoloEsternoLuceCommand : public PropertyCommand<qreal>
{
public:
    ChangeAngoloEsternoLuceCommand(QList<QGraphicsItem*> list, qreal degrees, Documento* mwin,
                                   QUndoCommand* parent = nullptr);

    // The final value of a drag, set before the push.
    void setAngolo(qreal value) { myValue = value; }
};
