// The 3D body of slabs and roofs after one of their values changed.
#include "scene/scene.h"

#include "document/vista3d.h"
#include "elements/ctiposolspezrec.h"

namespace {

bool isDefault(const CTipoSolSpezRec* polygon)
{
    return polygon->objectName() == QStringLiteral("Default");
}

} // namespace

void Scene::aggiornaSolaio3D(CTipoSolSpezRec* polygon)
{
    if (vista3D()->presente() && !isDefault(polygon))
        polygon->update3D();
}
