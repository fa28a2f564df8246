// Slabs, roofs and 3D polygons in the 3D view: one mesh an element, its
// top, edge band and bottom, each split by material, with the photoreal
// buckets filled alongside.
#include "geometry3d/ogre3dwin.h"

#include <OgreEntity.h>

#include "core/globaliunit.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/tipopolyrec.h"

namespace {

int parteDi(const QString& role)
{
    if (role == SLAB_TOP)
        return 0;
    if (role == SLAB_EDGE)
        return 1;
    if (role == SLAB_BOTTOM)
        return 2;
    return -1;
}

} // namespace

Ogre::Entity* Ogre3DWin::addSlab(CTipoSolSpezRec* slab)
{
    if (!ammesso(slab))
        return nullptr;
    const std::string name = "slab" + std::to_string(++mSolidCount) + ".mesh";
    Ogre::MeshPtr mesh = meshElemento(name);
    addSlabMesh(slab, mesh, false);
    return posaEntita(slab, slab, mesh);
}

void Ogre3DWin::addSlabMesh(CTipoSolSpezRec* slab, Ogre::MeshPtr& mesh, bool inObject, CTipiElementi* owner)
{
    if (!slab || slab->deleted() || !mesh)
        return;
    PartiElemento spec;
    spec.element = owner ? owner : slab;
    spec.at = owner ? dynamic_cast<QGraphicsItem*>(owner) : slab;
    if (!spec.at)
        return;
    spec.inObject = inObject;
    spec.parti = 3;
    spec.parte = parteDi;
    spec.visibile = [slab](int part) { return slab->parteVisibile(part); };
    spec.condividi = slab->getMsmussa();
    // The edge band goes to the photoreal buckets whole.
    spec.parteInMesh = 1;
    spec.materialeInMesh = slab->solaioMat(1);
    addElementMesh(spec, facceTriangoli(slab), mesh);
}
