#pragma once

#include "scene/propertycommand.h"

// The quadratica attenuation of the listed lights, or of the default light, in
// the page's units (the light keeps the value / 500000).
class ChangeAttenuazioneQuadraticaLuceCommand : public PropertyCommand<qreal>
{
public:
    ChangeAttenuazioneQuadraticaLuceCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                            QUndoCommand* parent = nullptr);

    // The final value of a drag, set before the push.
    void setAttenuazione(qreal value) { myValue = value; }
};
