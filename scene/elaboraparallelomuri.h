#pragma once

#include "scene/selectiontransformcommand.h"

// The parallel shift of walls in place, one step: a wall's shift moves its
// axis, which a record of places alone would not give back.
class ElaboraParalleloMuri : public SelectionTransformCommand
{
public:
    ElaboraParalleloMuri(const QList<CTipiElementi*>& walls, qreal offset, bool along,
                         QUndoCommand* parent = nullptr);

protected:
    void apply(CTipiElementi* element) override;

private:
    qreal m_offset = 0;
    bool m_along = false;
};
