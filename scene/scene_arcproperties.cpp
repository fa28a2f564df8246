// The properties of arcs and sectors: the builders of their undo steps and
// the setters that give one arc one value.
#include "scene/scene.h"

#include <cmath>

#include "document/documento.h"
#include "elements/ctipoarcorec.h"

namespace {

// The outline follows the stored geometry; a sector stays closed through
// its centre.
void ridisegna(CTipoArcoRec* arc)
{
    arc->rebuildPath();
    arc->updateHandles();
    arc->updateLabels();
    arc->update();
}

} // namespace

bool Scene::raggioArcoValido(qreal raggio)
{
    return raggio > 0 && std::isfinite(raggio);
}

bool Scene::angoloArcoValido(qreal angolo)
{
    return std::isfinite(angolo);
}

bool Scene::changeRadiusArcItem(QGraphicsItem* item, qreal raggio)
{
    auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item);
    // A zero or negative radius would draw the arc as a point, or mirrored.
    if (!arc || !raggioArcoValido(raggio))
        return false;
    arc->setRadius(raggio);
    ridisegna(arc);
    return true;
}

bool Scene::changeAngoloInizialeItem(QGraphicsItem* item, qreal angolo)
{
    auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item);
    if (!arc || !angoloArcoValido(angolo))
        return false;
    arc->setAngoloIniziale(angolo);
    ridisegna(arc);
    return true;
}

bool Scene::changeAngoloFinaleItem(QGraphicsItem* item, qreal angolo)
{
    auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item);
    if (!arc || !angoloArcoValido(angolo))
        return false;
    arc->setAngoloFinale(angolo);
    ridisegna(arc);
    return true;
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
