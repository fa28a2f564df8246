#pragma once

#include "scene/propertycommand.h"

// Whether the listed stairs show their structure, or of the default stair when none is listed.
class ChangeMostraStrutturaCommand : public PropertyCommand<bool>
{
public:
    ChangeMostraStrutturaCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                                 QUndoCommand* parent = nullptr);
};
