#pragma once

#include <QList>
#include <QUndoCommand>

#include "core/qlinefex.h"

// The compaction of segments as one undo step. The compaction has already
// left the drawing compacted; the command gets every line it handled (the
// existing segments' first, then those it made, each marked added) and, per
// line, whether its segment was removed. Undo shows the removed segments
// again and takes the made ones out; redo does the reverse. The count of
// existing segments is kept by the callers' signature only: each line's
// added mark already says which ones they are.
class CompattaCommand : public QUndoCommand
{
public:
    CompattaCommand(const QList<QLineFEx>& list, const QList<bool>& istSegDeleted, int numSeg,
                    QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    // The lines handled, each with its segment.
    const QList<QLineFEx>& linee() const { return m_listSeg; }

private:
    void apply(bool done);

    QList<QLineFEx> m_listSeg;
    QList<bool> m_listSegDeleted;
};
