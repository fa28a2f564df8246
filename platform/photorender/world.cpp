#include "world.h"

#include "camera.h"
#include "dataarray.h"
#include "device.h"
#include "geometricmodel.h"
#include "instance.h"
#include "light.h"
#include "photorenderlog.h"
#include "shadowfilter.h"

namespace photorender {

World::World() : RenderObject(OSP_WORLD, "world") {}

World::~World()
{
    lasciaIstanze();
}

void World::lasciaIstanze()
{
    for (Instance* i : m_istanze)
        i->release();
    m_istanze.clear();
}

void World::scegli(const Camera& camera, float s, float t, OSPPickResult& r) const
{
    r = OSPPickResult{0, {0.f, 0.f, 0.f}, nullptr, nullptr, 0};
    if (!m_scena)
        return;
    vec3f origine, dir;
    float tVicino, tLontano;
    camera.raggio(s, t, origine, dir, tVicino, tLontano);
    RTCRayHit rh;
    if (!colpisci(m_scena->scena(), origine, dir, tVicino, tLontano, rh))
        return;
    const unsigned istanza = rh.hit.instID[0] == RTC_INVALID_GEOMETRY_ID ? 0 : rh.hit.instID[0];
    const vec3f p = origine + dir * rh.ray.tfar;
    r.hasHit = 1;
    r.worldPosition[0] = p.x;
    r.worldPosition[1] = p.y;
    r.worldPosition[2] = p.z;
    r.primID = rh.hit.primID;
    if (istanza < m_istanze.size()) {
        m_istanze[istanza]->retain();
        r.instance = reinterpret_cast<OSPInstance>(m_istanze[istanza]);
    }
    r.model =
        reinterpret_cast<OSPGeometricModel>(m_scena->gruppo(istanza).pezzo(rh.hit.geomID).modello->modello());
}

namespace {
// The objects of kind tipo that a parameter holds, alone or in an array.
std::vector<RenderObject*> elenco(RenderObject* o, OSPDataType tipo, const char* nome)
{
    std::vector<RenderObject*> v;
    if (!o)
        return v;
    if (o->tipo() == tipo) {
        v.push_back(o);
    } else if (o->tipo() == OSP_DATA && static_cast<DataArray*>(o)->tipoElementi() == tipo) {
        auto* lista = static_cast<DataArray*>(o);
        for (uint64_t i = 0; i < lista->totale(); ++i)
            if (lista->oggetto(i))
                v.push_back(lista->oggetto(i));
    } else {
        qCDebug(lcFotoreal) << "world:" << nome << "holds objects of another kind";
    }
    return v;
}
} // namespace

void World::onCommit()
{
    std::vector<std::shared_ptr<const GroupScene>> gruppi;
    std::vector<Instance*> istanze;
    for (RenderObject* o : elenco(objectParam("instance", OSP_OBJECT), OSP_INSTANCE, "instance")) {
        gruppi.push_back(static_cast<Instance*>(o)->scena());
        o->retain();
        istanze.push_back(static_cast<Instance*>(o));
    }
    lasciaIstanze();
    m_istanze = std::move(istanze);
    std::vector<LightData> luci;
    for (RenderObject* o : elenco(objectParam("light", OSP_OBJECT), OSP_LIGHT, "light"))
        luci.push_back(static_cast<Light*>(o)->dati());
    const bool robusta = boolParam("robustMode", false);
    accept("dynamicScene");
    accept("compactMode");
    RTCDevice device = rtcCorrente();
    if (!device) {
        qCDebug(lcFotoreal) << "world: no current device";
        m_scena.reset();
        return;
    }
    m_scena = std::make_shared<WorldScene>(device, std::move(gruppi), std::move(luci), robusta);
}

} // namespace photorender
