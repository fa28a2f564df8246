// Walls in the 3D view: one mesh a wall, its triangles grouped by face role
// and, within a group, by material, every triangle also handed to the
// photoreal buckets.
#include "geometry3d/ogre3dwin.h"

#include <memory>
#include <vector>

#include <QTransform>

#include <OgreEntity.h>
#include <OgreMeshManager.h>

#include "core/globaliunit.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/faccetutte.h"
#include "geometry3d/limiti3d.h"
#include "geometry3d/meshperparte.h"
#include "geometry3d/ospbuckets.h"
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
    Ogre::Entity* entity = posaEntita(wall, wall, mesh);
    if (entity) {
        wall->setAngolo3D(wall->getAxeScene().angle());
        addApertureMesh(wall, entity->getParentSceneNode());
    }
    return entity;
}

void Ogre3DWin::addWallMesh(CTipoMurRec* wall, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!wall || wall->deleted() || !mesh)
        return;
    FacceTutte tutte(wall->myDocument() ? wall->myDocument() : m_window);
    const QVector<tipoPolyRec> faces = CSpliFace(2, true).splitToFaceTria(wall, true);
    if (faces.isEmpty())
        return;
    QGraphicsItem* r = wall;
    if (inObject)
        if (CTipoObjRec* outer = CTipoObjRec::finddFirsObj(wall))
            r = outer;
    const QTransform m = r->transform();
    CTipoLucRec* floor = wall->getLayer();
    const double level = floor ? floor->getQuotaLuc() : 0;
    MeshPerParte groups(m_window);
    Limiti3D bounds;

    for (const tipoPolyRec& face : faces) {
        if (face.polygon().size() != 3)
            continue;
        const double base = face.quota() + level;
        QPointF q[3];
        double h[3];
        QVector2D uv[3];
        osptri tri;
        for (int i = 0; i < 3; ++i) {
            const QPointF s = face.polygon().at(i);
            q[i] = m.map(r->mapFromScene(s));
            h[i] = double(float(face.qtVert.value(i) + base));
            const QVector2D t = face.uv.value(i);
            uv[i] = t;
            bounds.cresci(s.x(), h[i], s.y());
            tri.position[i] = QVector3D(float(s.x()), float(h[i]), float(s.y()));
            tri.texCoord[i] = t;
        }
        m_ospBuckets.addTriangle(face.getMat(), tri);
        CTipoMeshRec* group = groups.mesh(gruppoDi(face.parte), face.getMat());
        q[0] = QPointF(double(float(q[0].x())), double(float(q[0].y())));
        q[1] = QPointF(double(float(q[1].x())), double(float(q[1].y())));
        q[2] = QPointF(double(float(q[2].x())), double(float(q[2].y())));
        group->addTriangToMeshUV(group, q[0], q[1], q[2], h[0], h[1], h[2], q[0], q[1], q[2], uv[0], uv[1], uv[2],
                                 false);
    }
    for (int g = 0; g < NumGruppi; ++g) {
        if (!gruppoVisibile(Gruppo(g), wall))
            continue;
        groups.perParte(g, [&](CTipoMeshRec* part) {
            if (part->triMesh.isEmpty())
                return;
            part->createSelectionPolygon();
            createSimpleTriMesh(part, mesh, true, wall);
            if (ombre())
                createSimpleTriMesh(part, mesh, false, wall);
        });
    }
    bounds.allarga(*mesh);
}
