// Stairs in the 3D view: one mesh a stair, its treads, risers, sides and
// underside, each split by material, with the photoreal buckets filled
// alongside.
#include "geometry3d/ogre3dwin.h"

#include <OgreEntity.h>

#include "core/globaliunit.h"
#include "elements/ctiposcalarec.h"
#include "geometry3d/tipopolyrec.h"

Ogre::Entity* Ogre3DWin::addStairs(CTipoScalaRec* stair)
{
    if (!ammesso(stair))
        return nullptr;
    const std::string name = "stair" + std::to_string(++mStairCount) + ".mesh";
    Ogre::MeshPtr mesh = meshElemento(name);
    addStairsMesh(stair, mesh, false);
    return dynamic_cast<Ogre::Entity*>(posaEntita(stair, stair, mesh));
}

void Ogre3DWin::addStairsMesh(CTipoScalaRec* stair, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!stair || stair->deleted() || !mesh)
        return;
    addStairsFacce(stair, facceTriangoli(stair), mesh, inObject);
}

void Ogre3DWin::addStairsFacce(CTipoScalaRec* stair, const QVector<tipoPolyRec>& faces, Ogre::MeshPtr& mesh,
                               bool inObject)
{
    addElementMesh(PartiElemento(stair, stair, inObject, {SCAL_MAT, SCAL_ALZATE_MAT, SCAL_FIANCHI_MAT, SCAL_INF_MAT}), faces, mesh);
}
