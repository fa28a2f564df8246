#pragma once

#include "core/registrotipi.h"

class Documento;
class QGraphicsItem;

// What the add, delete and move commands do beyond the common steps for one
// kind of element. Every kind with steps of its own has one row in tipi();
// the others are named there as taking the plain steps.
struct UndoKindSteps
{
    // Where a moved item's recorded place is kept and how it goes back.
    enum Placement {
        SceneParent, // scene position, placed through the parent's coordinates
        Local,       // position in the parent's coordinates
        Object,      // parent coordinates at first, then as SceneParent on undo
        Picture,     // as SceneParent, less the offset of its own transform
    };
    // How a grip of an element of this kind is put back.
    enum GripRule {
        GripToOrigin,       // to the parent's origin; the parent's refresh places it
        GripByDisplacement, // moved back by the displacement the undo measured
        GripToTarget,       // to the recorded scene position
    };

    // The element is back in the drawing: the redo of its add
    // (byDelete false) or the undo of its delete (byDelete true).
    void (*restored)(QGraphicsItem* item, Documento* win, bool byDelete) = nullptr;
    // The element has left the drawing: the undo of its add or the redo of
    // its delete.
    void (*withdrawn)(QGraphicsItem* item, Documento* win, bool byDelete) = nullptr;
    Placement placement = SceneParent;
    // A moved element of this kind is refreshed (position, grips, labels,
    // 3D) after the step.
    bool refreshAfterMove = false;
    GripRule grips = GripToOrigin;
    // A grip of this kind put back repaints what it changed of its element
    // itself: the element's whole area is not repainted after the step.
    bool gripsRepaintTheirPart = false;

    static const UndoKindSteps& of(const QGraphicsItem* item);
    static const RegistroTipi<UndoKindSteps>& tipi();
};
