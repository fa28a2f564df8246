#pragma once

#include <QList>
#include <QUndoCommand>
#include <QVector>

#include "document/puntatoredocumento.h"

#include "scene/guardeditem.h"

class CTipoMurRec;
class Documento;

// One face of the listed walls shown or hidden, as one undo step; each wall
// gets its own old state back on undo.
class VisibilitaFacciaMuroCommand : public QUndoCommand
{
public:
    // The faces as the wall names them.
    enum Faccia { Esterno, Sopra, Interno, Sotto, Estremo1, Estremo2 };

    VisibilitaFacciaMuroCommand(const QList<CTipoMurRec*>& walls, Faccia face, bool visible,
                                Documento* window, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    static bool visibile(const CTipoMurRec* wall, Faccia face);
    static void imposta(CTipoMurRec* wall, Faccia face, bool visible);

private:
    void applica(bool old);

    QList<GuardedItem> m_walls;
    QVector<bool> m_old;
    Faccia m_face;
    bool m_visible;
    PuntatoreDocumento m_window;
};
