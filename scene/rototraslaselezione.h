#pragma once

#include <QPointF>

#include "scene/selectiontransformcommand.h"

// Rotates a list of elements about a scene point, scales them and moves
// them by a translation. A scale of 0 is refused.
class RototraslaSelezione : public SelectionTransformCommand
{
public:
    RototraslaSelezione(const QList<CTipiElementi*>& list, QPointF centerPt, QPointF traslaPt, qreal ang,
                        qreal scala, QUndoCommand* parent = nullptr);

protected:
    void apply(CTipiElementi* element) override;

private:
    qreal angle = 0;
    qreal scale = 1;
    QPointF centerPoint;
    QPointF traslaPoint;
};
