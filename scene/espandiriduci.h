#pragma once

#include <QPointF>

#include "scene/selectiontransformcommand.h"

// Expands (or, with negative amounts, shrinks) a list of elements by an
// amount in x and y, cm.
class EspandiRiduci : public SelectionTransformCommand
{
public:
    EspandiRiduci(const QList<CTipiElementi*>& list, QPointF vslespridPoint, QUndoCommand* parent = nullptr);

protected:
    void apply(CTipiElementi* element) override;

private:
    QPointF vslesprid;
};
