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

const RegistroTipi<UndoKindSteps>& UndoKindSteps::tipi()
{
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

    static const RegistroTipi<UndoKindSteps> registro(
        {
            {TYPE_LABEL, local},
            {TYPE_TEXT, local},
            {TYPE_SEGMENTI, byDisplacement},
            {TYPE_POLYGON, byDisplacement},
            {TYPE_DIMENSION, byDisplacement},
            {TYPE_MESH, mesh},
            {TYPE_RECT, toTarget},
            {TYPE_CIRCLE, toTarget},
            {TYPE_ARC, toTarget},
            {TYPE_SECTOR, toTarget},
            {TYPE_STAIRS, stairs},
            {TYPE_IMMAGINI, picture},
            {TYPE_OGGETTI, object},
            {TYPE_DXFGRAPHICITEM, drawing},
            {TYPE_WALL, wall},
            {TYPE_OPENING, opening},
            {TYPE_CLOUD, cloud},
        },
        // The plain steps alone.
        {TYPE_PIANI, TYPE_HANDLE, TYPE_POLYGON_EXT, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA,
         TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_PUNTO, TYPE_HANDLEDXF, TYPE_INFISSO});
    return registro;
}

const UndoKindSteps& UndoKindSteps::of(const QGraphicsItem* item)
{
    static const UndoKindSteps plain;
    const UndoKindSteps* steps = item ? tipi().riga(item->type() - QGraphicsItem::UserType) : nullptr;
    return steps ? *steps : plain;
}
