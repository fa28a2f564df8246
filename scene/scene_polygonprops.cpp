// The polygon page's properties: kind, slab thickness and level, slope,
// visible parts, coplanar heights, chamfer, face materials and vertex order.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <OgreEntity.h>
#include <OgreMesh.h>

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposolspezrec.h"
#include "document/vista3d.h"
#include "scene/tabellaproprieta.h"
#include "styles/ctipomateriale.h"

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

bool Scene::change2D3DPoligoniItem(QGraphicsItem* item, int index)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    const bool prototype = isDefault(polygon);
    if (index == 0) {
        if (polygon->tipo3D() != dueDim && !prototype)
            polygon->removeFrom3D();
        polygon->setTipo3D(dueDim);
        if (m_mainWin)
            m_mainWin->finestra()->mostraPulsantePadiglione(false);
    } else {
        polygon->setTipo3D(index == 1 ? solaio : tetto);
        if (polygon->complanare())
            polygon->calcolaAltezzeVertici();
        if (m_mainWin)
            m_mainWin->finestra()->mostraPulsantePadiglione(index != 1);
        if (!prototype) {
            aggiornaSolaio3D(polygon);
            // A body just made shows the polygon's selection.
            polygon->mostraSelezione3D(polygon->isSelected());
        }
    }
    polygon->update();
    const tipoSolido kind = polygon->tipo3D();
    polygon->setToolTip(kind == solaio  ? QCoreApplication::translate("QGraphicsScene", "Solaio")
                        : kind == tetto ? QCoreApplication::translate("QGraphicsScene", "Tetto")
                                        : QCoreApplication::translate("QGraphicsScene", "Poligono"));
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeSpessoreSolaioItem(QGraphicsItem* item, qreal value)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->spessoreSolaio = value;
    aggiornaSolaio3D(polygon);
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeQuotaSolaioItem(QGraphicsItem* item, qreal value)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->quota = value;
    aggiornaSolaio3D(polygon);
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeTipoPendenzaItem(QGraphicsItem* item, tipoPendenza unit)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->getTipoPendenza = unit;
    return true;
}

bool Scene::changePendenzaSolaioItem(QGraphicsItem* item, qreal degrees)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->pendenzaSol = degrees;
    if (polygon->complanare())
        polygon->calcolaAltezzeVertici();
    aggiornaSolaio3D(polygon);
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeVediParteSolaioItem(QGraphicsItem* item, int index, bool value)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->setParteVisibile(index, value);
    return true;
}

bool Scene::changeComplanareitaItem(QGraphicsItem* item, bool value)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->setComplanare(value);
    return true;
}

bool Scene::changeSmussaItem(QGraphicsItem* item, bool value)
{
    if (auto* circle = qgraphicsitem_cast<CTipoEllisseRec*>(item)) {
        circle->setSmussa(value);
        circle->update3D();
    } else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
        polygon->setMsmussa(value);
        polygon->update3D();
    } else {
        return false;
    }
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeMaterialeSolaioItem(QGraphicsItem* item, int index, CTipoMateriale* material)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->setSolaioMat(index, material);
    QGraphicsItem* parent = polygon->parentItem();
    auto* entity = dynamic_cast<Ogre::Entity*>(polygon->get3DOgreModel());
    if (!parent || parent->type() == QGraphicsItem::UserType + TYPE_OGGETTI || !entity)
        return true;
    // Built again from its materials: a part's faces may lie in several
    // sub-meshes (its back with the cast shadows, one per material), and
    // its 3D material bears the view's own name, so renaming one sub-mesh
    // by a count of parts gave the wrong faces a material the view has not.
    if (polygon->parteVisibile(index))
        polygon->update3D();
    return true;
}

bool Scene::changeOrdineVerticiSolaioItem(QGraphicsItem* item, int step)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    if (step > 0)
        polygon->scorriVerticiPiu();
    else
        polygon->scorriVerticiMeno();
    return true;
}
