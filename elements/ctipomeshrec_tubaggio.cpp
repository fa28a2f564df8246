// The sweep of a section along an outline that stands in a vertical plane.

#include "elements/ctipomeshrec.h"

#include <vector>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tubo.h"
#include "elements/ctiposolspezrec.h"
#include "elements/utilitymesh.h"
#include "document/vista3d.h"
#include "document/scenadocumento.h"

namespace {

RigaGridQObject* riga(const std::vector<tPunto>& ring, bool profileClosed)
{
    auto* row = new RigaGridQObject;
    for (const tPunto& p : ring) {
        row->poly.append(QPointF(p.x, p.z));
        row->zgrid.append(p.y);
    }
    if (profileClosed && !ring.empty()) {
        row->poly.append(QPointF(ring.front().x, ring.front().z));
        row->zgrid.append(ring.front().y);
    }
    return row;
}

} // namespace

CTipoMeshRec* CTipoMeshRec::CreaTubaggioVerticale(QPolygonF profile, CTipoSolSpezRec* path, Documento* win,
                                                  bool smussaMesh)
{
    if (!path || !win || !win->defaultMesh())
        return nullptr;
    const QPolygonF outline = path->polygon();
    const int n = outline.size();
    const int m = profile.size();
    // No edge to follow, or nothing to sweep.
    if (n < 2 || m < 1)
        return nullptr;
    const bool closed = path->chiuso();
    const bool profileClosed = m > 1 && profile.first() == profile.last();

    auto* mesh = new CTipoMeshRec(win->defaultMesh(), win->currentLayer());
    mesh->m_tipoMesh = kGridMesh;
    // Only the settings of the prototype: none of its points.
    UtilityMesh::senzaPunti(mesh);
    mesh->numPartiY = n + (closed ? 1 : 0);
    mesh->numPartiX = m + (profileClosed ? 1 : 0);
    mesh->smussaSuperficie = smussaMesh;

    // The outline stands in the plane of plan x and height: its sheet y is
    // minus the height, the profile's minus the depth.
    std::vector<tPunto> vertici;
    vertici.reserve(size_t(n));
    for (const QPointF& p : outline)
        vertici.push_back({p.x(), -p.y(), 0});
    std::vector<QPointF> sezione;
    sezione.reserve(size_t(m));
    for (const QPointF& p : profile)
        sezione.emplace_back(p.x(), -p.y());
    // Every height is 0: the square placement is the upright one.
    const Tubo tubo(std::move(vertici), std::move(sezione), closed, Tubo::Posa::Perpendicolare,
                    Tubo::Ripiego::Entrante);
    std::vector<tPunto> ring;
    for (int k = 0; k < n; ++k) {
        tubo.anello(k, ring);
        mesh->m_rigaGrid.append(riga(ring, profileClosed));
    }
    if (closed) {
        tubo.anello(0, ring);
        mesh->m_rigaGrid.append(riga(ring, profileClosed));
    }

    mesh->setPos(path->pos().x(), 0);
    mesh->setMeshQuota(-path->pos().y());
    mesh->setMyDocument(win);
    mesh->addHandles();
    mesh->createSelectionPolygon();
    if (ScenaDocumento* scene = win->scenaInstallata()) {
        scene->setzValueMassimo(scene->zValueMassimo() + 0.1);
        mesh->setZValue(scene->zValueMassimo());
    }
    mesh->setIndexFill(0, bitmap);
    if (mesh->vista3D()->presente())
        mesh->add3D();
    mesh->setFlag(QGraphicsItem::ItemIsSelectable, true);
    mesh->setFlag(QGraphicsItem::ItemIsMovable, true);
    return mesh;
}
