// What the mesh commands change on one mesh, with its refreshes.
#include "scene/scene.h"

#include <OgreEntity.h>
#include <OgreResourceGroupManager.h>

#include "elements/ctipomeshrec.h"
#include "styles/ctipomateriale.h"

bool Scene::changeMaterialeMeshItem(QGraphicsItem* item, CTipoMateriale* materiale)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    mesh->setMateriale(materiale);
    // The 3D body keeps its shape: only its material is swapped; without a
    // material it shows the neutral one, not the last.
    if (auto* entity = dynamic_cast<Ogre::Entity*>(mesh->get3DOgreModel()))
        entity->setMaterialName(materiale ? materiale->nomeMateriale.toStdString() : "BaseWhite",
                                Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    return true;
}
