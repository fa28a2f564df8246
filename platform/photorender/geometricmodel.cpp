#include "geometricmodel.h"

#include "dataarray.h"
#include "material.h"
#include "meshgeometry.h"
#include "photorenderlog.h"

namespace photorender {

namespace {
// The surface of a model without a material: one for all of them.
std::shared_ptr<const MaterialData> senzaMateriale()
{
    static const std::shared_ptr<const MaterialData> obj =
        std::make_shared<MaterialData>(MaterialData::Tipo::Obj);
    return obj;
}
} // namespace

GeometricModel::GeometricModel()
    : RenderObject(OSP_GEOMETRIC_MODEL, "geometricModel")
    , m_stato(std::make_shared<StatoModello>(this))
{
}

// Groups committed with it may outlive it: they keep its material, and a
// pick through them names no model.
GeometricModel::~GeometricModel()
{
    m_stato->dimentica();
}

void GeometricModel::onCommit()
{
    auto* geometria = static_cast<MeshGeometry*>(objectParam("geometry", OSP_GEOMETRY));
    m_mesh = geometria ? geometria->dati() : nullptr;
    Material* materiale = nullptr;
    if (has("material")) {
        RenderObject* o = objectParam("material", OSP_OBJECT);
        if (o && o->tipo() == OSP_MATERIAL) {
            materiale = static_cast<Material*>(o);
        } else if (o && o->tipo() == OSP_DATA) {
            auto* lista = static_cast<DataArray*>(o);
            if (lista->tipoElementi() == OSP_MATERIAL && lista->totale() > 0)
                materiale = static_cast<Material*>(lista->oggetto(0));
            else if (lista->tipoElementi() != OSP_MATERIAL)
                qCDebug(lcFotoreal) << "geometric model: material must be a material or an array of materials";
        }
    }
    m_stato->impostaMateriale(materiale ? materiale->dati() : senzaMateriale());
}

} // namespace photorender
