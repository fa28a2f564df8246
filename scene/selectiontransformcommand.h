#pragma once

#include <vector>

#include <QList>
#include <QPointer>
#include <QUndoCommand>

#include "scene/geometrysnapshot.h"

class CTipiElementi;

// One transform over a list of elements as one undo step. The constructor
// records each element's geometry; the first redo applies the transform and
// records the result, undo puts the geometry before back and every later
// redo the result, so that both are exact, never divide by the transform's
// factors and never run again what the transform set off (a wall's fusion
// pushes steps of its own: pushing while the stack redoes would break it).
class SelectionTransformCommand : public QUndoCommand
{
public:
    void undo() override;
    void redo() override;

protected:
    SelectionTransformCommand(const QList<CTipiElementi*>& list, QUndoCommand* parent);
    // The transform of one element.
    virtual void apply(CTipiElementi* element) = 0;
    // A factor of 0 cannot be taken back: the command is refused, and the
    // stack drops it without running it.
    void refuse();

    QList<CTipiElementi*> listItems;

private:
    std::vector<QPointer<CTipiElementi>> m_guards;
    std::vector<GeometrySnapshot> m_before;
    std::vector<GeometrySnapshot> m_after;
    bool m_applied = false;
    bool m_refused = false;
};
