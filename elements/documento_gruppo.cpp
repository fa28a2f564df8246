/*
 * Moves the selected items of a scene together, following one base item whose own position is not
 * set here. posizioniIniziali must run first: it fills listaSelezionata with the items to move and
 * m_guardieGruppo with a guard object for each. muoviAssieme then applies one scene step to the
 * others, and restoreMove makes the unlocked members movable again and empties both containers.
 * Since a step may delete items, membriGruppoVivi filters the list through the guards before
 * either of them touches a pointer. The duration of the last step sets the delay restoreMoveLater
 * uses.
 */
#include "document/documento.h"

#include <QTimer>
#include <QDateTime>
#include <QDebug>
#include <QGraphicsItem>

#include "core/tracce.h"
#include "elements/camerahandle.h"
#include "elements/elementkinds.h"
#include "document/scenadocumento.h"

namespace {

// Looks at the direct parent only, so a selected grandparent does not count; a top-level item
// gives false.
bool parentSelected(const QGraphicsItem* item)
{
    const QGraphicsItem* parent = item->parentItem();
    return parent && parent->isSelected();
}

// An item that is not a CTipiElementi is never locked.
bool locked(QGraphicsItem* item)
{
    const CTipiElementi* element = dynamic_cast<CTipiElementi*>(item);
    return element && element->bloccato();
}

bool isGrip(const QGraphicsItem* item)
{
    return qgraphicsitem_cast<const RectHandle*>(item) || qgraphicsitem_cast<const cameraHandle*>(item);
}

// The QObject whose destruction tells that the item is gone. An item that is neither an element
// nor a QGraphicsObject gives null.
QObject* guardOf(QGraphicsItem* item)
{
    if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(item))
        return element;
    return item->toGraphicsObject();
}

} // namespace

QList<QGraphicsItem*> Documento::membriGruppoVivi()
{
    QList<QGraphicsItem*> alive;
    for (QGraphicsItem* q : qAsConst(listaSelezionata)) {
        // Only the guard is looked at: a dead item's pointer is never used.
        const auto guard = m_guardieGruppo.constFind(q);
        if (guard != m_guardieGruppo.constEnd() && !guard.value().isNull())
            alive.append(q);
        else
            m_guardieGruppo.remove(q);
    }
    // The pruned list is stored as well, while callers iterate over the returned copy and so may
    // change the member.
    listaSelezionata = alive;
    return alive;
}

void Documento::posizioniIniziali(QGraphicsItem* itemBase)
{
    m_guardieGruppo.clear();
    listaSelezionata.clear();
    if (!scenaInstallata())
        return;
    // Items that cannot be watched stay out of the group.
    const QList<QGraphicsItem*> selected = scena()->selectedItems();
    for (QGraphicsItem* q : selected) {
        if (QObject* guard = guardOf(q)) {
            listaSelezionata.append(q);
            m_guardieGruppo.insert(q, guard);
        }
    }
    // A lone item stays listed with its flags untouched; muoviAssieme skips its loop below two
    // members.
    if (listaSelezionata.size() < 2)
        return;
    const QList<QGraphicsItem*> items = listaSelezionata;
    for (QGraphicsItem* q : items) {
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(q))
            element->setOldPos(q->scenePos());
        if (q == itemBase) {
            q->setFlag(QGraphicsItem::ItemIsMovable, !locked(q));
            q->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
            continue;
        }
        q->setFlag(QGraphicsItem::ItemIsMovable, false);
        // A top-level item counts as one whose parent is not selected.
        QGraphicsItem* parent = q->parentItem();
        // A child of a selected parent already travels with it, so keeping it in the group would
        // apply the step twice.
        bool drop = parentSelected(q) || ElementKinds::is(parent, TYPE_OPENING)
                    || ElementKinds::is(parent, TYPE_INFISSO) || locked(q);
        if (qgraphicsitem_cast<RectHandle*>(q) && parent && locked(parent))
            drop = true;
        if (drop) {
            listaSelezionata.removeOne(q);
            m_guardieGruppo.remove(q);
            q->setSelected(false);
        }
    }
}

void Documento::muoviAssieme(QGraphicsItem* itemBase, QPointF trasl)
{
    // Ignores nested calls, which the item updates below could otherwise set off.
    if (m_gruppoInMovimento)
        return;
    m_gruppoInMovimento = true;
    const qint64 start = QDateTime::currentMSecsSinceEpoch();

    if (listaSelezionata.size() >= 2) {
        const QList<QGraphicsItem*> items = membriGruppoVivi();
        for (QGraphicsItem* q : items) {
            // A step of one item may delete another (its grips, say).
            if (q == itemBase || m_guardieGruppo.value(q).isNull())
                continue;
            const bool grip = isGrip(q);
            const bool followsParent = parentSelected(q);
            if (!followsParent) {
                const QGraphicsItem::GraphicsItemFlags flags = q->flags();
                // With notifications off, setPos does not reach itemChange as a position change.
                q->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
                q->setFlag(QGraphicsItem::ItemIsMovable, true);
                if (grip && q->parentItem()) {
                    // The step is in scene units, so a grip's target is computed in the scene and
                    // mapped back to its parent's coordinates.
                    const QPointF p = q->parentItem()->mapFromScene(q->scenePos() + trasl);
                    q->setPos(p);
                    if (CTipiElementi* owner = dynamic_cast<CTipiElementi*>(q->parentItem())) {
                        const RectHandle* handle = dynamic_cast<RectHandle*>(q);
                        owner->updateCustomItem(handle ? handle->index() : 0, p);
                        owner->update3D();
                    }
                } else {
                    // trasl is added to the current position: from (10, 10), two calls with (5, 0)
                    // give (15, 10), then (20, 10).
                    q->setPos(q->pos() + trasl);
                }
                // The owner's update may have deleted the grip, and value() gives a null guard for
                // a missing key too.
                if (m_guardieGruppo.value(q).isNull())
                    continue;
                q->setFlags(flags);
                q->setFlag(QGraphicsItem::ItemIsMovable, false);
            }
            if (!grip || !followsParent) {
                if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(q))
                    element->updatePositionChanged();
            }
            if (grip && !m_guardieGruppo.value(q).isNull()) {
                if (RectHandle* handle = dynamic_cast<RectHandle*>(q))
                    handle->setCanMove(false);
            }
        }
    }

    if (itemBase) {
        itemBase->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(itemBase))
            element->updatePositionChanged();
        itemBase->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    }

    m_tempoDisegnoLocco = QDateTime::currentMSecsSinceEpoch() - start;
    m_gruppoInMovimento = false;
}

void Documento::restoreMoveLater()
{
    // The document's object is the timer's context: gone, the call goes too.
    QTimer::singleShot(int(20 * m_tempoDisegnoLocco), oggetto(), [this] { restoreMove(); });
}

void Documento::restoreMove()
{
    qCDebug(lcTraccia) << "restoreMove";
    const QList<QGraphicsItem*> items = membriGruppoVivi();
    for (QGraphicsItem* q : items) {
        if (!locked(q))
            q->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    listaSelezionata.clear();
    m_guardieGruppo.clear();
}
