// Slabs, roofs and 3D polygons in the 3D view: one mesh an element, its
// top, edge band and bottom, each split by material, with the photoreal
// buckets filled alongside.
#include "geometry3d/ogre3dwin.h"

#include <OgreEntity.h>

#include "core/globaliunit.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/tipopolyrec.h"

Ogre::Entity* Ogre3DWin::addSlab(CTipoSolSpezRec* slab)
{
    if (!ammesso(slab))
        return nullptr;
    const std::string name = "slab" + std::to_string(++mSolidCount) + ".mesh";
    Ogre::MeshPtr mesh = meshElemento(name);
    addSlabMesh(slab, mesh, false);
    return dynamic_cast<Ogre::Entity*>(posaEntita(slab, slab, mesh));
}

Ogre3DWin::PartiElemento Ogre3DWin::partiSolaio(CTipiElementi* element, QGraphicsItem* at, bool inObject,
                                                bool share, CTipoMateriale* band)
{
    PartiElemento spec(element, at, inObject, {SLAB_TOP, SLAB_EDGE, SLAB_BOTTOM});
    spec.condividi = share;
    // The edge band goes to the photoreal buckets whole.
    spec.parteInMesh = 1;
    spec.materialeInMesh = band;
    return spec;
}

void Ogre3DWin::addSlabMesh(CTipoSolSpezRec* slab, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!slab || slab->deleted() || !mesh)
        return;
    PartiElemento spec = partiSolaio(slab, slab, inObject, slab->getMsmussa(), slab->solaioMat(1));
    spec.visibile = [slab](int part) { return slab->parteVisibile(part); };
    addElementMesh(spec, facceTriangoli(slab), mesh);
}
