#pragma once

#include "scene/propertycommand.h"

// The base level of the listed circles and ellipses; with none listed the
// default circle takes it.
class ChangeQuotaEllisseCommand : public PropertyCommand<qreal>
{
public:
    ChangeQuotaEllisseCommand(QList<QGraphicsItem*> list, qreal quota, Documento* mwin,
                              QUndoCommand* parent = nullptr);
};
