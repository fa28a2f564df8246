// The values an arc takes, and the setter of its kind.
#include "scene/scene.h"

#include <cmath>

#include "document/documento.h"
#include "elements/ctipoarcorec.h"

bool Scene::raggioArcoValido(qreal raggio)
{
    return raggio > 0 && std::isfinite(raggio);
}

bool Scene::angoloArcoValido(qreal angolo)
{
    return std::isfinite(angolo);
}

bool Scene::changeTipoArco(QGraphicsItem* item, ArcType tipo)
{
    auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item);
    if (!arc)
        return false;
    arc->setTipoArco(tipo);
    // Setting the outline repaints it; the labels tell the area, which the
    // two radii of a sector change.
    arc->rebuildPath();
    arc->updateLabels();
    return true;
}
