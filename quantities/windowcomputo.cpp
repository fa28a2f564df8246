#include "quantities/windowcomputo.h"

#include <algorithm>
#include <cmath>

#include "elements/ctipomeshrec.h"

namespace {

struct Punto3D
{
    double x, y, z;
};

double areaTriangolo(const Punto3D& p, const Punto3D& q, const Punto3D& r)
{
    const double a = WindowComputo::DistanzaPt3D(p.x, p.y, p.z, q.x, q.y, q.z);
    const double b = WindowComputo::DistanzaPt3D(q.x, q.y, q.z, r.x, r.y, r.z);
    const double c = WindowComputo::DistanzaPt3D(r.x, r.y, r.z, p.x, p.y, p.z);
    const double s = (a + b + c) / 2;
    // A flat triangle can come out a hair below zero: no root of that.
    return std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
}

} // namespace

double WindowComputo::DistanzaPt3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    const double dz = z1 - z2;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double WindowComputo::SuperficieMesh(const CTipoMeshRec* mesh)
{
    if (!mesh)
        return 0;
    const auto& rows = mesh->m_rigaGrid;
    const auto punto = [&](int r, int c) {
        const RigaGridQObject* row = rows.at(r);
        const QPointF p = row->poly.at(c);
        return Punto3D{p.x(), p.y(), row->zgrid.value(c)};
    };
    double sum = 0;
    for (int r = 0; r + 1 < rows.size(); ++r) {
        if (!rows.at(r) || !rows.at(r + 1))
            continue;
        // Rows of unequal length (a damaged record) are walked as far as both go.
        const int columns = std::min(rows.at(r)->poly.size(), rows.at(r + 1)->poly.size());
        for (int c = 0; c + 1 < columns; ++c) {
            const Punto3D a = punto(r, c), b = punto(r, c + 1);
            const Punto3D d = punto(r + 1, c), e = punto(r + 1, c + 1);
            sum += areaTriangolo(d, e, b) + areaTriangolo(a, d, b);
        }
    }
    return sum;
}

double WindowComputo::SuperficieTrimesh(const CTipoMeshRec* mesh)
{
    if (!mesh)
        return 0;
    const int n = mesh->vertici.size();
    const auto punto = [&](int i) {
        const QPointF p = mesh->vertici.at(i);
        return Punto3D{p.x(), p.y(), mesh->ztry.value(i)};
    };
    double sum = 0;
    for (const TipoTryMesh* t : mesh->triMesh) {
        if (!t)
            continue;
        const int i = t->pointIndices[0], j = t->pointIndices[1], k = t->pointIndices[2];
        // A corner past the vertex list (a damaged record) has no place.
        if (i < 0 || j < 0 || k < 0 || i >= n || j >= n || k >= n)
            continue;
        sum += areaTriangolo(punto(i), punto(j), punto(k));
    }
    return sum;
}
