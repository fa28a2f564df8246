#include "scene/undokindsteps.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipoobjrec.h"

namespace {

// An object that leaves the drawing gives up its 3D model; the 3D view
// builds a new one when it comes back.
void objectWithdrawn(QGraphicsItem* item, MainWindow*, bool)
{
    static_cast<CTipoObjRec*>(item)->setOgre3DModel(nullptr);
}

UndoKindSteps make(UndoKindSteps::Placement placement, UndoKindSteps::GripRule grips,
                   bool refresh = false)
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
    static const UndoKindSteps toTarget = make(SceneParent, GripToTarget);
    static const UndoKindSteps stairs = make(Object, GripToTarget);
    static const UndoKindSteps picture = make(Picture, GripToOrigin);
    static const UndoKindSteps object = [] {
        UndoKindSteps steps = make(Object, GripToOrigin, true);
        steps.withdrawn = objectWithdrawn;
        return steps;
    }();

    switch (item ? item->type() - QGraphicsItem::UserType : 0) {
    case TYPE_LABEL:
    case TYPE_TEXT:
        return local;
    case TYPE_SEGMENTI:
    case TYPE_POLYGON:
    case TYPE_MESH:
        return byDisplacement;
    case TYPE_RECT:
    case TYPE_CIRCLE:
    case TYPE_ARC:
        return toTarget;
    case TYPE_STAIRS:
        return stairs;
    case TYPE_IMMAGINI:
        return picture;
    case TYPE_OGGETTI:
        return object;
    default:
        return plain;
    }
}
