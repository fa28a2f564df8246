/*
 * Takes items out of a drawing so that they can come back: they are hidden, disabled and marked
 * deleted, not freed. The constructor settles what goes, and turns listed grips into a hidden copy
 * of their element; redo and undo then swap element and copy by showing one and hiding the other.
 * m_done records which of the two ran last, and the destructor goes by it: after a redo the
 * deleted elements are discarded, after an undo the unused copies are.
 */
#include "scene/deletecommand.h"

#include <QGraphicsScene>
#include <QSet>

#include <algorithm>

#include "core/utility.h"
#include "document/bloccoselezione.h"
#include "document/documento.h"
#include "document/scenadocumento.h"
#include "elements/ctipielementi.h"
#include "elements/figlielemento.h"
#include "elements/recthandle.h"
#include "scene/undokindsteps.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"

namespace {

CTipiElementi* elementOf(QGraphicsItem* item)
{
    return dynamic_cast<CTipiElementi*>(item);
}

void setShown(QGraphicsItem* item, bool shown)
{
    if (!item)
        return;
    if (CTipiElementi* e = elementOf(item))
        e->setDeleted(!shown);
    item->setVisible(shown);
}

// The window's selection without the elements of gone, in one pass; the
// kind of selection as each element's own leaving would have left it.
void dropFromSelection(Documento* win, const QSet<CTipiElementi*>& gone)
{
    // Each delete of a join's macro takes one segment the join had already
    // let go: going through the whole list for each grew with the
    // selection times the segments.
    if (gone.isEmpty())
        return;
    QList<CTipiElementi*>& list = win->m_list_currentSelection;
    const auto kept = std::remove_if(list.begin(), list.end(),
                                     [&gone](CTipiElementi* e) { return gone.contains(e); });
    // Nothing of gone was listed, so the kind of selection stays as it was.
    if (kept == list.end())
        return;
    list.erase(kept, list.end());
    // What stays is called mixed even if it is all of one kind: 5 selected less 2 gone gives
    // kMista.
    win->m_statoSelezione = list.isEmpty() ? kNessuna : kMista;
}

} // namespace

DeleteCommand::DeleteCommand(QList<QGraphicsItem*> itemList, QUndoCommand* parent)
    : QUndoCommand(parent)
{
    // The first item alone gives the scene, through which the window and the repaint are found
    // later.
    myGraphicsScene = itemList.isEmpty() || !itemList.first() ? nullptr : itemList.first()->scene();
    for (QGraphicsItem* item : itemList) {
        if (!item || qgraphicsitem_cast<MyMarkerGraphicItem*>(item))
            continue;
        // Labels, grips and members of a selected element go with it.
        const bool parentSelected = item->parentItem() && item->parentItem()->isSelected();
        if (parentSelected || qgraphicsitem_cast<LabelGraphics*>(item))
            continue;
        list.append(item);
    }
    // Needs the finished list, since it takes grips back out of it.
    prepareVertexDeletions();
    setText(QObject::tr("Cancella elementi"));
}

// Unlike the list form, this one makes no vertex deletion: a grip given here is hidden as an item
// like any other. A null item leaves the command empty.
DeleteCommand::DeleteCommand(QGraphicsItem* item, QUndoCommand* parent)
    : QUndoCommand(parent)
{
    if (item) {
        list.append(item);
        myGraphicsScene = item->scene();
    }
    setText(QObject::tr("Cancella elementi"));
}

void DeleteCommand::prepareVertexDeletions()
{
    // The listed grips of each element, in the order first met.
    QList<QGraphicsItem*> owners;
    // Runs in step with owners: grips 1 and 3 of A and grip 0 of B give owners A, B and indexes
    // {1, 3}, {0}. All the vertices of an element thus go in one call and make one copy.
    QList<QVector<int>> indexes;
    for (const GuardedItem& guarded : qAsConst(list)) {
        QGraphicsItem* item = guarded;
        if (!qgraphicsitem_cast<RectHandle*>(item) || !elementOf(item->parentItem()))
            continue;
        const int at = owners.indexOf(item->parentItem());
        if (at < 0) {
            owners.append(item->parentItem());
            indexes.append({static_cast<RectHandle*>(item)->index()});
        } else {
            indexes[at].append(static_cast<RectHandle*>(item)->index());
        }
    }
    for (int i = 0; i < owners.size(); ++i) {
        QGraphicsItem* owner = owners.at(i);
        CTipiElementi* element = elementOf(owner);
        CTipiElementi* copy = element->copiaSenzaVertici(indexes.at(i));
        auto* copyItem = dynamic_cast<QGraphicsItem*>(copy);
        // Without a copy there is no swap: the grips stay in list and are hidden like the other
        // items.
        if (!copyItem)
            continue;
        copy->setMyDocument(element->myDocument());
        // The copy begins in the state undo leaves it in, hidden and deleted, until redo shows it.
        copyItem->setVisible(false);
        copy->setDeleted(true);
        copyItem->setZValue(owner->zValue());
        copy->setSelectableMovable();
        copy->addHandles();
        copy->addLabels();
        m_vertexDeletions.append(VertexDeletion{owner, copyItem});
        // Those grips are now the copy's business.
        for (int k = list.size() - 1; k >= 0; --k) {
            // Going down from the end, removeAt shifts only entries already passed, so none is
            // skipped.
            QGraphicsItem* item = list.at(k);
            if (qgraphicsitem_cast<RectHandle*>(item) && item->parentItem() == owner)
                list.removeAt(k);
        }
    }
}

DeleteCommand::~DeleteCommand()
{
    Documento* win = ScenaDocumento::documentoDi(myGraphicsScene);
    // Undone, its items are live or belong to an undone add.
    auto discard = [win, this](QGraphicsItem* item) {
        CTipiElementi* e = elementOf(item);
        if (!m_done || !win || !e || !e->deleted())
            return;
        // A scene of the same window discards the item itself. Otherwise it goes to the garbage
        // set here and is cut from scene and parent, since in Qt either would free it along with
        // itself and the set would be left holding a dead item.
        ScenaDocumento* owner = ScenaDocumento::di(item->scene());
        if (owner && owner->mainWin() == win) {
            owner->scarta(item);
            return;
        }
        win->m_garbageCollector.insert(item);
        if (item->scene())
            item->scene()->removeItem(item);
        item->setParentItem(nullptr);
    };
    for (const GuardedItem& item : qAsConst(list))
        discard(item);
    for (const VertexDeletion& v : qAsConst(m_vertexDeletions)) {
        discard(v.old);
        // A copy still deleted belongs to an undone deletion: nothing can
        // show it again.
        QGraphicsItem* copy = v.modified;
        CTipiElementi* e = elementOf(copy);
        // This also covers a command that never ran, as its copies are made hidden and deleted.
        if (!m_done && e && e->deleted() && !copy->isVisible()) {
            copy->setParentItem(nullptr);
            if (copy->scene())
                copy->scene()->removeItem(copy);
            e->deleteLater();
        }
    }
}

QRectF DeleteCommand::area() const
{
    QRectF area;
    for (const GuardedItem& guarded : list) {
        if (const QGraphicsItem* item = guarded)
            area |= FigliElemento::sceneArea(item);
    }
    for (const VertexDeletion& v : m_vertexDeletions) {
        // Both of the pair count: one leaves its outline and the other appears in its own, which
        // may differ.
        for (const QGraphicsItem* item : {v.old.get(), v.modified.get()}) {
            if (item)
                area |= FigliElemento::sceneArea(item);
        }
    }
    return area;
}

bool DeleteCommand::repaintWhole() const
{
    ScenaDocumento* s = ScenaDocumento::di(myGraphicsScene);
    return s && s->ridisegnaTuttoPer(list.size(), [this] { return area(); });
}

void DeleteCommand::redo()
{
    m_done = true;
    const bool whole = repaintWhole();
    for (const VertexDeletion& v : qAsConst(m_vertexDeletions))
        setShown(v.old, false);
    for (const VertexDeletion& v : qAsConst(m_vertexDeletions))
        setShown(v.modified, true);
    Documento* win = ScenaDocumento::documentoDi(myGraphicsScene);
    // The items leave the selection together: the window's list and page
    // follow once, not at each item's own change.
    QSet<CTipiElementi*> gone;
    // The callback below holds gone by reference, so gone is declared before blocco and outlives
    // it.
    BloccoSelezione blocco(win);
    blocco.allaFine([win, &gone] { dropFromSelection(win, gone); });
    for (const GuardedItem& guarded : qAsConst(list)) {
        QGraphicsItem* item = guarded;
        if (!item)
            continue;
        // Only a selected item can be in the window's list.
        if (CTipiElementi* e = elementOf(item); e && item->isSelected())
            gone.insert(e);
        // Qt unselects an item when it is hidden, so the selection had to be read above: asked
        // after this line, it would be false and the element would stay in the window's list.
        item->setVisible(false);
        item->setSelected(false);
        item->setEnabled(false);
        CTipiElementi* e = elementOf(item);
        if (e)
            e->setDeleted(true);
        // The kind's own step runs on an element already marked deleted. The mark is set again
        // after it, so that it holds whatever the step did.
        if (const auto withdrawn = UndoKindSteps::of(item).withdrawn)
            withdrawn(item, win, true);
        if (e) {
            e->setDeleted(true);
            e->setSelectableMovable();
        }
    }
    // A whole repaint asked for at the start already covers this area.
    if (myGraphicsScene && !whole)
        myGraphicsScene->update(area());
}

void DeleteCommand::undo()
{
    m_done = false;
    const bool whole = repaintWhole();
    for (const VertexDeletion& v : qAsConst(m_vertexDeletions))
        setShown(v.old, true);
    for (const VertexDeletion& v : qAsConst(m_vertexDeletions))
        setShown(v.modified, false);
    Documento* win = ScenaDocumento::documentoDi(myGraphicsScene);
    // In reverse of redo, so that the last item withdrawn is the first restored: A, B, C come back
    // as C, B, A.
    for (int i = list.size() - 1; i >= 0; --i) {
        QGraphicsItem* item = list.at(i);
        if (!item)
            continue;
        // Runs while the item is still hidden and marked deleted, the state redo left it in.
        if (const auto restored = UndoKindSteps::of(item).restored)
            restored(item, win, true);
        item->setVisible(true);
        item->setEnabled(true);
        if (CTipiElementi* e = elementOf(item)) {
            e->setDeleted(false);
            e->setSelectableMovable();
        }
    }
    if (myGraphicsScene && !whole)
        myGraphicsScene->update(area());
}
