#include "world.h"

#include "dataarray.h"
#include "device.h"
#include "instance.h"
#include "light.h"
#include "photorenderlog.h"

namespace photorender {

World::World() : RenderObject(OSP_WORLD, "world") {}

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
    for (RenderObject* o : elenco(objectParam("instance", OSP_OBJECT), OSP_INSTANCE, "instance"))
        gruppi.push_back(static_cast<Instance*>(o)->scena());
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
