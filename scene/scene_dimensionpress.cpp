// Dimension chains with the mouse: the outline traced click by click becomes
// a chain on the base line the dimension sub-mode gives; the chain's line
// then follows the pointer across its own direction until a click places it.
#include "scene/scene.h"

#include <algorithm>

#include <QGraphicsSceneMouseEvent>
#include <QUndoStack>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"

namespace {

// Where the chain's line passes through target, moved across its direction
// only: the foot of the first point on the line through target.
QPointF spostamentoQuota(const CTipoQuoteRec* dimension, QPointF target)
{
    const QPolygonF poly = dimension->polygon();
    if (poly.size() < 2)
        return QPointF();
    const QPointF first = dimension->mapToScene(poly.first());
    const QPointF direction = poly.last() - poly.first();
    if (direction.isNull())
        return QPointF();
    const QPointF foot = utility::orthogonalProjection(QLineF(target, target + direction), first);
    return foot - first;
}

void trasla(CTipoQuoteRec* dimension, QPointF delta)
{
    const QPointF scenePos = dimension->scenePos() + delta;
    QGraphicsItem* parent = dimension->parentItem();
    dimension->setPos(parent ? parent->mapFromScene(scenePos) : scenePos);
}

qreal estensione(const QPolygonF& points)
{
    qreal longest = 0;
    for (const QPointF& p : points)
        longest = std::max(longest, QLineF(points.first(), p).length());
    return longest;
}

} // namespace

void Scene::avviaContornoQuota(CTipoSolSpezRec* outline)
{
    CTipoQuoteRec* def = m_mainWin->defaultDimension();
    outline->setPen(def->pen());
    outline->setOpacity(def->opacity());
    outline->setFill(nullptr);
    outline->tipologia = 0;
    outline->setBordiVisibili(true);
}

void Scene::chiudiQuota(CTipoSolSpezRec* outline)
{
    Documento* win = m_mainWin;
    QGraphicsItem* parent = win->currentLayer();
    if (!parent)
        parent = outline->parentItem();
    auto* dimension = new CTipoQuoteRec(outline, parent);

    // The outline goes in every case: it was only the trace.
    if (outline->scene())
        outline->scene()->removeItem(outline);
    outline->setParentItem(nullptr);
    outline->deleteLater();
    polyToDraw = nullptr;
    m_faseInserimento = false;
    itemFromSnap = nullptr;
    ripristinaSpaziaturaManoLibera();

    // Points that all fall together on the base line measure nothing.
    if (estensione(dimension->getScenePolygon()) < unPixelSchermo()) {
        if (dimension->scene())
            dimension->scene()->removeItem(dimension);
        dimension->setParentItem(nullptr);
        dimension->deleteLater();
        return;
    }

    win->pushUndoCommand(new AddCommand(dimension, this, parent));
    CTipoQuoteRec* def = win->defaultDimension();
    dimension->setColorItem(def->pen().color());
    dimension->setSfondoOpaco(def->sfondoOpaco());
    dimension->setDistanzaTesto(def->distanzaTesto());
    dimension->setTrattini(def->trattini());
    dimension->setFont(def->font());
    dimension->setPen(def->pen());
    dimension->setBordiVisibili(true);
    dimension->setArrotonda(false);
    dimension->tipologia = 0;

    // Chains read left to right; vertical ones from the top down.
    const QPolygonF scenePoints = dimension->getScenePolygon();
    const QPointF a = scenePoints.at(0);
    const QPointF b = scenePoints.at(1);
    const bool reverse = std::abs(b.x() - a.x()) > 1 ? b.x() < a.x() : b.y() > a.y();
    if (reverse)
        dimension->setPolygon(utility::invertOrder(dimension->polygon()));

    dimension->remakeHandles();
    dimension->addLabels();
    prossimoZ(dimension);
    dimension->setMyDocument(win);
    dimension->addMarkers(def->marker());
    dimensionToDraw = dimension;
}

void Scene::muoviQuota(QPointF eventPos)
{
    CTipoQuoteRec* dimension = dimensionToDraw;
    if (!dimension)
        return;
    // Not onto its own points.
    mcurrentPos = aggiustaPunto(morigPoint, eventPos, m_tipoSel, dimension, 1);
    dimension->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    trasla(dimension, spostamentoQuota(dimension, mcurrentPos));
}

bool Scene::rilasciaQuota(QGraphicsSceneMouseEvent* event)
{
    Documento* win = m_mainWin;
    if (sceneMode == kDrawDimension) {
        if (polyToDraw && win->modoOperativoPoligoni == modoManoLibera) {
            polyEnd(event->modifiers());
            m_faseInserimento = false;
            // The chain drawn free hand is placed next, as after Return.
            if (dimensionToDraw) {
                setMode(kPosDimension);
                setDeformaCursor();
            }
        } else if (polyToDraw) {
            avanzaPunti();
        } else if (dimensionToDraw) {
            setMode(kPosDimension);
            setDeformaCursor();
        } else {
            return false;
        }
        return true;
    }
    if (sceneMode != kPosDimension)
        return false;
    CTipoQuoteRec* dimension = dimensionToDraw;
    if (dimension) {
        mcurrentPos = aggiustaPunto(morigPoint, event->scenePos(), m_tipoSel, nullptr, 1);
        dimension->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        trasla(dimension, spostamentoQuota(dimension, mcurrentPos));
        dimension->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    }
    setMode(kDrawDimension);
    if (dimension) {
        dimension->setSelectedAll();
        Documento::riempiPannello(win, kQuotePanel);
    }
    dimensionToDraw = nullptr;
    setPenCursor();
    return true;
}

void Scene::scartaQuotaInCorso()
{
    CTipoQuoteRec* dimension = dimensionToDraw;
    if (!dimension)
        return;
    dimensionToDraw = nullptr;
    if (!ritiraAggiunta(dimension)) {
        // Something came after its add step: it stays where it is.
        dimension->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        return;
    }
    if (dimension == itemFromSnap)
        itemFromSnap = nullptr;
    if (dimension->scene())
        dimension->scene()->removeItem(dimension);
    dimension->setParentItem(nullptr);
    dimension->deleteLater();
}
