// Slabs, roofs and 3D polygons in the 3D view: one mesh an element, its
// top, edge band and bottom, each split by material, with the photoreal
// buckets filled alongside.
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
#include "elements/ctiposolspezrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/faccetutte.h"
#include "geometry3d/limiti3d.h"
#include "geometry3d/meshperparte.h"
#include "geometry3d/ospbuckets.h"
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
    CTipiElementi* element = owner ? owner : slab;
    QGraphicsItem* at = owner ? dynamic_cast<QGraphicsItem*>(owner) : slab;
    if (!at)
        return;
    FacceTutte tutte(slab->myDocument() ? slab->myDocument() : m_window);
    const QVector<tipoPolyRec> faces = CSpliFace(2, true).splitToFaceTria(slab, true);
    if (faces.isEmpty())
        return;
    QGraphicsItem* r = at;
    if (inObject)
        if (CTipoObjRec* outer = CTipoObjRec::finddFirsObj(at))
            r = outer;
    const QTransform m = r->transform();
    const QTransform back = m.inverted();
    CTipoLucRec* floor = element->getLayer();
    const double level = floor ? floor->getQuotaLuc() : 0;
    const bool share = slab->getMsmussa();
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
        const int part = parteDi(face.parte);
        if (part < 0)
            continue;
        if (part != 1)
            m_ospBuckets.addTriangle(face.getMat(), tri);
        CTipoMeshRec* t = parts.mesh(part, face.getMat());
        t->addTriangToMeshUV(t, q[0], q[1], q[2], h[0], h[1], h[2], q[0], q[1], q[2], uv[0], uv[1], uv[2], share);
    }
    for (int part = 0; part < 3; ++part) {
        if (!slab->parteVisibile(part))
            continue;
        parts.perParte(part, [&](CTipoMeshRec* t) {
            if (t->triMesh.isEmpty())
                return;
            t->createSelectionPolygon();
            if (part == 1) {
                // The band in scene coordinates, as one mesh.
                ospmesh band;
                for (int i = 0; i < t->vertici.size(); ++i) {
                    const QPointF s = r->mapToScene(back.map(t->vertici.at(i)));
                    band.positions << QVector3D(float(s.x()), float(t->ztry.value(i)), float(s.y()));
                    if (i < t->uv.size())
                        band.texCoords << QVector2D(float(t->uv.at(i).x()), float(t->uv.at(i).y()));
                }
                for (const TipoTryMesh* tri : qAsConst(t->triMesh))
                    if (tri)
                        for (int k = 0; k < 3; ++k)
                            band.indices << unsigned(tri->pointIndices[k]);
                if (share)
                    m_ospBuckets.addMeshSmooth(slab->solaioMat(1), band);
                else
                    m_ospBuckets.addMeshFlat(slab->solaioMat(1), band);
            }
            createSimpleTriMesh(t, mesh, true, element);
            if (ombre())
                createSimpleTriMesh(t, mesh, false, element);
        });
    }
    bounds.allarga(*mesh);
}
