#include "geometricmodel.h"

#include "dataarray.h"
#include "material.h"
#include "meshgeometry.h"
#include "photorenderlog.h"

namespace photorender {

GeometricModel::GeometricModel() : RenderObject(OSP_GEOMETRIC_MODEL, "geometricModel") {}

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
    m_materiale = materiale ? materiale->dati() : std::make_shared<MaterialData>(MaterialData::Tipo::Obj);
}

} // namespace photorender
