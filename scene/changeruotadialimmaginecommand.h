#pragma once

#include "scene/propertycommand.h"

// The turn of the listed pictures from the page's dial: built at the press,
// before anything turns, given the final angle and pushed at the release.
class ChangeRuotaDialImmagineCommand : public PropertyCommand<qreal>
{
public:
    ChangeRuotaDialImmagineCommand(QList<QGraphicsItem*> list, Documento* mwin,
                                   QUndoCommand* parent = nullptr);
    void setRotazione(qreal angle) { setValue(angle); }
};
