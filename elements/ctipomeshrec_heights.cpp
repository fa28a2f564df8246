// Heights and levels of a mesh: the slope from a base line, raising and
// scaling heights, the lowest and highest point, the absolute level.
#include "elements/ctipomeshrec.h"

#include <algorithm>
#include <cmath>

#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"

namespace {

// Every height the mesh holds: the rows, and the vertices of a triangle
// mesh (a converted grid keeps its rows beside them).
template <typename F>
void perOgniAltezza(CTipoMeshRec& mesh, F f)
{
    for (RigaGridQObject* row : qAsConst(mesh.m_rigaGrid)) {
        for (int j = 0; j < row->zgrid.size(); ++j)
            f(row->poly.value(j), row->zgrid[j]);
    }
    for (int i = 0; i < mesh.ztry.size(); ++i)
        f(mesh.vertici.value(i), mesh.ztry[i]);
}

// The lowest or highest level of the heights the mesh's kind draws, start
// when it has none; pick keeps the one of two that wins.
template <class Pick>
qreal estremoZ(const CTipoMeshRec& mesh, qreal start, Pick pick)
{
    qreal found = start;
    if (mesh.m_tipoMesh == kTriMesh) {
        for (double z : mesh.ztry)
            found = pick(found, z + mesh.m_meshQuota);
    } else {
        for (const RigaGridQObject* row : mesh.m_rigaGrid) {
            for (double z : row->zgrid)
                found = pick(found, z + mesh.m_meshQuota);
        }
    }
    return found;
}

} // namespace

void CTipoMeshRec::calcolaAltezzeVertici(QPointF p1, QPointF p2)
{
    const double s = std::tan(pendenzaSol * 0.017453292519943295);
    const QLineF base(p1, p2);
    // Points on both sides of the base line rise alike; a base of one point
    // makes the slope run away from it.
    perOgniAltezza(*this, [&](const QPointF& q, double& z) { z = DistanzaPtRettaDbl(q, base) * s; });
}

void CTipoMeshRec::traslaZ(qreal dz, bool alzaVertici)
{
    if (!alzaVertici) {
        m_meshQuota += dz;
        return;
    }
    perOgniAltezza(*this, [dz](const QPointF&, double& z) { z += dz; });
}

void CTipoMeshRec::deformaZeta(qreal f)
{
    m_meshQuota *= f;
    perOgniAltezza(*this, [f](const QPointF&, double& z) { z *= f; });
}

qreal CTipoMeshRec::minZ()
{
    return estremoZ(*this, 1e99, [](qreal a, qreal b) { return std::min(a, b); });
}

qreal CTipoMeshRec::maxZ()
{
    return estremoZ(*this, -1e99, [](qreal a, qreal b) { return std::max(a, b); });
}

qreal CTipoMeshRec::getAbsoluteQuote()
{
    return m_meshQuota + CTipoLucRec::quotaContenitori(parentItem(), true);
}

double CTipoMeshRec::getAbsoluteQuoteNoLayer()
{
    return m_meshQuota + CTipoLucRec::quotaContenitori(parentItem(), false);
}
