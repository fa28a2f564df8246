/*
 * Turns the three material buckets into renderer models, one for each material key that yields
 * vertices. Soups go through buildGroup; the smooth and flat meshes share gruppoMesh, which joins
 * a material's meshes into one vertex list and treats the two kinds alike but for the normals.
 * Each path ends in aggiungi, which commits the geometry, has setMaterial finish the model, and
 * appends it. Texture coordinates are passed on only when the material's isValid() holds. The
 * buckets are only read, and the renderer gets copies of the arrays built here.
 */
#include "geometry3d/ospgruppi.h"

#include <QColor>

#include "core/tracce.h"
#include "geometry3d/ospmateriali.h"
#include "styles/ctipomateriale.h"

using namespace rkcommon::math;
namespace cpp = ospray::cpp;

const float gCmToM = 0.01f;

namespace {

// The height alone changes sign: (100, 250, 300) in centimetres becomes (1, -2.5, 3) in metres.
vec3f puntoRenderer(const QVector3D& p)
{
    return vec3f(gCmToM * p.x(), -gCmToM * p.y(), gCmToM * p.z());
}

// A direction takes the same flip as the points but not the scale, so a unit normal keeps its
// length.
vec3f normaleRenderer(const QVector3D& n)
{
    return vec3f(n.x(), -n.y(), n.z());
}

vec2f uvRenderer(const QVector2D& t)
{
    return vec2f(t.x(), -t.y());
}

void nomeMateriale(const CTipoMateriale* m)
{
    if (m)
        qCDebug(lcTraccia) << m->nomeMateriale;
    else
        qCDebug(lcTraccia) << "Materiale neutro";
}

// The builders read nothing outside a mesh's lists: a mesh that breaks the
// contract is left out.
bool coerente(const ospmesh& mesh, bool conUv)
{
    const int n = mesh.positions.size();
    // Coordinates are demanded only when they will be read: without a valid material a mesh may
    // carry any number of them.
    if (conUv && mesh.texCoords.size() != n) {
        qCDebug(lcTraccia) << "mesh dropped: texture coordinates" << mesh.texCoords.size() << "for" << n
                           << "vertices";
        return false;
    }
    // Stray indices after the last full triangle go unchecked because the builders skip them too:
    // of 7 indices, 6 are looked at.
    const int interi = mesh.indices.size() / 3 * 3;
    for (int i = 0; i < interi; ++i)
        if (mesh.indices[i] >= unsigned(n)) {
            qCDebug(lcTraccia) << "mesh dropped: index" << mesh.indices[i] << "for" << n << "vertices";
            return false;
        }
    return true;
}

void aggiungi(std::vector<cpp::GeometricModel>& out, const cpp::Geometry& g, CTipoMateriale* m)
{
    // The geometry is committed before the model wraps it; setMaterial commits the model, so no
    // commit follows here.
    g.setParam("quadSoup", false);
    g.commit();
    cpp::GeometricModel model(g);
    setMaterial(&model, m);
    out.push_back(model);
}

std::vector<cpp::GeometricModel> gruppoMesh(const QHash<CTipoMateriale*, QVector<ospmesh>>& bucket, bool liscio)
{
    std::vector<cpp::GeometricModel> out;
    for (auto it = bucket.cbegin(); it != bucket.cend(); ++it) {
        CTipoMateriale* m = it.key();
        nomeMateriale(m);
        const bool valido = m && m->isValid();
        std::vector<vec3f> pos, nor;
        std::vector<vec2f> tex;
        std::vector<vec3ui> tri;
        for (const ospmesh& mesh : it.value()) {
            if (!coerente(mesh, valido))
                continue;
            // Taken before this mesh's vertices go in: after a first mesh of 4 vertices, index 0
            // of the second becomes 4.
            const uint32_t base = uint32_t(pos.size());
            QVector<QVector3D> normali;
            if (liscio)
                normali = computeSmoothNormals(mesh);
            for (int i = 0; i < mesh.positions.size(); ++i) {
                pos.push_back(puntoRenderer(mesh.positions[i]));
                if (liscio)
                    nor.push_back(normaleRenderer(normali[i].normalized()));
                if (valido)
                    tex.push_back(uvRenderer(mesh.texCoords[i]));
            }
            for (int i = 0; i + 2 < mesh.indices.size(); i += 3)
                tri.emplace_back(mesh.indices[i] + base, mesh.indices[i + 1] + base, mesh.indices[i + 2] + base);
        }
        qCDebug(lcTraccia) << "num ver:" << pos.size();
        // Reached when each mesh was dropped or had no vertices; such a material gets no model.
        if (pos.empty())
            continue;
        cpp::Geometry g("mesh");
        g.setParam("vertex.position", cpp::CopiedData(pos));
        if (liscio)
            g.setParam("vertex.normal", cpp::CopiedData(nor));
        g.setParam("index", cpp::CopiedData(tri));
        if (valido)
            g.setParam("vertex.texcoord", cpp::CopiedData(tex));
        aggiungi(out, g, m);
    }
    return out;
}

} // namespace

std::vector<cpp::GeometricModel> buildGroup(const OspBuckets& buckets)
{
    std::vector<cpp::GeometricModel> out;
    for (auto it = buckets.hashMat.cbegin(); it != buckets.hashMat.cend(); ++it) {
        CTipoMateriale* m = it.key();
        nomeMateriale(m);
        const bool valido = m && m->isValid();
        std::vector<vec3f> pos;
        std::vector<vec2f> tex;
        for (const osptri& t : it.value())
            for (int k = 0; k < 3; ++k) {
                pos.push_back(puntoRenderer(t.position[k]));
                tex.push_back(uvRenderer(t.texCoord[k]));
            }
        qCDebug(lcTraccia) << "num ver:" << pos.size();
        if (pos.empty())
            continue;
        // No index: every three vertices are a triangle.
        cpp::Geometry g("mesh");
        g.setParam("vertex.position", cpp::CopiedData(pos));
        if (valido)
            g.setParam("vertex.texcoord", cpp::CopiedData(tex));
        aggiungi(out, g, m);
    }
    return out;
}

std::vector<cpp::GeometricModel> buildGroupMeshSmooth(const OspBuckets& buckets)
{
    return gruppoMesh(buckets.hashMeshSmoothMat, true);
}

std::vector<cpp::GeometricModel> buildGroupMeshFlat(const OspBuckets& buckets)
{
    return gruppoMesh(buckets.hashMeshFlatMat, false);
}

QVector<QVector3D> computeSmoothNormals(const ospmesh& mesh)
{
    const QVector<QVector3D>& p = mesh.positions;
    QVector<QVector3D> n(p.size());
    const unsigned conta = unsigned(p.size());
    for (int i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const unsigned i0 = mesh.indices[i], i1 = mesh.indices[i + 1], i2 = mesh.indices[i + 2];
        // Checked again here because this function can be called directly, with a mesh coerente
        // has not seen.
        if (i0 >= conta || i1 >= conta || i2 >= conta)
            continue;
        // A triangle without area has a zero cross product, which normalized() leaves at zero, so
        // it adds nothing.
        const QVector3D f = QVector3D::crossProduct(p[i1] - p[i0], p[i2] - p[i0]).normalized();
        n[i0] += f;
        n[i1] += f;
        n[i2] += f;
    }
    // Face normals (1, 0, 0) and (0, 1, 0) sum to (1, 1, 0) and end near (0.71, 0.71, 0). A vertex
    // no triangle uses keeps a zero vector.
    for (QVector3D& v : n)
        v.normalize();
    return n;
}
