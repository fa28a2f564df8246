// Stairs in the 3D view: one mesh a stair, its treads, risers, sides and
// underside, each split by material, with the photoreal buckets filled
// alongside.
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
#include "elements/ctipoobjrec.h"
#include "elements/ctiposcalarec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/faccetutte.h"
#include "geometry3d/limiti3d.h"
#include "geometry3d/meshperparte.h"
#include "geometry3d/ospbuckets.h"
#include "geometry3d/tipopolyrec.h"

namespace {

int parteScala(const QString& role)
{
    if (role == SCAL_MAT)
        return 0;
    if (role == SCAL_ALZATE_MAT)
        return 1;
    if (role == SCAL_FIANCHI_MAT)
        return 2;
    if (role == SCAL_INF_MAT)
        return 3;
    return -1;
}


} // namespace

Ogre::Entity* Ogre3DWin::addStairs(CTipoScalaRec* stair)
{
    if (!ammesso(stair))
        return nullptr;
    const std::string name = "stair" + std::to_string(++mStairCount) + ".mesh";
    Ogre::MeshPtr mesh = meshElemento(name);
    addStairsMesh(stair, mesh, false);
    return posaEntita(stair, stair, mesh);
}

void Ogre3DWin::addStairsMesh(CTipoScalaRec* stair, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!stair || stair->deleted() || !mesh)
        return;
    FacceTutte tutte(stair->myDocument() ? stair->myDocument() : m_window);
    addStairsFacce(stair, CSpliFace(2, true).splitToFaceTria(stair, true), mesh, inObject);
}

void Ogre3DWin::addStairsFacce(CTipoScalaRec* stair, const QVector<tipoPolyRec>& faces, Ogre::MeshPtr& mesh,
                               bool inObject)
{
    if (!stair || !mesh || faces.isEmpty())
        return;
    QGraphicsItem* r = stair;
    if (inObject)
        if (CTipoObjRec* outer = CTipoObjRec::finddFirsObj(stair))
            r = outer;
    const QTransform m = r->transform();
    CTipoLucRec* floor = stair->getLayer();
    const double level = floor ? floor->getQuotaLuc() : 0;
    // A part of mixed materials gives one submesh a material, in the order
    // they first come, so that no tread takes another's colour.
    MeshPerParte parts(m_window);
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
            const QPointF p = m.map(r->mapFromScene(s));
            q[i] = QPointF(double(float(p.x())), double(float(p.y())));
            h[i] = double(float(face.qtVert.value(i) + base));
            uv[i] = face.uv.value(i);
            bounds.cresci(s.x(), h[i], s.y());
            tri.position[i] = QVector3D(float(s.x()), float(h[i]), float(s.y()));
            tri.texCoord[i] = uv[i];
        }
        const int part = parteScala(face.parte);
        if (part < 0)
            continue;
        m_ospBuckets.addTriangle(face.getMat(), tri);
        CTipoMeshRec* t = parts.mesh(part, face.getMat());
        t->addTriangToMeshUV(t, q[0], q[1], q[2], h[0], h[1], h[2], q[0], q[1], q[2], uv[0], uv[1], uv[2], false);
    }
    for (int part = 0; part < 4; ++part) {
        parts.perParte(part, [&](CTipoMeshRec* t) {
            if (t->triMesh.isEmpty())
                return;
            t->createSelectionPolygon();
            createSimpleTriMesh(t, mesh, true, stair);
            if (ombre())
                createSimpleTriMesh(t, mesh, false, stair);
        });
    }
    bounds.allarga(*mesh);
}
