#pragma once

#include "scene/elaborateditems.h"
#include "scene/rigaproprieta.h"

class Documento;
class QGraphicsItem;

// The typed half of a row of the property table: V is the value the step
// applies, R what a record keeps of the old state (often V).
template <typename V, typename R = V>
struct RigaValore : RigaProprieta
{
    // The element's current state, and where its record keeps it.
    R (*read)(QGraphicsItem* item) = nullptr;
    R ElaboratedItems::*field = nullptr;
    // Gives one element the value with its refreshes; false when the
    // item is of another kind.
    bool (*apply)(Documento* win, QGraphicsItem* item, const V& value) = nullptr;
    // More of the old state than the field, where undo needs it exact.
    void (*recordMore)(QGraphicsItem* item, ElaboratedItems& record) = nullptr;
    // Gives one element its recorded state back without the refreshes;
    // null when undo goes through apply (then R is V).
    void (*restore)(Documento* win, QGraphicsItem* item, const ElaboratedItems& old) = nullptr;
    // Undo of a step that the old state alone cannot give back: it goes by
    // the value applied (a shift undone by the opposite shift).
    void (*undoBy)(Documento* win, QGraphicsItem* item, const ElaboratedItems& old,
                   const V& applied) = nullptr;
    // The default element of the kind; null when the property has none.
    QGraphicsItem* (*defaultElement)(Documento* win) = nullptr;
    // Whether the state read already is the value, for a row whose value
    // is read otherwise than it is given (lettoIntero); null: equal.
    bool (*uguale)(const R& letto, const V& valore) = nullptr;
};
