#pragma once

#include <QList>
#include <QUndoCommand>

#include "core/qlinefex.h"

class Documento;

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

    // What a compaction does: drop points (phase 1), merge collinear
    // overlapping pieces (phase 2), join nearly collinear pieces whose ends
    // meet (phase 3), only between homogeneous segments or those of one floor
    // when asked.
    struct Opzioni
    {
        bool anchePunti = true;
        bool ancheSovrapposti = true;
        bool soloOmogenei = true;
        bool soloPiano = true;
        double precCm = 1;
        double angCoass = 1;
        bool ricongiungi = true;
        bool puoiInterrompere = true;
    };

    // Replaces the segments of lines (each line a segment's, in scene
    // coordinates) by fewer longer ones, as one undo step on doc's stack.
    // False when the user stopped it with Escape: the drawing is then as it
    // was.
    static bool compatta(Documento* doc, QList<QLineFEx> lines, const Opzioni& opzioni);

    // The overlap test of phase 2: b's ends within 0.01 cm of a's line, and
    // an end of one inside the other by more than 1 cm on both axes, so that
    // horizontal and vertical pieces are left to phase 3. r becomes the
    // longest of a, b and the four lines between their ends.
    static bool unioneSovrapposti(const QLineFEx& a, const QLineFEx& b, QLineFEx& r);

private:
    void apply(bool done);

    QList<QLineFEx> m_listSeg;
    QList<bool> m_listSegDeleted;
};
