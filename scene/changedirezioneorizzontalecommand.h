#pragma once

#include "scene/propertycommand.h"

// The horizontal direction of the listed lights, or of the default light.
class ChangeDirezioneOrizzontaleCommand : public PropertyCommand<qreal>
{
public:
    ChangeDirezioneOrizzontaleCommand(QList<QGraphicsItem*> list, qreal degrees, Documento* mwin,
                                      QUndoCommand* parent = nullptr);

    // The final value of a drag, set before the push.
    void setRotazione(qreal value) { myValue = value; }
};
