// Picking: which items lie under a point, with the tolerance in screen
// pixels applied to the query rather than to every item's bounds.
#include "scene/scene.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainterPath>
#include <QtMath>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/floorpainteffect.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"
#include "elements/segnomaniglia.h"
#include "scene/contornipick.h"

namespace {

// Half the pick band the rectangles and ellipses draw round their outline.
constexpr int kBandaContornoPixels = 7;

QGraphicsView* viewOf(const QGraphicsSceneMouseEvent* event, const QList<QGraphicsView*>& views)
{
    QWidget* viewport = event->widget();
    if (auto* view = viewport ? qobject_cast<QGraphicsView*>(viewport->parentWidget()) : nullptr)
        return view;
    return views.value(0);
}

bool accepts(const QGraphicsItem* item, Qt::MouseButton button)
{
    // The marker that shows where the pointer snaps stands under the
    // pointer itself, and is never picked.
    if (const CTipiElementi* element = CTipiElementi::di(item); element && element->maiScelto())
        return false;
    return item->isVisible() && item->isEnabled() && (item->acceptedMouseButtons() & button);
}

// Segments and walls too thin for a band are picked by a band round their
// line, some pixels wide at every zoom, past their bounds.
bool pickSullaLinea(QGraphicsItem* item, QLineF& l)
{
    const ContorniPick::Riga* riga = ContorniPick::riga(item);
    return riga && riga->linea && riga->linea(item, l);
}

// The point of the segment l nearest to p.
QPointF puntoSulSegmento(const QLineF& l, QPointF p)
{
    const QPointF d = l.p2() - l.p1();
    const qreal len2 = QPointF::dotProduct(d, d);
    const qreal t = len2 > 0 ? qBound(0.0, QPointF::dotProduct(p - l.p1(), d) / len2, 1.0) : 0.0;
    return l.p1() + t * d;
}

// The point of the item's line or outline nearest to p (scene), for the
// items whose pick band reaches past their bounds.
bool puntoSulContorno(QGraphicsItem* item, QPointF p, QPointF& on)
{
    if (QLineF l; pickSullaLinea(item, l)) {
        on = puntoSulSegmento(l, p);
        return true;
    }
    const ContorniPick::Riga* riga = ContorniPick::riga(item);
    QPointF c;
    if (!riga || !riga->raggiunto || !riga->raggiunto(riga->limiti(item), item->mapFromScene(p), c))
        return false;
    on = item->mapToScene(c);
    return true;
}

// The point on an outline (scene) moved half a pixel (half, scene) inside
// the item.
QPointF dentroDiMezzoPixel(QGraphicsItem* item, QPointF on, qreal half)
{
    const ContorniPick::Riga* riga = ContorniPick::riga(item);
    if (!riga || !riga->dentro)
        return on;
    const QRectF r = riga->limiti(item);
    const QPointF q = item->mapFromScene(on);
    const qreal e = std::min(
        {QLineF(q, item->mapFromScene(on + QPointF(half, 0))).length(), r.width() / 2, r.height() / 2});
    QPointF moved;
    return riga->dentro(r, q, e, moved) ? item->mapToScene(moved) : on;
}

// The toolkit's query over the item tree, step by step as it makes it: the
// same tests of visibility, opacity, bounds and shape, and the same order.
struct TreeQuery
{
    QRectF rect;
    Qt::ItemSelectionMode mode;
    QTransform device;
    QList<QGraphicsItem*>* out;
    // A query at a point: rect is the one-unit square at it.
    bool atPoint = false;
    // When given, what is found goes here, with the drawn grips of the
    // selected elements that meet rect where their items would stack.
    QVector<Scene::Trovato>* trovati = nullptr;

    void add(QGraphicsItem* item)
    {
        if (trovati)
            trovati->append(Scene::Trovato{item, -1, QPointF()});
        else
            out->append(item);
    }

    // The grips of item that meet rect as their items would, in the order
    // they stack, each with its height.
    void grips(QGraphicsItem* item, QVector<std::pair<qreal, Scene::Trovato>>& found) const
    {
        const QRectF box = RectHandle::daSchermo(item->scene(), item, SegnoManiglia::rettangolo());
        const QTransform own = item->sceneTransform();
        // Only the grips whose places may lie near rect are described (a
        // mesh has thousands): rect in the item's coordinates, widened by
        // the box and a little for the rounding of the way back.
        bool invertible = false;
        const QRectF r = own.inverted(&invertible).mapRect(rect);
        QRectF near;
        if (invertible && r.isValid()) {
            const qreal slack = 1e-6 * (box.width() + box.height() + r.width() + r.height());
            near = QRectF(QPointF(r.left() - box.right() - slack, r.top() - box.bottom() - slack),
                          QPointF(r.right() - box.left() + slack, r.bottom() - box.top() + slack));
        }
        QVector<DescrizioneManiglia> drawn;
        ManiglieDipinte::senzaOggetto(item, drawn, near);
        if (drawn.isEmpty())
            return;
        for (const DescrizioneManiglia& d : qAsConst(drawn)) {
            if (rect.intersects(own.mapRect(box.translated(d.pos))))
                found.append({d.z, Scene::Trovato{item, d.indice, own.map(d.pos)}});
        }
    }

    // Every top-level item's tree, a floor's through the children near
    // rect alone where it files them.
    void collectAll(const QList<QGraphicsItem*>& top)
    {
        QRectF area = rect;
        adjust(area);
        QVector<QGraphicsItem*> near;
        for (QGraphicsItem* item : top) {
            if (FloorPaintEffect::childrenNear(item, area, near))
                collect(item, 1.0, &near);
            else
                collect(item, 1.0);
        }
    }

    static void adjust(QRectF& r)
    {
        // The toolkit's own widening of a rectangle with no width or height.
        if (!r.width())
            r.adjust(qreal(-0.00001), 0, qreal(0.00001), 0);
        if (!r.height())
            r.adjust(0, qreal(-0.00001), 0, qreal(0.00001));
    }

    static bool untransformable(const QGraphicsItem* item)
    {
        for (; item; item = item->parentItem()) {
            if (item->flags() & QGraphicsItem::ItemIgnoresTransformations)
                return true;
        }
        return false;
    }

    static qreal combined(const QGraphicsItem* item, qreal parentOpacity)
    {
        const QGraphicsItem* parent = item->parentItem();
        if (parent && !(item->flags() & QGraphicsItem::ItemIgnoresParentOpacity)
            && !(parent->flags() & QGraphicsItem::ItemDoesntPropagateOpacityToChildren))
            return parentOpacity * item->opacity();
        return item->opacity();
    }

    static bool childrenCombine(const QGraphicsItem* item, const QList<QGraphicsItem*>& children)
    {
        if (item->flags() & QGraphicsItem::ItemDoesntPropagateOpacityToChildren)
            return false;
        for (const QGraphicsItem* child : children) {
            if (child->flags() & QGraphicsItem::ItemIgnoresParentOpacity)
                return false;
        }
        return true;
    }

    bool meets(QGraphicsItem* item) const
    {
        QRectF brect = item->boundingRect();
        adjust(brect);
        if (atPoint)
            return holds(item, brect);
        const bool contains = mode == Qt::ContainsItemShape || mode == Qt::ContainsItemBoundingRect;
        const bool shape = mode == Qt::ContainsItemShape || mode == Qt::IntersectsItemShape;
        if (untransformable(item)) {
            const QTransform t = item->deviceTransform(device);
            const QRectF itemRect = (device * t.inverted()).mapRect(rect);
            bool keep = contains ? itemRect.contains(brect) && itemRect != brect : itemRect.intersects(brect);
            if (keep && shape) {
                QPainterPath path;
                path.addRect(itemRect);
                keep = item->collidesWithPath(path, mode);
            }
            return keep;
        }
        const QTransform t = item->sceneTransform();
        const bool translateOnly = t.type() <= QTransform::TxTranslate;
        const QRectF sceneBounds = translateOnly ? brect.translated(t.dx(), t.dy()) : t.mapRect(brect);
        bool keep = contains ? rect != brect && rect.contains(sceneBounds) : rect.intersects(sceneBounds);
        if (keep && shape) {
            QPainterPath path;
            path.addRect(rect);
            if (translateOnly)
                path.translate(-t.dx(), -t.dy());
            else
                path = t.inverted().map(path);
            keep = item->collidesWithPath(path, mode);
        }
        return keep;
    }

    bool holds(QGraphicsItem* item, const QRectF& brect) const
    {
        const QPointF p = rect.topLeft();
        const bool shape = mode == Qt::ContainsItemShape || mode == Qt::IntersectsItemShape;
        if (untransformable(item)) {
            const QTransform t = item->deviceTransform(device);
            const QPointF q = (device * t.inverted()).map(p);
            bool keep = brect.contains(q);
            if (keep && shape) {
                QPainterPath path;
                path.addRect(QRectF(q, QSizeF(1, 1)));
                keep = item->collidesWithPath(path, mode);
            }
            return keep;
        }
        const QTransform t = item->sceneTransform();
        const bool translateOnly = t.type() <= QTransform::TxTranslate;
        const QRectF sceneBounds = translateOnly ? brect.translated(t.dx(), t.dy()) : t.mapRect(brect);
        bool keep = sceneBounds.intersects(rect);
        if (keep && shape)
            keep = item->contains(translateOnly ? p - QPointF(t.dx(), t.dy()) : t.inverted().map(p));
        return keep;
    }

    // children, when given, are those of the item's children that may hold
    // anything the query takes, in their order.
    void collect(QGraphicsItem* item, qreal parentOpacity, const QVector<QGraphicsItem*>* some = nullptr)
    {
        if (!item->isVisible())
            return;
        const qreal opacity = combined(item, parentOpacity);
        const bool transparent = opacity < qreal(0.001);
        // A floor's record gave the children near: the toolkit would sort
        // the floor's whole list again to hand it after any child came.
        const QList<QGraphicsItem*> children =
            some && !transparent ? QList<QGraphicsItem*>() : item->childItems();
        if (transparent && (children.isEmpty() || childrenCombine(item, children)))
            return;
        const bool hasChildren = some ? !some->isEmpty() : !children.isEmpty();
        const bool clips =
            item->flags()
            & (QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemContainsChildrenInShape);
        QVector<std::pair<qreal, Scene::Trovato>> drawnGrips;
        if (trovati && !transparent && !atPoint && item->isSelected() && ManiglieDipinte::delTipo(item)
            && !untransformable(item))
            grips(item, drawnGrips);
        bool take = !transparent;
        if (take) {
            take = meets(item);
            if (!take && ((!hasChildren && drawnGrips.isEmpty()) || clips))
                return;
        }
        auto visit = [&](QGraphicsItem* child) {
            if (transparent && !(child->flags() & QGraphicsItem::ItemIgnoresParentOpacity))
                return;
            collect(child, opacity);
        };
        int i = 0;
        const int n = some ? some->size() : children.size();
        auto at = [&](int k) { return some ? some->at(k) : children.at(k); };
        for (; i < n; ++i) {
            QGraphicsItem* child = at(i);
            if (!(child->flags() & QGraphicsItem::ItemStacksBehindParent))
                break;
            visit(child);
        }
        if (take)
            add(item);
        int nextGrip = 0;
        // The grips stack among the children by their heights.
        auto gripsBelow = [&](const QGraphicsItem* child) {
            for (; nextGrip < drawnGrips.size(); ++nextGrip) {
                if (child && !(drawnGrips.at(nextGrip).first < child->zValue()))
                    break;
                trovati->append(drawnGrips.at(nextGrip).second);
            }
        };
        for (; i < n; ++i) {
            if (nextGrip < drawnGrips.size())
                gripsBelow(at(i));
            visit(at(i));
        }
        gripsBelow(nullptr);
    }
};

} // namespace

QList<QGraphicsItem*> Scene::itemsIn(const QRectF& rect, Qt::ItemSelectionMode mode, Qt::SortOrder order,
                                     const QTransform& deviceTransform)
{
    if (itemIndexMethod() != QGraphicsScene::NoIndex)
        return items(rect, mode, order, deviceTransform);
    return itemsQuery(rect, false, mode, order, deviceTransform);
}

QVector<Scene::Trovato> Scene::itemsEManiglieIn(const QRectF& rect, Qt::ItemSelectionMode mode, Qt::SortOrder order,
                                                 const QTransform& deviceTransform)
{
    QVector<Trovato> found;
    if (itemIndexMethod() != QGraphicsScene::NoIndex) {
        for (QGraphicsItem* item : items(rect, mode, order, deviceTransform))
            found.append(Trovato{item, -1, QPointF()});
        return found;
    }
    TreeQuery query{rect, mode, deviceTransform, nullptr, false, &found};
    query.collectAll(primoLivello());
    if (order == Qt::DescendingOrder)
        std::reverse(found.begin(), found.end());
    return found;
}

QList<QGraphicsItem*> Scene::itemsAt(QPointF p, Qt::ItemSelectionMode mode, Qt::SortOrder order,
                                     const QTransform& deviceTransform)
{
    if (itemIndexMethod() != QGraphicsScene::NoIndex)
        return items(p, mode, order, deviceTransform);
    return itemsQuery(QRectF(p, QSizeF(1, 1)), true, mode, order, deviceTransform);
}

QList<QGraphicsItem*> Scene::itemsQuery(const QRectF& rect, bool atPoint, Qt::ItemSelectionMode mode,
                                        Qt::SortOrder order, const QTransform& deviceTransform)
{
    QList<QGraphicsItem*> found;
    TreeQuery query{rect, mode, deviceTransform, &found, atPoint};
    query.collectAll(primoLivello());
    if (order == Qt::DescendingOrder)
        std::reverse(found.begin(), found.end());
    return found;
}

bool Scene::hoverDaInviare(QGraphicsSceneMouseEvent* event)
{
    // The toolkit's hover pass looks at every element of the floors; it has
    // something to do only over an item taking hovers, or to tell the last
    // one the pointer left it.
    QGraphicsView* view = viewOf(event, views());
    const qreal m = view ? utility::pixelToSceneTolerance(view, 2) : 2;
    const QTransform vt = view ? view->viewportTransform() : QTransform();
    const QPointF p = event->scenePos();
    bool sotto = false;
    for (QGraphicsItem* item : itemsIn(QRectF(p.x() - m, p.y() - m, 2 * m, 2 * m),
                                       Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, vt)) {
        if (item->acceptHoverEvents()) {
            sotto = true;
            break;
        }
    }
    const bool invia = sotto || m_hoverPrecedente;
    m_hoverPrecedente = sotto;
    return invia;
}

QGraphicsItem* Scene::primoAlPick(QPointF p, const QGraphicsItem* escluso)
{
    QGraphicsView* view = views().value(0);
    const qreal m = view ? utility::pixelToSceneTolerance(view, kPickMarginPixels) : kPickMarginPixels;
    const QTransform vt = view ? view->transform() : QTransform();
    // Topmost first: the shapes below the first that holds p are not asked.
    // In a crowded drawing the margin takes in thousands.
    for (QGraphicsItem* item : itemsIn(QRectF(p.x() - m, p.y() - m, 2 * m, 2 * m),
                                       Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, vt)) {
        if (item == escluso || item == murToDraw || item == segToDraw)
            continue;
        if (item->contains(item->mapFromScene(p)))
            return item;
    }
    return nullptr;
}

void Scene::aggiornaAloniSelezione()
{
    if (!m_mainWin)
        return;
    // Only a few selected segments paint a halo; past them none does, and
    // the selection's crossing of that count turned them off.
    const QList<CTipiElementi*>& selected = m_mainWin->m_list_currentSelection;
    if (selected.size() > CTipoSegRec::kMaxConAlone)
        return;
    for (CTipiElementi* e : selected) {
        if (auto* seg = dynamic_cast<CTipoSegRec*>(e))
            seg->aggiornaAlone();
    }
}

void Scene::seguiSogliaAloni()
{
    const bool ampia = m_mainWin && m_mainWin->m_list_currentSelection.size() > CTipoSegRec::kMaxConAlone;
    if (ampia == m_selezioneAmpia)
        return;
    m_selezioneAmpia = ampia;
    // Every selected segment changes look at once, halo or tint, though
    // none of them changed: each is repainted.
    for (CTipiElementi* e : qAsConst(m_mainWin->m_list_currentSelection)) {
        if (auto* seg = dynamic_cast<CTipoSegRec*>(e)) {
            seg->aggiornaAlone();
            seg->update();
        }
    }
}

bool Scene::spostaSuElementoVicino(QGraphicsSceneMouseEvent* event)
{
    QGraphicsView* view = viewOf(event, views());
    if (!view || mouseGrabberItem())
        return false;
    const QPointF p = event->scenePos();
    // What the toolkit finds itself: the one-pixel square under the cursor.
    const QPointF at = view->viewport()->mapFromGlobal(event->screenPos());
    const QTransform vt = view->viewportTransform();
    const QList<QGraphicsItem*> exact = itemsIn(vt.inverted().mapRect(QRectF(at, QSizeF(1, 1))),
                                                Qt::IntersectsItemShape, Qt::DescendingOrder, vt);
    for (QGraphicsItem* item : exact) {
        if (accepts(item, event->button()))
            return false;
    }
    const qreal m = utility::pixelToSceneTolerance(view, kPickMarginPixels);
    const qreal band = utility::pixelToSceneTolerance(view, kBandaContornoPixels);
    const qreal pixel = utility::pixelToSceneTolerance(view, 1);
    const QList<QGraphicsItem*> near =
        itemsIn(QRectF(p.x() - m, p.y() - m, 2 * m, 2 * m), Qt::IntersectsItemBoundingRect,
                Qt::DescendingOrder, view->transform());
    for (QGraphicsItem* item : near) {
        if (!accepts(item, event->button()))
            continue;
        QPointF onLine;
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
        if (wall && !wall->pickPerAsse() && wall->strettoSulloSchermo(pixel)) {
            // Its band narrower on screen than a segment's: picked within
            // that as a segment is, round its axis.
            onLine = puntoSulSegmento(wall->getAxeScene(), p);
            if (QLineF(p, onLine).length() > pixel * wall->bandaPickPixels() / 2)
                continue;
        } else if (QLineF l; pickSullaLinea(item, l)) {
            if (!item->contains(item->mapFromScene(p)))
                continue;
            puntoSulContorno(item, p, onLine);
        } else if (puntoSulContorno(item, p, onLine)) {
            // An outline's band reaches as far outside its bounds as inside.
            if (QLineF(p, onLine).length() > band)
                continue;
        } else if (item->contains(item->mapFromScene(p))) {
            return false;
        } else {
            continue;
        }
        onLine = dentroDiMezzoPixel(item, onLine, pixel / 2);
        m_spostamentoScena = onLine - p;
        // The pixel that holds the point, not the nearest pixel corner: the
        // toolkit looks right of and below a pixel's corner, and a point on a
        // right or bottom side rounded up would miss it again.
        const QPointF v = view->viewportTransform().map(onLine);
        const QPoint pixel(qFloor(v.x()), qFloor(v.y()));
        m_spostamentoSchermo = view->viewport()->mapToGlobal(pixel) - event->screenPos();
        m_spostamentoAttivo = true;
        return true;
    }
    return false;
}

void Scene::applicaSpostamento(QGraphicsSceneMouseEvent* event) const
{
    event->setScenePos(event->scenePos() + m_spostamentoScena);
    event->setLastScenePos(event->lastScenePos() + m_spostamentoScena);
    event->setScreenPos(event->screenPos() + m_spostamentoSchermo);
    event->setLastScreenPos(event->lastScreenPos() + m_spostamentoSchermo);
}

void Scene::pressioneBase(QGraphicsSceneMouseEvent* event)
{
    if (!mouseGrabberItem())
        maniglieVicinoA(event->scenePos(), true);
    if (!m_spostamentoAttivo && spostaSuElementoVicino(event)) {
        const QPointF scenePos = event->scenePos();
        const QPointF lastScenePos = event->lastScenePos();
        const QPoint screenPos = event->screenPos();
        const QPoint lastScreenPos = event->lastScreenPos();
        applicaSpostamento(event);
        sottoMouseDalIndice(event);
        QGraphicsScene::mousePressEvent(event);
        event->setScenePos(scenePos);
        event->setLastScenePos(lastScenePos);
        event->setScreenPos(screenPos);
        event->setLastScreenPos(lastScreenPos);
        if (!mouseGrabberItem())
            m_spostamentoAttivo = false;
        return;
    }
    if (m_spostamentoAttivo)
        applicaSpostamento(event);
    sottoMouseDalIndice(event);
    QGraphicsScene::mousePressEvent(event);
}

void Scene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    m_hoverPrecedente = true;
    // The double click ends the outline being drawn, as Return does; the
    // items under the pointer never see it, nor does the release after it.
    if ((sceneMode == kDrawPolygon || sceneMode == kDrawSlab || sceneMode == kDrawDimension) && polyToDraw) {
        mouseDoubleCLicked = true;
        polyEnd(event->modifiers());
        m_faseInserimento = false;
        if (sceneMode == kDrawDimension && dimensionToDraw) {
            setMode(kPosDimension);
            setDeformaCursor();
        }
        event->accept();
        return;
    }
    if (!mouseGrabberItem())
        maniglieVicinoA(event->scenePos(), true);
    if (!m_spostamentoAttivo && spostaSuElementoVicino(event)) {
        applicaSpostamento(event);
        sottoMouseDalIndice(event);
        QGraphicsScene::mouseDoubleClickEvent(event);
        if (!mouseGrabberItem())
            m_spostamentoAttivo = false;
        return;
    }
    if (m_spostamentoAttivo)
        applicaSpostamento(event);
    sottoMouseDalIndice(event);
    QGraphicsScene::mouseDoubleClickEvent(event);
}
