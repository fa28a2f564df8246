#pragma once

#include <vector>

#include <QList>
#include <QPointer>
#include <QUndoCommand>

#include "scene/geometrysnapshot.h"

class CTipiElementi;

// One transform over a list of elements as one undo step. The constructor
// records each element's geometry; redo applies the transform, undo puts
// the recorded geometry back, so that undo is exact and never divides by
// the transform's factors.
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
    bool m_refused = false;
};
