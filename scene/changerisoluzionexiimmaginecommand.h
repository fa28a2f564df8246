#pragma once

#include "scene/propertycommand.h"

// The horizontal resolution of the listed pictures, dots per inch at the natural scale.
class ChangeRisoluzioneXImmagineCommand : public PropertyCommand<qreal>
{
public:
    ChangeRisoluzioneXImmagineCommand(QList<QGraphicsItem*> list, qreal dpi, Documento* mwin,
                                      QUndoCommand* parent = nullptr);
};
