// The one path of the element builders: faces in triangles, into triangle
// buffers by part and material, into submeshes and the photoreal buckets.
#include "geometry3d/ogre3dwin.h"

#include <QTransform>

#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/faccetutte.h"
#include "geometry3d/limiti3d.h"
#include "geometry3d/meshperparte.h"
#include "geometry3d/ospbuckets.h"
#include "geometry3d/tipopolyrec.h"
#include "geometry3d/triangoli3d.h"

// The element's own document is preferred, the window's the fallback. The local object is declared
// first and so lives until the split has returned.
QVector<tipoPolyRec> Ogre3DWin::facceTriangoli(CTipiElementi* element)
{
    FacceTutte tutte(element->myDocument() ? element->myDocument() : m_window);
    return CSpliFace(2, true).splitToFaceTria(element, true);
}

// Each triangle goes two ways: into buffers by part and material in the coordinates of the item r,
// and to the photoreal buckets in scene coordinates. Faces without exactly three corners are
// skipped.
void Ogre3DWin::addElementMesh(const PartiElemento& spec, const QVector<tipoPolyRec>& faces, Ogre::MeshPtr& mesh)
{
    if (!spec.element || !spec.at || !mesh || faces.isEmpty())
        return;
    QGraphicsItem* r = spec.at;
    if (spec.inObject)
        if (CTipoObjRec* outer = CTipoObjRec::finddFirsObj(spec.at))
            r = outer;
    const QTransform m = r->transform();
    CTipoLucRec* floor = spec.element->getLayer();
    const double level = floor ? floor->getQuotaLuc() : 0;
    // A part of mixed materials gives one submesh a material, in the order
    // they first come, so that no face takes another's colour.
    MeshPerParte parts;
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
            // Only the item's transform is applied, not its position. An item at (100, 0) with an
            // identity transform turns the scene point (130, 20) into (30, 20).
            const QPointF p = m.map(r->mapFromScene(s));
            q[i] = QPointF(double(float(p.x())), double(float(p.y())));
            // A corner without a height of its own counts as 0 and lies at the base: floor 300,
            // face 20, corner 5 gives 325.
            h[i] = double(float(face.qtVert.value(i) + base));
            uv[i] = face.uv.value(i);
            bounds.cresci(s.x(), h[i], s.y());
            tri.position[i] = QVector3D(float(s.x()), float(h[i]), float(s.y()));
            tri.texCoord[i] = uv[i];
        }
        const int part = spec.parte(face.parte);
        if (part < 0)
            continue;
        // Triangles of the part parteInMesh are held back here, since the loop below hands that
        // part over whole; adding them here too would double them.
        if (part != spec.parteInMesh)
            m_ospBuckets.addTriangle(face.getMat(), tri);
        parts.mesh(part, face.getMat()).aggiungiTriangolo(q, h, uv, spec.condividi);
    }
    // Undoes m, so that buffer points can return to the item's coordinates and from there to the
    // scene.
    const QTransform back = m.inverted();
    for (int part = 0; part < spec.parti; ++part) {
        if (!spec.visibile(part))
            continue;
        parts.perParte(part, [&](const Triangoli3D& t) {
            if (t.vuoto())
                return;
            if (part == spec.parteInMesh) {
                // In scene coordinates, as one mesh.
                ospmesh photo;
                for (int i = 0; i < t.punti().size(); ++i) {
                    const QPointF s = r->mapToScene(back.map(t.punti().at(i)));
                    photo.positions << QVector3D(float(s.x()), float(t.quote().value(i)), float(s.y()));
                    if (i < t.uv().size())
                        photo.texCoords << QVector2D(float(t.uv().at(i).x()), float(t.uv().at(i).y()));
                }
                for (int k : t.angoli())
                    photo.indices << unsigned(k);
                if (spec.condividi)
                    m_ospBuckets.addMeshSmooth(spec.materialeInMesh, photo);
                else
                    m_ospBuckets.addMeshFlat(spec.materialeInMesh, photo);
            }
            createSimpleTriMesh(t, mesh, true, spec.element);
            // With shadows on, the materials show one side only, so a reversed copy has to cover
            // the other.
            if (ombre())
                createSimpleTriMesh(t, mesh, false, spec.element);
        });
    }
    bounds.allarga(*mesh);
}
