#include "scene/undokindsteps.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/dxfgraphicsitem.h"

namespace {

// An object that leaves the drawing gives up its 3D model; the 3D view
// builds a new one when it comes back.
void objectWithdrawn(QGraphicsItem* item, Documento*, bool)
{
    static_cast<CTipoObjRec*>(item)->setOgre3DModel(nullptr);
}

// An imported drawing that leaves the drawing takes its elements out of the
// 3D view; back, it hands them over again.
void drawingWithdrawn(QGraphicsItem* item, Documento*, bool)
{
    static_cast<DXFGraphicsItem*>(item)->removeFrom3D();
}

void drawingRestored(QGraphicsItem* item, Documento*, bool)
{
    static_cast<DXFGraphicsItem*>(item)->update3D();
}

// A wall back in the drawing lays its openings out again.
void wallRestored(QGraphicsItem* item, Documento*, bool)
{
    static_cast<CTipoMurRec*>(item)->updateOpening();
}

// An opening that comes or goes changes its wall's layout and 3D body.
void openingRestored(QGraphicsItem* item, Documento*, bool)
{
    auto* opening = static_cast<CTipoAperturaRec*>(item);
    // The wall must see it among its openings while it lays them out.
    opening->setOnlyDeleted(false);
    if (CTipoMurRec* wall = opening->parentWall()) {
        wall->updateOpening();
        wall->update3D();
    }
    opening->updateHandles();
}

void openingWithdrawn(QGraphicsItem* item, Documento*, bool)
{
    auto* opening = static_cast<CTipoAperturaRec*>(item);
    if (CTipoMurRec* wall = opening->parentWall()) {
        wall->updateOpening();
        wall->update3D();
    }
}

UndoKindSteps make(UndoKindSteps::Placement placement, UndoKindSteps::GripRule grips, bool refresh = false)
{
    UndoKindSteps steps;
    steps.placement = placement;
    steps.grips = grips;
    steps.refreshAfterMove = refresh;
    return steps;
}

} // namespace

const UndoKindSteps& UndoKindSteps::of(const QGraphicsItem* item)
{
    static const UndoKindSteps plain;
    static const UndoKindSteps local = make(Local, GripToOrigin);
    static const UndoKindSteps byDisplacement = make(SceneParent, GripByDisplacement);
    // A mesh repaints round the cells of a point put back, and renews its
    // region there.
    static const UndoKindSteps mesh = [] {
        UndoKindSteps steps = make(SceneParent, GripByDisplacement);
        steps.gripsRepaintTheirPart = true;
        return steps;
    }();
    static const UndoKindSteps toTarget = make(SceneParent, GripToTarget);
    static const UndoKindSteps stairs = make(Object, GripToTarget);
    static const UndoKindSteps picture = make(Picture, GripToOrigin);
    static const UndoKindSteps object = [] {
        UndoKindSteps steps = make(Object, GripToOrigin, true);
        steps.withdrawn = objectWithdrawn;
        return steps;
    }();

    static const UndoKindSteps drawing = [] {
        UndoKindSteps steps;
        steps.restored = drawingRestored;
        steps.withdrawn = drawingWithdrawn;
        return steps;
    }();
    // A cloud's points follow its rectangle when a move is undone or redone.
    static const UndoKindSteps cloud = make(SceneParent, GripToTarget, true);
    static const UndoKindSteps wall = [] {
        UndoKindSteps steps;
        steps.restored = wallRestored;
        return steps;
    }();
    static const UndoKindSteps opening = [] {
        UndoKindSteps steps;
        steps.restored = openingRestored;
        steps.withdrawn = openingWithdrawn;
        return steps;
    }();

    switch (item ? item->type() - QGraphicsItem::UserType : 0) {
    case TYPE_LABEL:
    case TYPE_TEXT: return local;
    case TYPE_SEGMENTI:
    case TYPE_POLYGON:
    case TYPE_DIMENSION: return byDisplacement;
    case TYPE_MESH: return mesh;
    case TYPE_RECT:
    case TYPE_CIRCLE:
    case TYPE_ARC: return toTarget;
    case TYPE_STAIRS: return stairs;
    case TYPE_IMMAGINI: return picture;
    case TYPE_OGGETTI: return object;
    case TYPE_DXFGRAPHICITEM: return drawing;
    case TYPE_WALL: return wall;
    case TYPE_OPENING: return opening;
    case TYPE_CLOUD: return cloud;
    default: return plain;
    }
}
