/*
 * Sets an opening's frame to the new one at redo and to the old one at undo, then renews the
 * opening's 3D model. The items are looked up and their types checked at each run.
 */
#include "scene/scambiainfissocommand.h"

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"

ScambiaInfissoCommand::ScambiaInfissoCommand(QGraphicsItem* opening, QGraphicsItem* oldFrame,
                                             QGraphicsItem* newFrame, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_opening(opening)
    , m_oldFrame(oldFrame)
    , m_newFrame(newFrame)
{
}

void ScambiaInfissoCommand::undo()
{
    applica(m_oldFrame);
}

void ScambiaInfissoCommand::redo()
{
    applica(m_newFrame);
}

void ScambiaInfissoCommand::applica(const GuardedItem& frame)
{
    QGraphicsItem* openingItem = m_opening.get();
    // The type test is what makes the static_cast below valid; without an opening nothing changes.
    if (!openingItem || openingItem->type() != CTipoAperturaRec::Type)
        return;
    auto* opening = static_cast<CTipoAperturaRec*>(openingItem);
    QGraphicsItem* frameItem = frame.get();
    // A null frame, or an item of another kind, leaves the opening with none.
    opening->setInfisso(frameItem && frameItem->type() == CTipoInfissoRec::Type
                            ? static_cast<CTipoInfissoRec*>(frameItem)
                            : nullptr);
    opening->update3D();
}
