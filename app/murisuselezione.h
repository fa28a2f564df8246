#pragma once

#include "core/registrotipi.h"

class CTipoLucRec;
class Documento;
class QGraphicsItem;
class QGraphicsScene;

// One tracing of walls on the selected lines and shapes of a floor: each
// kind by its row, a segment as it is, the other shapes through a copy
// moved to where the tracing mode wants the walls' axis.
class MuriSuSelezione
{
public:
    // Traces the walls of a selected item of the kind.
    using Traccia = void (*)(MuriSuSelezione& operazione, QGraphicsItem* item);

    // offset: how far a closed shape's copy grows (negative: shrinks).
    MuriSuSelezione(Documento* document, QGraphicsScene* scene, CTipoLucRec* floor, double offset);

    // The walls of item; nothing for a kind that has none.
    void traccia(QGraphicsItem* item);

    // The kinds' rows: the other kinds trace no walls.
    static const RegistroTipi<Traccia>& righe();

private:
    // A circle or an arc: the walls on the copy's outline.
    static void tracciaCurva(MuriSuSelezione& operazione, QGraphicsItem* item);
    // A copy of a selected element, not yet in the drawing.
    static QGraphicsItem* copia(QGraphicsItem* item);
    // The copy offset as the tracing mode wants.
    void sposta(QGraphicsItem* copy) const;
    // The copy's step into the floor.
    void aggiungi(QGraphicsItem* copy);
    // The walls on the converted outline of a copy; the copy goes in the
    // conversion's own step.
    void tracciaConvertito(QGraphicsItem* copy, int vertici);

    Documento* m_document;
    QGraphicsScene* m_scene;
    CTipoLucRec* m_floor;
    double m_offset;
};
