#pragma once

#include "scene/propertycommand.h"

// The solid height of the listed circles and ellipses; with none listed the
// default circle takes it.
class ChangeAltezzaEllisseCommand : public PropertyCommand<qreal>
{
public:
    ChangeAltezzaEllisseCommand(QList<QGraphicsItem*> list, qreal altezza, Documento* mwin,
                                QUndoCommand* parent = nullptr);
};
