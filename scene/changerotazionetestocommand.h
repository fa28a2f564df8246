#pragma once

#include "scene/propertycommand.h"

// The rotation (degrees) of texts, or of the default text when no text is
// listed.
class ChangeRotazioneTestoCommand : public PropertyCommand<qreal>
{
public:
    ChangeRotazioneTestoCommand(QList<QGraphicsItem*> list, qreal angle, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
