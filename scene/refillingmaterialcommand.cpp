#include "scene/refillingmaterialcommand.h"

#include "document/documento.h"

RefillingMaterialCommand::RefillingMaterialCommand(const Kind& kind, FillUserFields fill,
                                                   const QList<QGraphicsItem*>& list, CTipoMateriale* value,
                                                   Documento* mwin, const QString& text, QUndoCommand* parent)
    : Command(kind, list, value, mwin, text, parent)
    , m_fill(fill)
{
}

void RefillingMaterialCommand::redo()
{
    Command::redo();
    if (chiamaUserFill && win)
        m_fill(win);
}

void RefillingMaterialCommand::undo()
{
    Command::undo();
    if (chiamaUserFill && win)
        m_fill(win);
}
