// The setters that give one ellipse one value.
#include "scene/scene.h"

#include "elements/ctipoellisserec.h"

bool Scene::changeTipoSolidoCerchio(QGraphicsItem* item, tipoSolido tipo)
{
    auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item);
    if (!ellipse)
        return false;
    ellipse->cambiaTipoSolido(tipo);
    return true;
}

