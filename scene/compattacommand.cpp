/*
 * Switches a compaction's segments between their states before and after it by flipping visibility
 * and deleted marks; redo and undo share one loop, and no geometry is rebuilt.
 */
#include "scene/compattacommand.h"

#include <QObject>

#include "elements/ctiposegrec.h"

namespace {

void show(CTipoSegRec* seg, bool shown)
{
    seg->setVisible(shown);
    seg->setDeleted(!shown);
}

} // namespace

CompattaCommand::CompattaCommand(const QList<QLineFEx>& list, const QList<bool>& istSegDeleted, int,
                                 QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_listSeg(list)
    , m_listSegDeleted(istSegDeleted)
{
    setText(QObject::tr("Compattazione segmenti"));
}

void CompattaCommand::apply(bool done)
{
    for (int i = 0; i < m_listSeg.size(); ++i) {
        const QLineFEx& line = m_listSeg.at(i);
        auto* seg = dynamic_cast<CTipoSegRec*>(line.parent());
        if (!seg)
            continue;
        // The added mark is tested first; a line neither added nor flagged removed is left alone,
        // as is one without a flag.
        if (line.m_aggiunto)
            show(seg, done);
        else if (m_listSegDeleted.value(i, false))
            show(seg, !done);
    }
}

void CompattaCommand::redo()
{
    apply(true);
}

void CompattaCommand::undo()
{
    apply(false);
}
