#include "scene/scene.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneHelpEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QSet>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>

#include <algorithm>
#include <utility>

// The toolkit's own records: its top level, kept as items come and go, the
// items under the mouse, which it keeps for one event and looks for only
// while it has none, and the numbering of an item's children.
#include <QtWidgets/private/qgraphicsitem_p.h>
#include <QtWidgets/private/qgraphicsscene_p.h>
#include <QtWidgets/private/qgraphicssceneindex_p.h>

#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"

namespace {

// The pointer's tip: the toolkit's, or the element's own for the kinds that
// keep none with the toolkit.
QString suggerimentoDi(QGraphicsItem* item)
{
    QString tip = item->toolTip();
    if (tip.isEmpty()) {
        if (const CTipiElementi* element = CTipiElementi::di(item))
            tip = element->suggerimento();
    }
    return tip;
}

// Stands for an empty answer, which the toolkit would take as "not looked
// for yet". It is in no scene and takes no button, hover or focus, so the
// press does with it what it does with nothing under the mouse.
QGraphicsItem* nulla()
{
    static QGraphicsRectItem* item = [] {
        auto* r = new QGraphicsRectItem;
        r->setAcceptedMouseButtons(Qt::NoButton);
        r->setAcceptHoverEvents(false);
        r->setVisible(false);
        return r;
    }();
    return item;
}

// Those of held still children of parent and still deleted: nothing else may
// have taken them back, and one shown again is no garbage.
QVector<QGraphicsItem*> ancoraScarti(const QVector<GuardedItem>& held, const QGraphicsItem* parent,
                                     const QGraphicsScene* scene)
{
    QVector<QGraphicsItem*> out;
    out.reserve(held.size());
    QSet<QGraphicsItem*> seen;
    for (const GuardedItem& guarded : held) {
        QGraphicsItem* item = guarded;
        const auto* e = dynamic_cast<const CTipiElementi*>(item);
        if (item && e && e->deleted() && !item->isVisible() && item->parentItem() == parent
            && item->scene() == scene && !seen.contains(item)) {
            seen.insert(item);
            out.append(item);
        }
    }
    return out;
}

} // namespace

void Scene::scarta(QGraphicsItem* item)
{
    if (!item)
        return;
    auto* floor = dynamic_cast<CTipoLucRec*>(item->parentItem());
    if (!floor || item->scene() != this || !m_mainWin) {
        staccaDalGenitore(item->parentItem(), {item});
        return;
    }
    QVector<GuardedItem>& held = m_scarti[floor];
    held.append(item);
    // A sixteenth of the floor at a time: the floor's children are numbered
    // once for as many leaving.
    if (held.size() >= std::max(64, floor->numeroFigli() / 16)) {
        const QVector<GuardedItem> batch = m_scarti.take(floor);
        staccaDalGenitore(floor, ancoraScarti(batch, floor, this));
    }
}

void Scene::staccaScarti()
{
    const auto held = std::exchange(m_scarti, {});
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        staccaDalGenitore(it.key(), ancoraScarti(it.value(), it.key(), this));
}

void Scene::liberaAnnullato(QGraphicsItem* item)
{
    if (!item)
        return;
    m_annullatiDaLiberare.append(item);
    if (m_annullatiDaLiberare.size() > 1)
        return;
    // They leave as soon as the history has dropped them all, as each
    // would have left at once; a history dropped with its window, at the
    // turn's end.
    if (m_mainWin && m_mainWin->undoStack)
        connect(m_mainWin->undoStack, &QUndoStack::canRedoChanged, this, &Scene::liberaAnnullati,
                Qt::UniqueConnection);
    QTimer::singleShot(0, this, &Scene::liberaAnnullati);
}

void Scene::liberaAnnullati()
{
    if (m_annullatiDaLiberare.isEmpty())
        return;
    const QVector<GuardedItem> held = std::exchange(m_annullatiDaLiberare, {});
    // One taken back meanwhile stays.
    QVector<QGraphicsItem*> items;
    items.reserve(held.size());
    for (const GuardedItem& guarded : held) {
        QGraphicsItem* item = guarded;
        const auto* e = dynamic_cast<const CTipiElementi*>(item);
        if (item && e && e->deleted() && !item->isVisible() && item->scene() == this)
            items.append(item);
    }
    liberaInBlocco(items);
}

void Scene::liberaInBlocco(const QVector<QGraphicsItem*>& items)
{
    // By parent, in the order they came.
    QHash<QGraphicsItem*, QVector<QGraphicsItem*>> byParent;
    QVector<QGraphicsItem*> parents;
    QSet<QGraphicsItem*> seen;
    for (QGraphicsItem* item : items) {
        if (!item || seen.contains(item))
            continue;
        seen.insert(item);
        QGraphicsItem* parent = item->parentItem();
        auto it = byParent.find(parent);
        if (it == byParent.end()) {
            parents.append(parent);
            it = byParent.insert(parent, {});
        }
        it->append(item);
    }
    for (QGraphicsItem* parent : qAsConst(parents))
        staccaDalGenitore(parent, byParent.value(parent), true);
}

void Scene::togliDallIndice(const QVector<QGraphicsItem*>& items)
{
    auto* d = static_cast<QGraphicsScenePrivate*>(d_ptr.data());
    if (itemIndexMethod() != QGraphicsScene::NoIndex || !d->index)
        return;
    // The items and all they hold, each of which the toolkit takes out of
    // its index on its own, moving the rest of the list down a place.
    QSet<QGraphicsItem*> gone;
    QVector<QGraphicsItem*> pending(items);
    while (!pending.isEmpty()) {
        QGraphicsItem* item = pending.takeLast();
        if (gone.contains(item))
            continue;
        gone.insert(item);
        for (QGraphicsItem* child : QGraphicsItemPrivate::get(item)->children)
            pending.append(child);
    }
    // A few are quicker taken out one by one than the index made again.
    if (gone.size() < 64)
        return;
    struct Indice : QGraphicsSceneIndex
    {
        using QGraphicsSceneIndex::addItem;
        using QGraphicsSceneIndex::clear;
    };
    QGraphicsSceneIndex* index = d->index;
    const QList<QGraphicsItem*> all = index->items();
    // Kept in its order: the first removal sorts it as it would have.
    (index->*(&Indice::clear))();
    for (QGraphicsItem* item : all) {
        if (!gone.contains(item))
            (index->*(&Indice::addItem))(item);
    }
}

void Scene::staccaDalGenitore(QGraphicsItem* parent, const QVector<QGraphicsItem*>& items, bool liberi)
{
    if (items.isEmpty())
        return;
    if (Documento* win = m_mainWin; win && !liberi) {
        for (QGraphicsItem* item : items)
            win->m_garbageCollector.insert(item);
    }
    togliDallIndice(items);
    const auto leave = [liberi](QGraphicsItem* item) {
        // Out of the scene as well as out of its floor: left in, the garbage
        // of a long session would pile up among the scene's top-level
        // items, which the toolkit sorts again with each one.
        if (QGraphicsScene* owner = item->scene())
            owner->removeItem(item);
        item->setParentItem(nullptr);
        // Freed on return to the event loop, so that a caller still
        // holding it this turn stays safe.
        if (auto* e = dynamic_cast<CTipiElementi*>(item); e && liberi)
            e->deleteLater();
    };
    if (!parent || items.size() == 1) {
        for (QGraphicsItem* item : items)
            leave(item);
        return;
    }
    // The toolkit numbers the children in their order and, once one left
    // from the middle, numbers them all again when the next one comes. The
    // ones leaving go to the end of the list, the others keep their order
    // and are numbered once; each then leaves from the end, leaving no gap.
    // The order is the one they came in, not the one of their heights: a
    // child whose height changes later finds its place among the others of
    // its new height by it.
    const QSet<QGraphicsItem*> gone(items.cbegin(), items.cend());
    QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(parent);
    if (!d->sequentialOrdering) {
        std::sort(d->children.begin(), d->children.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
            return QGraphicsItemPrivate::get(a)->siblingIndex < QGraphicsItemPrivate::get(b)->siblingIndex;
        });
    }
    std::stable_partition(d->children.begin(), d->children.end(),
                          [&gone](QGraphicsItem* child) { return !gone.contains(child); });
    for (int i = 0; i < d->children.size(); ++i)
        QGraphicsItemPrivate::get(d->children.at(i))->siblingIndex = i;
    d->holesInSiblingIndex = 0;
    d->sequentialOrdering = 1;
    d->needSortChildren = 1;
    while (!d->children.isEmpty() && gone.contains(d->children.constLast()))
        leave(d->children.constLast());
    // Should a child's leaving have sorted the list again, the rest leave
    // as the toolkit has them leave.
    for (QGraphicsItem* item : items) {
        if (item->parentItem() == parent)
            leave(item);
    }
}

void Scene::togliComeNascosto(QGraphicsItem* item)
{
    QGraphicsScene* owner = item ? item->scene() : nullptr;
    if (!owner)
        return;
    // Only the flags the toolkit reads as it takes the item out; a hide
    // pending for it would still be repainted whole.
    QGraphicsItemPrivate* p = QGraphicsItemPrivate::get(item);
    const quint32 visible = p->visible;
    p->visible = 0;
    p->ignoreVisible = 0;
    owner->removeItem(item);
    p->visible = visible;
}

QList<QGraphicsItem*> Scene::selectedItems() const
{
    const auto* d = static_cast<const QGraphicsScenePrivate*>(d_ptr.data());
    QList<QGraphicsItem*> out;
    out.reserve(d->selectedItems.size());
    for (QGraphicsItem* item : d->selectedItems) {
        if (item->isSelected())
            out.append(item);
    }
    // Items let go of stay in the table until the toolkit's call: made again
    // once they are most of it.
    if (out.size() * 2 < d->selectedItems.size())
        QGraphicsScene::selectedItems();
    return out;
}

QGraphicsItem* Scene::soloSelezionato() const
{
    const auto* d = static_cast<const QGraphicsScenePrivate*>(d_ptr.data());
    QGraphicsItem* one = nullptr;
    for (QGraphicsItem* item : d->selectedItems) {
        if (!item->isSelected())
            continue;
        if (one)
            return nullptr;
        one = item;
    }
    return one;
}

bool Scene::selezioneInCorso() const
{
    return static_cast<const QGraphicsScenePrivate*>(d_ptr.data())->selectionChanging > 0;
}

bool Scene::inAttesaDiRidisegno(const QList<QGraphicsItem*>& items)
{
    auto* d = static_cast<QGraphicsScenePrivate*>(d_ptr.data());
    if (d->updateAll)
        return true;
    return std::any_of(items.begin(), items.end(), [](const QGraphicsItem* item) {
        const QGraphicsItemPrivate* p = QGraphicsItemPrivate::get(item);
        return p->dirty || p->dirtyChildren || p->paintedViewBoundingRectsNeedRepaint || p->geometryChanged
               || p->fullUpdatePending;
    });
}

Scene::NascostiPerUnaPittura::NascostiPerUnaPittura(const QList<QGraphicsItem*>& items)
{
    // The toolkit's paint passes over an item whose own flag says hidden;
    // only the flag is turned, and back, so that nothing hears of it.
    for (QGraphicsItem* item : items) {
        QGraphicsItemPrivate* p = QGraphicsItemPrivate::get(item);
        if (p->visible) {
            p->visible = 0;
            m_items.append(item);
        }
    }
}

Scene::NascostiPerUnaPittura::~NascostiPerUnaPittura()
{
    for (QGraphicsItem* item : qAsConst(m_items))
        QGraphicsItemPrivate::get(item)->visible = 1;
}

QList<QGraphicsItem*> Scene::primoLivello()
{
    auto* d = static_cast<QGraphicsScenePrivate*>(d_ptr.data());
    // Sorted as the toolkit sorts them before it walks the scene itself.
    d->ensureSortedTopLevelItems();
    return d->topLevelItems;
}

void Scene::sottoMouseDalIndice(QGraphicsSceneMouseEvent* event)
{
    if (itemIndexMethod() != QGraphicsScene::NoIndex || mouseGrabberItem())
        return;
    auto* d = static_cast<QGraphicsScenePrivate*>(d_ptr.data());
    // A list already made is the toolkit's to use; a scene-modal panel
    // takes a press on nothing, which only the toolkit's own search tells.
    if (!d->cachedItemsUnderMouse.isEmpty() || !d->modalPanels.isEmpty())
        return;
    // As the toolkit asks: the pixel under the mouse, in the view's terms.
    QWidget* widget = event->widget();
    auto* view = widget ? qobject_cast<QGraphicsView*>(widget->parentWidget()) : nullptr;
    QList<QGraphicsItem*> found;
    if (!view) {
        found = itemsAt(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    } else {
        const QRectF pixel(QPointF(widget->mapFromGlobal(event->screenPos())), QSizeF(1, 1));
        if (!view->isTransformed()) {
            found = itemsIn(pixel, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
        } else {
            const QTransform vt = view->viewportTransform();
            // A turned view asks with a polygon: left to the toolkit.
            if (vt.type() > QTransform::TxScale)
                return;
            found = itemsIn(vt.inverted().mapRect(pixel), Qt::IntersectsItemShape, Qt::DescendingOrder, vt);
        }
    }
    if (found.isEmpty())
        found.append(nulla());
    d->cachedItemsUnderMouse = found;
}

void Scene::rilascioDalIndice(QGraphicsSceneMouseEvent* event)
{
    auto* d = static_cast<QGraphicsScenePrivate*>(d_ptr.data());
    // After the release of the last button the toolkit lets go of the item
    // the press gave the mouse to, then hovers what is under the pointer.
    // That hover is held back and given again at once, as a move without
    // buttons, once the index has said what is there.
    const bool hover = itemIndexMethod() == QGraphicsScene::NoIndex && !event->buttons()
                       && d->mouseGrabberItems.size() == 1 && d->lastMouseGrabberItemHasImplicitMouseGrab
                       && !d->allItemsIgnoreHoverEvents;
    if (!hover) {
        QGraphicsScene::mouseReleaseEvent(event);
        return;
    }
    d->allItemsIgnoreHoverEvents = 1;
    QGraphicsScene::mouseReleaseEvent(event);
    // It was off, and the toolkit never turns it back on.
    d->allItemsIgnoreHoverEvents = 0;
    if (mouseGrabberItem())
        return;
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setWidget(event->widget());
    move.setPos(event->pos());
    move.setScenePos(event->scenePos());
    move.setScreenPos(event->screenPos());
    move.setLastPos(event->lastPos());
    move.setLastScenePos(event->lastScenePos());
    move.setLastScreenPos(event->lastScreenPos());
    move.setModifiers(event->modifiers());
    move.setButtons(Qt::NoButton);
    sottoMouseDalIndice(&move);
    QGraphicsScene::mouseMoveEvent(&move);
}

void Scene::helpEvent(QGraphicsSceneHelpEvent* event)
{
    // As the toolkit's, which reads only the tips kept with it: the items
    // under the pointer's pixel, the first with a tip.
    QWidget* widget = event->widget();
    const auto* view = widget ? qobject_cast<QGraphicsView*>(widget->parentWidget()) : nullptr;
    QList<QGraphicsItem*> under;
    if (view) {
        const QRectF pixel(QPointF(widget->mapFromGlobal(event->screenPos())), QSizeF(1, 1));
        const QTransform t = view->viewportTransform();
        under = items(t.inverted().map(pixel), Qt::IntersectsItemShape, Qt::DescendingOrder, t);
    } else {
        under = items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    }
    QString tip;
    for (QGraphicsItem* item : qAsConst(under)) {
        tip = suggerimentoDi(item);
        if (!tip.isEmpty())
            break;
    }
    QToolTip::showText(tip.isEmpty() ? QPoint() : event->screenPos(), tip, widget);
    event->setAccepted(!tip.isEmpty());
}
