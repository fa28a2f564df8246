#pragma once

#include "scene/propertycommand.h"

// The lineare attenuation of the listed lights, or of the default light, in
// the page's units (the light keeps the value / 5000).
class ChangeAttenuazioneLineareLuceCommand : public PropertyCommand<qreal>
{
public:
    ChangeAttenuazioneLineareLuceCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                         QUndoCommand* parent = nullptr);

    // The final value of a drag, set before the push.
    void setAttenuazione(qreal value) { myValue = value; }
};
