// The setters that give one ellipse one value.
#include "scene/scene.h"

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoellisserec.h"
#include "document/vista3d.h"

bool Scene::changeRadiusXItem(QGraphicsItem* item, qreal raggio)
{
    auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item);
    if (!ellipse || !ellipse->cambiaRaggioXScena(raggio))
        return false;
    if (ellipse->collegaRaggi() && m_mainWin)
        m_mainWin->finestra()->mostraRaggioCollegato(true, ellipse->raggioYScena());
    return true;
}

bool Scene::changeRadiusYItem(QGraphicsItem* item, qreal raggio)
{
    auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item);
    if (!ellipse || !ellipse->cambiaRaggioYScena(raggio))
        return false;
    if (ellipse->collegaRaggi() && m_mainWin)
        m_mainWin->finestra()->mostraRaggioCollegato(false, ellipse->raggioXScena());
    return true;
}

bool Scene::changeTipoSolidoCerchio(QGraphicsItem* item, tipoSolido tipo)
{
    auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item);
    if (!ellipse)
        return false;
    ellipse->cambiaTipoSolido(tipo);
    return true;
}

bool Scene::changeMaterialeCircleItem(QGraphicsItem* item, CTipoMateriale* materiale)
{
    auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item);
    if (!ellipse)
        return false;
    ellipse->setMateriale(materiale);
    // A solid left without a material shows the neutral one, not the last.
    if (ellipse->parentItem() && ellipse->get3DOgreModel())
        ellipse->applicaMeteriali(materiale);
    return vista3D()->presente();
}
