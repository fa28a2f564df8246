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
    qreal low = 1e99;
    if (m_tipoMesh == kTriMesh) {
        for (double z : qAsConst(ztry))
            low = std::min(low, z + m_meshQuota);
    } else {
        for (RigaGridQObject* row : qAsConst(m_rigaGrid)) {
            for (double z : qAsConst(row->zgrid))
                low = std::min(low, z + m_meshQuota);
        }
    }
    return low;
}

qreal CTipoMeshRec::maxZ()
{
    qreal high = -1e99;
    if (m_tipoMesh == kTriMesh) {
        for (double z : qAsConst(ztry))
            high = std::max(high, z + m_meshQuota);
    } else {
        for (RigaGridQObject* row : qAsConst(m_rigaGrid)) {
            for (double z : qAsConst(row->zgrid))
                high = std::max(high, z + m_meshQuota);
        }
    }
    return high;
}

qreal CTipoMeshRec::getAbsoluteQuote()
{
    return m_meshQuota + utility::quotaContenitori(parentItem(), true);
}

double CTipoMeshRec::getAbsoluteQuoteNoLayer()
{
    return m_meshQuota + utility::quotaContenitori(parentItem(), false);
}
