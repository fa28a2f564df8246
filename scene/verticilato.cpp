/*
 * Puts a new vertex on a side of a polygon or dimension chain and takes it back. Both insertions
 * pick the side with inizioLato and go through inserisci, which keeps the points, the mz values
 * and the grip indices in step; ritira takes the vertex out of the same three. Each change ends in
 * aggiornaDopoVertici, which rebuilds what depends on the vertices and so has to come after points
 * and grips agree.
 */
#include "scene/verticilato.h"

#include <QGraphicsItem>

#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/recthandle.h"
#include "elements/testoquota.h"

namespace {

// Visible grips of the element from index from on move by step.
void rinumeraManiglie(QGraphicsItem* element, int from, int step, const QGraphicsItem* except)
{
    const QList<QGraphicsItem*> children = element->childItems();
    for (QGraphicsItem* child : children) {
        // The grip just inserted already has its final index and comes in as except: with grips 0
        // to 3 and a new one at 2, the old 2 and 3 become 3 and 4.
        if (child == except || !qgraphicsitem_cast<RectHandle*>(child) || !child->isVisible())
            continue;
        auto* grip = static_cast<RectHandle*>(child);
        if (grip->index() >= from)
            grip->setIndex(grip->index() + step);
    }
}

void aggiornaDopoVertici(CTipoSolSpezRec* polygon)
{
    polygon->addLabels();
    polygon->updateSelectionPolygon();
    if (auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(polygon))
        dimension->addMarkers(dimension->marker());
    else if (polygon->arrotonda())
        polygon->createSmothedPath();
    polygon->update();
}

// Puts p (item coordinates) at index k + 1 with a new grip; answers it.
RectHandle* inserisci(CTipoSolSpezRec* polygon, int k, QPointF p)
{
    auto* grip = new RectHandle(k + 1, p, polygon);
    // The new mz value lies halfway between its neighbours, 0 and 100 giving 50; a list with no
    // entry at k + 1 is left alone.
    if (k + 1 < polygon->mz.size())
        polygon->mz.insert(k + 1, (polygon->mz.at(k) + polygon->mz.at(k + 1)) / 2);
    QPolygonF poly = polygon->polygon();
    poly.insert(k + 1, grip->pos());
    polygon->setPolygon(poly);
    rinumeraManiglie(polygon, k + 1, 1, grip);
    return grip;
}

} // namespace

CTipoSolSpezRec* VerticiLato::elemento(QGraphicsItem* item)
{
    // qgraphicsitem_cast compares type numbers and does not follow inheritance, so a chain has to
    // be asked for by its own class.
    if (auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item))
        return dimension;
    return qgraphicsitem_cast<CTipoSolSpezRec*>(item);
}

int VerticiLato::inizioLato(int index, int count)
{
    // With 4 vertices, index 1 gives side 1 and index 3 gives side 2; a lone vertex gives -1,
    // which the callers refuse.
    return index < count - 1 ? index : index - 1;
}

void VerticiLato::inserisciAlCentro(QGraphicsItem* grip, QVector<int>& tCompl)
{
    CTipoSolSpezRec* polygon = elemento(grip ? grip->parentItem() : nullptr);
    if (!qgraphicsitem_cast<RectHandle*>(grip) || !polygon)
        return;
    const QPolygonF poly = polygon->polygon();
    const int k = inizioLato(static_cast<RectHandle*>(grip)->index(), poly.size());
    if (k < 0 || k + 1 >= poly.size())
        return;
    RectHandle* nuova = inserisci(polygon, k, (poly.at(k) + poly.at(k + 1)) / 2);
    if (!polygon->isSimple() || !polygon->m_listCountour.isEmpty()) {
        tCompl = polygon->m_listCountour;
        // Ends past the side move on with their vertices: for k = 2, ends 2 and 5 become 2 and 6.
        for (int& end : polygon->m_listCountour) {
            if (end > k)
                ++end;
        }
    }
    aggiornaDopoVertici(polygon);
    grip->setSelected(false);
    nuova->setSelected(true);
    polygon->setSelected(true);
}

void VerticiLato::inserisciNelPunto(QGraphicsItem* element, int index, QPointF point)
{
    CTipoSolSpezRec* polygon = elemento(element);
    if (!polygon)
        return;
    const int k = inizioLato(index, polygon->polygon().size());
    if (k < 0 || k + 1 >= polygon->polygon().size())
        return;
    RectHandle* nuova = inserisci(polygon, k, polygon->mapFromScene(point));
    aggiornaDopoVertici(polygon);
    nuova->setSelected(true);
}

QVector<TestoQuota> VerticiLato::testiDi(QGraphicsItem* element)
{
    auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(element);
    return dimension ? dimension->testi() : QVector<TestoQuota>();
}

void VerticiLato::ritira(QGraphicsItem* element, int at, const QVector<TestoQuota>& texts)
{
    CTipoSolSpezRec* polygon = elemento(element);
    if (!polygon)
        return;
    QPolygonF poly = polygon->polygon();
    if (at <= 0 || at >= poly.size())
        return;
    poly.remove(at);
    polygon->setPolygon(poly);
    // poly is already one shorter here: 4 points against 5 mz values means the vertex had its own
    // entry, while a shorter list stays as it is.
    if (at < polygon->mz.size() && polygon->mz.size() > poly.size())
        polygon->mz.remove(at);
    // The grip goes with its vertex: a hidden one left behind would still
    // answer for its old index.
    const QList<QGraphicsItem*> children = polygon->childItems();
    for (QGraphicsItem* child : children) {
        auto* grip = qgraphicsitem_cast<RectHandle*>(child);
        if (grip && grip->isVisible() && grip->index() == at) {
            if (grip->scene())
                grip->scene()->removeItem(grip);
            grip->setParentItem(nullptr);
            // deleteLater waits for the event loop, so the grip is detached first and the
            // renumbering below no longer finds it among the children.
            grip->deleteLater();
            break;
        }
    }
    rinumeraManiglie(polygon, at + 1, -1, nullptr);
    aggiornaDopoVertici(polygon);
    // The chain is as it was: its texts too, moved or typed into as they were.
    if (auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(polygon))
        dimension->rimettiTesti(texts);
}
