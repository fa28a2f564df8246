/*
 * Pierces a target polygon with others as one undo step. The constructor records the state of each
 * polygon involved, redo adds the holes one by one, and undo writes the records back in reverse
 * and then refreshes the 3D. Items are held through guards and cast again at each use, so one that
 * is gone is skipped.
 */
#include "scene/foraturacommand.h"

#include <algorithm>

#include <QObject>

#include "elements/ctiposolspezrec.h"
#include "elements/labelgraphics.h"

namespace {

CTipoSolSpezRec* poligono(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CTipoSolSpezRec*>(item);
}

// Refreshed where they exist: the step gives none to a polygon without them.
void refreshLabels(CTipoSolSpezRec* polygon)
{
    const QList<QGraphicsItem*> children = polygon->childItems();
    if (std::any_of(children.begin(), children.end(),
                    [](QGraphicsItem* c) { return qgraphicsitem_cast<LabelGraphics*>(c) != nullptr; }))
        polygon->updateLabels();
}

} // namespace

ForaturaCommand::ForaturaCommand(CTipoSolSpezRec* target, const QList<CTipoSolSpezRec*>& holes,
                                 QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_target(target)
{
    setText(QObject::tr("Fori"));
    // Without a target both lists stay empty, and redo and undo do nothing.
    if (!target)
        return;
    // The order matters to undo. With one old hole and two new ones the records are 0 target, 1
    // old, 2 and 3 new, and undo restores 3, 2, 1, 0.
    m_before.append(record(target));
    for (CTipoSolSpezRec* old : target->holes())
        m_before.append(record(old));
    for (CTipoSolSpezRec* hole : holes) {
        // A polygon cannot be a hole of itself, so the target is dropped from the list.
        if (!hole || hole == target)
            continue;
        m_holes.append(hole);
        m_before.append(record(hole));
    }
}

ForaturaCommand::Stato ForaturaCommand::record(CTipoSolSpezRec* polygon)
{
    Stato s;
    s.item = polygon;
    s.parent = polygon->parentItem();
    s.pos = polygon->pos();
    s.polygon = polygon->polygon();
    s.mz = polygon->mz;
    s.chiuso = polygon->chiuso();
    s.isHole = polygon->isHole();
    s.isSimple = polygon->isSimple();
    return s;
}

void ForaturaCommand::restore(const Stato& state)
{
    CTipoSolSpezRec* polygon = poligono(state.item);
    if (!polygon)
        return;
    // The position is in the parent's coordinates, so the parent comes back before it.
    if (polygon->parentItem() != state.parent.get())
        polygon->setParentItem(state.parent);
    polygon->setPosNoSignal(state.pos);
    polygon->setPolygon(state.polygon);
    polygon->mz = state.mz;
    polygon->setChiuso(state.chiuso);
    polygon->setIsHole(state.isHole);
    polygon->setIsSimple(state.isSimple);
    polygon->updateSelectionPolygon();
    // Grips are laid out again only once outline, heights and flags are back.
    polygon->updateHandles();
    refreshLabels(polygon);
}

void ForaturaCommand::redo()
{
    CTipoSolSpezRec* target = poligono(m_target);
    if (!target)
        return;
    for (const GuardedItem& item : qAsConst(m_holes)) {
        CTipoSolSpezRec* hole = poligono(item);
        if (!hole)
            continue;
        target->aggiornaPos();
        hole->setChiuso(true);
        target->setChiuso(true);
        target->addHole(hole);
        target->setIsSimple(false);
        // Runs with the new hole already added, and before update3D, so that the 3D is built on
        // the new heights.
        target->calcolaAltezzeVertici();
        target->update3D();
        hole->aggiornaPos();
        hole->updateLabels();
        hole->updateHandles();
        // From here the target's 3D shows the hole; undo brings the polygon's own back with
        // setDeleted.
        hole->removeFrom3D();
        hole->setSelected(false);
    }
    target->updateHandles();
    refreshLabels(target);
    target->update();
}

void ForaturaCommand::undo()
{
    // The new holes leave first, so that the target's own come back to it.
    for (int i = m_before.size() - 1; i >= 0; --i)
        restore(m_before.at(i));
    for (const GuardedItem& item : qAsConst(m_holes)) {
        if (CTipoSolSpezRec* hole = poligono(item)) {
            // Back on its own in the 3D view too.
            hole->setDeleted(false);
        }
    }
    if (CTipoSolSpezRec* target = poligono(m_target)) {
        target->update3D();
        target->update();
    }
}
