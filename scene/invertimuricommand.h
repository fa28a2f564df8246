#pragma once

#include <QList>
#include <QPointer>
#include <QUndoCommand>

#include "document/puntatoredocumento.h"

#include "scene/guardeditem.h"

class CTipoMurRec;
class Documento;

// The listed walls reversed, end 1 and end 2 exchanged, as one undo step:
// reversing is its own inverse, so undo reverses them again.
class InvertiMuriCommand : public QUndoCommand
{
public:
    InvertiMuriCommand(const QList<CTipoMurRec*>& walls, Documento* window, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void inverti(bool backwards);

    QList<GuardedItem> m_walls;
    PuntatoreDocumento m_window;
};
