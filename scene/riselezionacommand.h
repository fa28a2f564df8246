#pragma once

#include <QList>
#include <QUndoCommand>

#include "document/puntatoredocumento.h"
#include "scene/guardeditem.h"

// The selection of an edit made on the selection, given back with the step.
// An edit that puts edited copies in its elements' places would otherwise
// leave nothing selected at its undo, and the page and the status bar showing
// the copies: pushed first in the edit's macro, the command selects at undo
// what was selected before the edit (once the elements are back); pushed
// last, at redo what the edit left selected.
class RiselezionaCommand : public QUndoCommand
{
public:
    enum Quando { AllAnnulla, AlRipristino };
    // Takes the window's selection as it stands.
    RiselezionaCommand(Documento* window, Quando quando, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void seleziona();

    PuntatoreDocumento m_window;
    QList<GuardedItem> m_items;
    Quando m_quando;
    // The push's own redo: the selection stands already.
    bool m_spinto = false;
};
