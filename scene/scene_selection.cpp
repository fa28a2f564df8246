// Selection as the program works on it, containment of items in a container
// element, and the deletion of the selection as one undo step.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <QHash>
#include <QPainterPath>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <QUndoStack>

#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/elementkinds.h"
#include "elements/floorwalls.h"
#include "scene/deletecommand.h"
#include "scene/elencoselezione.h"
#include "scene/esclusicancellazione.h"

namespace {

bool isType(const QGraphicsItem* item, int code)
{
    return item && item->type() == QGraphicsItem::UserType + code;
}

// The walls among gone with an end within its reach of an end of a wall
// that stays: only those have joints to mend as they go. The ends that stay
// are filed once in a grid as wide as the longest reach, so each end looks
// at its own cell and the eight round it, not at every wall of its floor.
QSet<CTipoMurRec*> conGiunti(const QList<CTipoMurRec*>& gone, const QGraphicsItem* currentFloor)
{
    QSet<CTipoMurRec*> out;
    QHash<const QGraphicsItem*, QList<CTipoMurRec*>> byFloor;
    double reach = 0;
    for (CTipoMurRec* wall : gone) {
        const QGraphicsItem* floor = wall->parentItem() ? wall->parentItem() : currentFloor;
        byFloor[floor].append(wall);
        reach = std::max({reach, wall->getEpsAgg(0), wall->getEpsAgg(1)});
    }
    if (!(reach > 0))
        return out;
    auto cellOf = [reach](QPointF p) {
        return qMakePair(qint64(std::floor(p.x() / reach)), qint64(std::floor(p.y() / reach)));
    };
    for (auto it = byFloor.cbegin(); it != byFloor.cend(); ++it) {
        QHash<QPair<qint64, qint64>, QVector<QPointF>> ends;
        const QList<CTipoMurRec*> walls = FloorWalls::tutti(it.key());
        for (CTipoMurRec* n : walls) {
            if (n->isSelected())
                continue;
            for (const QPointF& e : {n->getP1Scene(), n->getP2Scene()})
                ends[cellOf(e)].append(e);
        }
        if (ends.isEmpty())
            continue;
        for (CTipoMurRec* wall : it.value()) {
            const QPointF own[2] = {wall->getP1Scene(), wall->getP2Scene()};
            bool near = false;
            for (int end = 0; end < 2 && !near; ++end) {
                const double r = wall->getEpsAgg(end);
                const auto c = cellOf(own[end]);
                for (qint64 dx = -1; dx <= 1 && !near; ++dx) {
                    for (qint64 dy = -1; dy <= 1 && !near; ++dy) {
                        const QVector<QPointF> there = ends.value(qMakePair(c.first + dx, c.second + dy));
                        near = std::any_of(there.cbegin(), there.cend(), [&](const QPointF& e) {
                            return QLineF(e, own[end]).length() < r;
                        });
                    }
                }
            }
            if (near)
                out.insert(wall);
        }
    }
    return out;
}

// A wall going: its joints with the walls that stay are mended when it has any.
void cancellaMuro(CTipoMurRec* wall, const QSet<CTipoMurRec*>& withJoints)
{
    if (withJoints.contains(wall)) {
        wall->CancellaMuro(-1);
    } else {
        wall->setDeleted(true);
        wall->setVisible(false);
    }
    wall->removeFrom3D();
}

} // namespace

QList<CTipiElementi*> Scene::listSelectedItem(bool ancheAperture, bool ancheHandle)
{
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        if (auto* parent = CTipiElementi::di(item->parentItem()))
            parent->numHandleSeletionati = 0;
    }
    QList<CTipiElementi*> out;
    // Met again through their grips; a set keeps the list a single pass.
    QSet<CTipiElementi*> listed;
    auto once = [&out, &listed](CTipiElementi* e) {
        if (!listed.contains(e)) {
            listed.insert(e);
            out.append(e);
        }
    };
    const ElencoSelezione::Richiesta richiesta{ancheAperture, m_mainWin};
    for (QGraphicsItem* item : selected) {
        auto* e = CTipiElementi::di(item);
        if (!e || e->deleted())
            continue;
        QGraphicsItem* parent = item->parentItem();
        const ElencoSelezione& elenco = ElencoSelezione::di(item);
        if (elenco.modo == ElencoSelezione::Sempre) {
            out.append(e);
        } else if (elenco.modo == ElencoSelezione::Maniglia) {
            if (!ancheHandle)
                continue;
            auto* owner = CTipiElementi::di(parent);
            out.append(e);
            if (!owner)
                continue;
            ++owner->numHandleSeletionati;
            if (owner->numHandleSeletionati != owner->totalHandles())
                continue;
            // Every grip selected: the element itself is meant.
            const QList<QGraphicsItem*> children = parent->childItems();
            for (QGraphicsItem* child : children) {
                if (isType(child, TYPE_HANDLE))
                    out.removeOne(CTipiElementi::di(child));
            }
            once(owner);
            owner->numHandleSeletionati = 0;
        } else if (ElementKinds::hasTrait(item, ElementKinds::Listed)
                   && !(elenco.fuori && elenco.fuori(item, richiesta))) {
            once(e);
        }
    }
    return out;
}

QList<QGraphicsItem*> Scene::listSelectedItemPrincipali()
{
    QList<QGraphicsItem*> out;
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        if (isElementoPrincipale(item))
            out.append(item);
    }
    return out;
}

bool Scene::isElementoPrincipale(QGraphicsItem* item) const
{
    return ElementKinds::hasTrait(item, ElementKinds::Principal);
}

bool Scene::myCollideItem(QGraphicsItem* contenitore, QGraphicsItem* item) const
{
    if (!contenitore || !item || contenitore == item)
        return false;
    const QPainterPath container = contenitore->sceneTransform().map(contenitore->shape());
    const QPainterPath own = item->sceneTransform().map(item->shape());
    if (own.isEmpty())
        return container.contains(item->scenePos());
    return container.contains(own);
}

QList<QGraphicsItem*> Scene::myCollideItems(QGraphicsItem* contenitore)
{
    QList<QGraphicsItem*> out;
    if (!contenitore)
        return out;
    // What lies inside the container lies inside its bounds.
    const QList<QGraphicsItem*> found =
        items(contenitore->sceneBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    for (QGraphicsItem* item : found) {
        if (myCollideItem(contenitore, item))
            out.append(item);
    }
    return out;
}

void Scene::saveCurrentSelection()
{
    m_currentList = listSelectedItem(true, false);
}

void Scene::annullaElementiInSospeso()
{
    // Each takes its add step back first when it has one, so that no
    // command is left holding it.
    scartaQuotaInCorso();
    // A circle through three points is traced on its guide outline.
    if (polyToDraw && circleToDraw)
        scartaElementoInCorso(circleToDraw);
    if (arcPathToDraw)
        scartaElementoInCorso(arcPathToDraw);
    if (polyToDraw)
        scartaElementoInCorso(polyToDraw);
}

void Scene::deleteSelectedElements()
{
    Documento* win = m_mainWin;
    // Kept in one pass: a band leaves the grips of every element selected,
    // and taking them out one at a time grew with the square of the band.
    const QList<QGraphicsItem*> selected = selectedItems();
    QList<QGraphicsItem*> list;
    list.reserve(selected.size());
    for (QGraphicsItem* item : selected) {
        if (!EsclusiCancellazione::fuori(item))
            list.append(item);
    }
    if (!list.isEmpty() && win) {
        QList<CTipoMurRec*> walls;
        for (QGraphicsItem* item : qAsConst(list)) {
            if (isType(item, TYPE_WALL))
                walls.append(static_cast<CTipoMurRec*>(item));
        }
        QUndoStack* stack = win->sospendiUndoRedo() ? nullptr : win->undoStack;
        if (stack) {
            stack->beginMacro(tr("Cancella"));
            win->pushUndoCommand(new DeleteCommand(list));
            const QSet<CTipoMurRec*> withJoints = conGiunti(walls, win->currentLayer());
            for (CTipoMurRec* wall : qAsConst(walls))
                cancellaMuro(wall, withJoints);
            stack->endMacro();
        } else {
            // Without a history the delete command is done and gone at once,
            // taking its walls off their floor: they leave their joints first.
            const QSet<CTipoMurRec*> withJoints = conGiunti(walls, win->currentLayer());
            for (CTipoMurRec* wall : qAsConst(walls))
                cancellaMuro(wall, withJoints);
            win->pushUndoCommand(new DeleteCommand(list));
        }
    }
    if (win) {
        win->finestra()->aggiornaMenuPiani();
        win->finestra()->renderSeCambiato();
    }
}

// --- what the window is told of the selection ---

void Scene::setAngleMouseAxes(qreal angle)
{
    for (QGraphicsLineItem* axis : {m_axisX, m_axisY}) {
        if (axis)
            axis->setRotation(angle);
    }
}

void Scene::selezioneCambiata(bool isSingleClick)
{
    if (!m_mainWin)
        return;
    m_mainWin->m_list_currentSelection = listSelectedItem(true, false);
    m_mainWin->finestra()->verificaSelezione(isSingleClick, false);
}
