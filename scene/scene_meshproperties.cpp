// What the mesh commands change on one mesh, with its refreshes.
#include "scene/scene.h"

#include <OgreEntity.h>
#include <OgreResourceGroupManager.h>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipomeshrec.h"
#include "scene/tabellaproprieta.h"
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

bool Scene::changeQuotaMeshItem(QGraphicsItem* item, qreal level)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    mesh->m_meshQuota = level;
    // The level places the whole body: it is built again at its height.
    if (vista3D()->presente())
        vista3D()->updateMesh(mesh);
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changePendenzaMeshItem(QGraphicsItem* item, qreal slope)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    // The slope is what the next height tool uses: the heights stay.
    mesh->pendenzaSol = slope;
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeBordoVisibiliMeshItem(QGraphicsItem* item, bool visible)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    mesh->setBordiVisibili(visible);
    mesh->update();
    return true;
}

bool Scene::changeReticoloVisibileMeshItem(QGraphicsItem* item, bool visible)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    mesh->setReticoloVisibile(visible);
    mesh->update();
    return true;
}

bool Scene::changeMeshSmussaItem(QGraphicsItem* item, bool smooth)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    mesh->smussaSuperficie = smooth;
    mesh->update3D();
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeMappaturaMeshItem(QGraphicsItem* item, int kind)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    mesh->tipoMappatura = kind;
    // Coordinates of the old mapping would contradict the new one.
    mesh->uv.clear();
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}
