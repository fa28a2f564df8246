// Walls in the 3D view: one mesh a wall, its triangles grouped by face role
// and, within a group, by material, every triangle also handed to the
// photoreal buckets.
#include "geometry3d/ogre3dwin.h"

#include <OgreEntity.h>

#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "geometry3d/tipopolyrec.h"

namespace {

// The groups in the order they become submeshes.
enum Gruppo { Fronte, Retro, Estremi, Sotto, Sopra, Altro, Foro, NumGruppi };

Gruppo gruppoDi(const QString& role)
{
    if (role == WALL_FRONT)
        return Fronte;
    if (role == WALL_BACK)
        return Retro;
    if (role == WALL_UP)
        return Sopra;
    if (role == WALL_DOWN)
        return Sotto;
    if (role == WALL_RIGHT || role == WALL_LEFT)
        return Estremi;
    if (role == OPENING_BACK)
        return Foro;
    return Altro;
}

bool gruppoVisibile(Gruppo g, const CTipoMurRec* wall)
{
    switch (g) {
    case Fronte: return wall->getVis_Front();
    case Retro: return wall->getVis_Back();
    case Sopra: return wall->getVis_up();
    case Sotto: return wall->getVis_down();
    case Estremi: return wall->getVis_Left() || wall->getVis_Right();
    default: return true;
    }
}

} // namespace

Ogre::Entity* Ogre3DWin::addWall(CTipoMurRec* wall)
{
    if (!ammesso(wall))
        return nullptr;
    const std::string name = "wall" + std::to_string(++mWallCount) + ".mesh";
    Ogre::MeshPtr mesh = meshElemento(name);
    addWallMesh(wall, mesh, false);
    Ogre::MovableObject* body = posaEntita(wall, wall, mesh);
    if (body) {
        wall->setAngolo3D(wall->getAxeScene().angle());
        addApertureMesh(wall, body->getParentSceneNode());
    }
    return dynamic_cast<Ogre::Entity*>(body);
}

void Ogre3DWin::addWallMesh(CTipoMurRec* wall, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!wall || wall->deleted() || !mesh)
        return;
    PartiElemento spec(wall, wall, inObject, NumGruppi, [](const QString& role) { return int(gruppoDi(role)); });
    spec.visibile = [wall](int g) { return gruppoVisibile(Gruppo(g), wall); };
    addElementMesh(spec, facceTriangoli(wall), mesh);
}
