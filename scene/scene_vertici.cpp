// New vertices on the sides of polygons, polylines, slabs and dimension
// chains.
#include "scene/scene.h"

#include <QGraphicsPathItem>
#include <QUndoStack>

#include "document/documento.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/dxfhandle.h"
#include "elements/recthandle.h"
#include "scene/addvertexcommand.h"
#include "scene/addvertexelementcommand.h"

namespace {

// Visible grips of the element from index from on move by step.
void rinumeraManiglie(QGraphicsItem* element, int from, int step, const QGraphicsItem* except)
{
    const QList<QGraphicsItem*> children = element->childItems();
    for (QGraphicsItem* child : children) {
        if (child == except || !qgraphicsitem_cast<RectHandle*>(child) || !child->isVisible())
            continue;
        auto* grip = static_cast<RectHandle*>(child);
        if (grip->index() >= from)
            grip->setIndex(grip->index() + step);
    }
}

// A polygon or a dimension chain (a chain is a polygon of points): the
// elements that take new vertices.
CTipoSolSpezRec* elementoAVertici(QGraphicsItem* item)
{
    if (auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item))
        return dimension;
    return qgraphicsitem_cast<CTipoSolSpezRec*>(item);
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
    if (k + 1 < polygon->mz.size())
        polygon->mz.insert(k + 1, (polygon->mz.at(k) + polygon->mz.at(k + 1)) / 2);
    QPolygonF poly = polygon->polygon();
    poly.insert(k + 1, grip->pos());
    polygon->setPolygon(poly);
    rinumeraManiglie(polygon, k + 1, 1, grip);
    return grip;
}

} // namespace

int Scene::verticeInizioLato(int index, int count)
{
    return index < count - 1 ? index : index - 1;
}

void Scene::addVertexSelectedElements()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty() || !m_mainWin)
        return;
    QList<QGraphicsItem*> grips;
    for (QGraphicsItem* item : selected) {
        QGraphicsItem* parent = item->parentItem();
        if (qgraphicsitem_cast<RectHandle*>(item) && elementoAVertici(parent))
            grips.append(item);
    }
    // No grip of a polygon or chain: no empty step in the history.
    if (grips.isEmpty())
        return;
    QUndoStack* stack = m_mainWin->sospendiUndoRedo() ? nullptr : m_mainWin->undoStack;
    if (stack)
        stack->beginMacro(QObject::tr("Aggiungi vertici"));
    for (QGraphicsItem* grip : qAsConst(grips))
        m_mainWin->pushUndoCommand(new AddVertexCommand(grip, this));
    if (stack)
        stack->endMacro();
}

void Scene::addVertexItem(QGraphicsItem* grip, QVector<int>& tCompl)
{
    CTipoSolSpezRec* polygon = elementoAVertici(grip ? grip->parentItem() : nullptr);
    if (!qgraphicsitem_cast<RectHandle*>(grip) || !polygon)
        return;
    const QPolygonF poly = polygon->polygon();
    const int k = verticeInizioLato(static_cast<RectHandle*>(grip)->index(), poly.size());
    if (k < 0 || k + 1 >= poly.size())
        return;
    RectHandle* nuova = inserisci(polygon, k, (poly.at(k) + poly.at(k + 1)) / 2);
    if (!polygon->isSimple() || !polygon->m_listCountour.isEmpty()) {
        tCompl = polygon->m_listCountour;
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

void Scene::addVertexElement(QGraphicsItem* element, int index, QPointF point)
{
    if (m_mainWin)
        m_mainWin->pushUndoCommand(new AddVertexElementCommand(element, index, point, this));
}

void Scene::addVertexItemPoint(QGraphicsItem* element, int index, QPointF point)
{
    CTipoSolSpezRec* polygon = elementoAVertici(element);
    if (!polygon)
        return;
    const int k = verticeInizioLato(index, polygon->polygon().size());
    if (k < 0 || k + 1 >= polygon->polygon().size())
        return;
    RectHandle* nuova = inserisci(polygon, k, polygon->mapFromScene(point));
    aggiornaDopoVertici(polygon);
    nuova->setSelected(true);
}

void Scene::rimuoviVerticeInserito(QGraphicsItem* element, int at)
{
    CTipoSolSpezRec* polygon = elementoAVertici(element);
    if (!polygon)
        return;
    QPolygonF poly = polygon->polygon();
    if (at <= 0 || at >= poly.size())
        return;
    poly.remove(at);
    polygon->setPolygon(poly);
    if (at < polygon->mz.size() && polygon->mz.size() > poly.size())
        polygon->mz.remove(at);
    // The grip goes with its vertex: a hidden one left behind would still
    // answer for its old index.
    const QList<QGraphicsItem*> children = polygon->childItems();
    for (QGraphicsItem* child : children) {
        auto* grip = qgraphicsitem_cast<RectHandle*>(child);
        if (grip && grip->isVisible() && grip->index() == at) {
            removeItem(grip);
            grip->setParentItem(nullptr);
            grip->deleteLater();
            break;
        }
    }
    rinumeraManiglie(polygon, at + 1, -1, nullptr);
    aggiornaDopoVertici(polygon);
}

void Scene::dxfGraphicsPathAddHndles(QGraphicsPathItem* path)
{
    if (!path)
        return;
    const QPolygonF points = path->path().toFillPolygon(QTransform());
    for (int i = 0; i < points.size(); ++i) {
        auto* grip = new dxfHandle(quint16(i), points.at(i), path);
        grip->setZValue(10000);
    }
}
