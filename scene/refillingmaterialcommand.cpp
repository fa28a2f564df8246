/*
 * Runs the shared material command and then refills one page of the element panel. The refill
 * follows the base step in both directions, so the elements already hold their new or restored
 * material by then.
 */
#include "scene/refillingmaterialcommand.h"

#include "document/documento.h"

RefillingMaterialCommand::RefillingMaterialCommand(const Kind& kind, int pannello,
                                                   const QList<QGraphicsItem*>& list, CTipoMateriale* value,
                                                   Documento* mwin, const QString& text, QUndoCommand* parent)
    : Command(kind, list, value, mwin, text, parent)
    , m_pannello(pannello)
{
}

void RefillingMaterialCommand::redo()
{
    Command::redo();
    if (chiamaUserFill && win)
        Documento::riempiPannello(win, m_pannello);
}

void RefillingMaterialCommand::undo()
{
    Command::undo();
    if (chiamaUserFill && win)
        Documento::riempiPannello(win, m_pannello);
}
