#pragma once

#include "scene/propertycommand.h"

// The vertical direction of the listed lights, or of the default light.
class ChangeDirezioneVerticaleCommand : public PropertyCommand<qreal>
{
public:
    ChangeDirezioneVerticaleCommand(QList<QGraphicsItem*> list, qreal degrees, Documento* mwin,
                                    QUndoCommand* parent = nullptr);

    // The final value of a drag, set before the push.
    void setRotazione(qreal value) { myValue = value; }
};
