#pragma once

#include "scene/propertycommand.h"

// The inner cone angle of the listed spot lights, or of the default light.
// The outer angle grows with it where it would be smaller; undo gives both
// back.
class ChangeAngoloLuceCommand : public PropertyCommand<qreal>
{
public:
    ChangeAngoloLuceCommand(QList<QGraphicsItem*> list, qreal degrees, Documento* mwin,
                            QUndoCommand* parent = nullptr);

    // The final value of a drag, set before the push.
    void setAngolo(qreal value) { myValue = value; }
};
