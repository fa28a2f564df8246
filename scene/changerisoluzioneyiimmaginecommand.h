#pragma once

#include "scene/propertycommand.h"

// The vertical resolution of the listed pictures, dots per inch at the natural scale.
class ChangeRisoluzioneYImmagineCommand : public PropertyCommand<qreal>
{
public:
    ChangeRisoluzioneYImmagineCommand(QList<QGraphicsItem*> list, qreal dpi, Documento* mwin,
                                      QUndoCommand* parent = nullptr);
};
