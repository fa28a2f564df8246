// Stacking order of the selected elements: to the bottom, to the top, one
// step down or up among the overlapping elements of the same container.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <algorithm>

#include <QGraphicsPixmapItem>

#include "document/documento.h"
#include "elements/elementkinds.h"
#include "scene/graphicsview.h"
#include "scene/zordercommand.h"

namespace {

bool isStackable(const QGraphicsItem* item)
{
    return item->type() == QGraphicsPixmapItem::Type || ElementKinds::hasTrait(item, ElementKinds::Stackable);
}

// The value an item stands at, without the raise a selected item gets.
qreal ownZ(const QGraphicsItem* item)
{
    const qreal z = item->zValue();
    return z > kZValueInAltoCfr ? z - kzValueInAlto : z;
}

// Collects the stackable selected items with their values before the change.
QList<ZOrderCommand::Change> stackableSelection(const QList<QGraphicsItem*>& selected)
{
    QList<ZOrderCommand::Change> out;
    for (QGraphicsItem* item : selected) {
        if (!isStackable(item))
            continue;
        ZOrderCommand::Change change;
        change.item = item;
        change.before = item->zValue();
        out.append(change);
    }
    return out;
}

// One undo step of the items whose value changed; nothing, and false, when
// none did.
bool pushZOrder(Documento* win, QList<ZOrderCommand::Change> changes, const QString& text)
{
    changes.erase(std::remove_if(changes.begin(), changes.end(),
                                 [](const ZOrderCommand::Change& c) {
                                     QGraphicsItem* item = c.item.get();
                                     return !item || item->zValue() == c.before;
                                 }),
                  changes.end());
    for (ZOrderCommand::Change& change : changes)
        change.after = change.item->zValue();
    if (changes.isEmpty())
        return false;
    if (win)
        win->pushUndoCommand(new ZOrderCommand(changes, text));
    return true;
}

// Each item goes just below (or above) the next overlapping item of its own
// container that is not above (below) it.
bool oneStep(Scene& scene, bool up)
{
    const QList<QGraphicsItem*> selected = scene.selectedItems();
    if (selected.isEmpty())
        return false;
    QList<ZOrderCommand::Change> changes = stackableSelection(selected);
    Documento* win = scene.mainWin();
    const QTransform viewTransform =
        win && win->finestra()->view() ? win->finestra()->view()->viewportTransform() : QTransform();
    for (const ZOrderCommand::Change& change : qAsConst(changes)) {
        QGraphicsItem* r = change.item.get();
        const qreal z = ownZ(r);
        r->setZValue(z);
        QList<QGraphicsItem*> near;
        const QList<QGraphicsItem*> hit =
            scene.items(r->sceneBoundingRect(), Qt::IntersectsItemShape, Qt::DescendingOrder, viewTransform);
        for (QGraphicsItem* p : hit) {
            if (p != r && p->parentItem() == r->parentItem())
                near.append(p);
        }
        // Selected neighbours still carry their raise: order by their own value.
        std::stable_sort(near.begin(), near.end(),
                         [](const QGraphicsItem* a, const QGraphicsItem* b) { return ownZ(a) > ownZ(b); });
        if (up)
            std::reverse(near.begin(), near.end());
        bool stepped = false;
        for (QGraphicsItem* p : qAsConst(near)) {
            const qreal pz = ownZ(p);
            if (up ? pz < z : pz > z)
                continue;
            const qreal moved = up ? pz + 0.01 : pz - 0.01;
            r->setZValue(moved);
            if (up)
                scene.mzValueMassimo = qMax(scene.mzValueMassimo, moved);
            else
                scene.mzValueMinimo = qMin(scene.mzValueMinimo, moved);
            stepped = true;
            break;
        }
        // Nothing to step over: a selected item keeps its raise, and no
        // empty step is recorded.
        if (!stepped)
            r->setZValue(change.before);
    }
    return pushZOrder(win, changes, up ? QObject::tr("Sopra") : QObject::tr("Sotto"));
}

} // namespace

void Scene::PortaIndietro()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QList<ZOrderCommand::Change> changes = stackableSelection(selected);
    mzValueMinimo -= 0.1;
    for (const ZOrderCommand::Change& change : qAsConst(changes))
        change.item->setZValue(mzValueMinimo);
    pushZOrder(m_mainWin, changes, QObject::tr("In fondo"));
}

void Scene::PortaAvanti()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QList<ZOrderCommand::Change> changes = stackableSelection(selected);
    mzValueMassimo += 0.1;
    for (const ZOrderCommand::Change& change : qAsConst(changes))
        change.item->setZValue(mzValueMassimo);
    pushZOrder(m_mainWin, changes, QObject::tr("In cima"));
}

bool Scene::PortaSotto()
{
    return oneStep(*this, false);
}

bool Scene::PortaSopra()
{
    return oneStep(*this, true);
}
