/*
 * Turns the "geometry" parameter into a ray casting scene on commit, passing over models without
 * triangles. Each commit builds a new GroupScene, so holders of the earlier one keep it unchanged.
 */
#include "group.h"

#include "dataarray.h"
#include "device.h"
#include "geometricmodel.h"
#include "photorenderlog.h"

namespace photorender {

Group::Group() : RenderObject(OSP_GROUP, "group") {}

void Group::onCommit()
{
    std::vector<GeometricModel*> modelli;
    if (RenderObject* o = objectParam("geometry", OSP_OBJECT)) {
        if (o->tipo() == OSP_GEOMETRIC_MODEL) {
            modelli.push_back(static_cast<GeometricModel*>(o));
        } else if (o->tipo() == OSP_DATA && static_cast<DataArray*>(o)->tipoElementi() == OSP_GEOMETRIC_MODEL) {
            auto* lista = static_cast<DataArray*>(o);
            for (uint64_t i = 0; i < lista->totale(); ++i)
                if (auto* m = static_cast<GeometricModel*>(lista->oggetto(i)))
                    modelli.push_back(m);
        } else {
            qCDebug(lcFotoreal) << "group: geometry must be an array of geometric models";
        }
    }
    accept("volume");
    accept("clippingGeometry");
    std::vector<GroupScene::Pezzo> pezzi;
    for (GeometricModel* m : modelli)
        if (m->mesh() && !m->mesh()->triangoli.empty())
            pezzi.push_back({m->mesh(), m->stato()});
    RTCDevice device = rtcCorrente();
    if (!device) {
        qCDebug(lcFotoreal) << "group: no current device";
        // Without a device the earlier scene is dropped too, so scena() then gives null.
        m_scena.reset();
        return;
    }
    m_scena = std::make_shared<GroupScene>(device, std::move(pezzi));
}

} // namespace photorender
