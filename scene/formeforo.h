#pragma once

#include "core/registrotipi.h"

class CTipoSolSpezRec;
class Documento;
class QGraphicsItem;

// The kinds the hole tool takes as holes, each with the polygon that
// pierces: a polygon is its own hole, a circle or a rectangle becomes the
// closed polygon of its outline on the active floor, as its own undo step.
class FormeForo
{
public:
    // The polygon that makes the hole; null when the element gives none.
    using Foro = CTipoSolSpezRec* (*)(QGraphicsItem* item, Documento* window);

    // The kinds' rows: the other kinds are never holes.
    static const RegistroTipi<Foro>& righe();
    // The row of the item's kind; null for a kind that is never a hole.
    static const Foro* di(const QGraphicsItem* item);
};
