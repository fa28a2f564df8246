#include "meshgeometry.h"

#include "dataarray.h"
#include "photorenderlog.h"

namespace photorender {

using namespace rkcommon::math;

MeshGeometry::MeshGeometry() : RenderObject(OSP_GEOMETRY, "mesh") {}

void MeshGeometry::onCommit()
{
    m_dati.reset();
    auto* pos = static_cast<DataArray*>(objectParam("vertex.position", OSP_DATA));
    auto* nor = static_cast<DataArray*>(objectParam("vertex.normal", OSP_DATA));
    auto* tex = static_cast<DataArray*>(objectParam("vertex.texcoord", OSP_DATA));
    auto* col = static_cast<DataArray*>(objectParam("vertex.color", OSP_DATA));
    auto* ind = static_cast<DataArray*>(objectParam("index", OSP_DATA));
    if (boolParam("quadSoup", false)) {
        qCDebug(lcFotoreal) << "mesh: quad soups are not read, mesh refused";
        return;
    }
    if (!pos || pos->tipoElementi() != OSP_VEC3F) {
        qCDebug(lcFotoreal) << "mesh: vertex.position must be vec3f data, mesh refused";
        return;
    }
    auto m = std::make_shared<MeshData>();
    const uint64_t n = pos->totale();
    if (n >= 0xffffffffu) {
        qCDebug(lcFotoreal) << "mesh: too many vertices, mesh refused";
        return;
    }
    m->posizioni.resize(3 * n + 1, 0.f);
    for (uint64_t i = 0; i < n; ++i)
        std::memcpy(&m->posizioni[3 * i], pos->elementoLineare(i), 12);
    auto attributo = [&](DataArray* a, const char* nome, OSPDataType tipo, auto& dest) {
        if (!a)
            return true;
        if (a->tipoElementi() != tipo || a->totale() != n) {
            qCDebug(lcFotoreal) << "mesh:" << nome << "does not match the vertices, mesh refused";
            return false;
        }
        dest = a->comeVettore<typename std::decay_t<decltype(dest)>::value_type>(tipo);
        return true;
    };
    if (!attributo(nor, "vertex.normal", OSP_VEC3F, m->normali) || !attributo(tex, "vertex.texcoord", OSP_VEC2F, m->uv))
        return;
    if (col && col->tipoElementi() == OSP_VEC3F && col->totale() == n) {
        for (const vec3f& c : col->comeVettore<vec3f>(OSP_VEC3F))
            m->colori.emplace_back(c.x, c.y, c.z, 1.f);
    } else if (!attributo(col, "vertex.color", OSP_VEC4F, m->colori)) {
        return;
    }
    if (ind) {
        if (ind->tipoElementi() != OSP_VEC3UI && ind->tipoElementi() != OSP_VEC3I) {
            qCDebug(lcFotoreal) << "mesh: index must be vec3ui data, mesh refused";
            return;
        }
        m->triangoli.resize(ind->totale());
        for (uint64_t i = 0; i < ind->totale(); ++i) {
            std::memcpy(&m->triangoli[i], ind->elementoLineare(i), 12);
            const vec3ui& t = m->triangoli[i];
            if (t.x >= n || t.y >= n || t.z >= n) {
                qCDebug(lcFotoreal) << "mesh: triangle" << i << "indexes past the" << n << "vertices, mesh refused";
                return;
            }
        }
    } else {
        for (uint32_t i = 0; i + 2 < n; i += 3)
            m->triangoli.emplace_back(i, i + 1, i + 2);
    }
    m_dati = m;
}

} // namespace photorender
