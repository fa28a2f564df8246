// The hole tool's shapes, piercing a polygon with them, and the difference
// of two polygons.
#include "scene/scene.h"

#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QUndoStack>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/foraturacommand.h"
#include "scene/formeforo.h"

// Takes a snapshot of the selected items that FormeForo has an entry for, after emptying the
// previous one. foraPoligono and foraImmagine read this list, so it has to be filled before they
// run; neither of them empties it.
void Scene::setForatura()
{
    if (QGraphicsView* view = views().value(0))
        view->viewport()->setCursor(m_Foratura);
    m_foro_currentSelection.clear();
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        if (!FormeForo::di(item))
            continue;
        if (auto* element = dynamic_cast<CTipiElementi*>(item))
            m_foro_currentSelection.append(element);
    }
}

// Everything that refuses the whole operation is checked before the undo stack is touched: a
// target that is itself a hole, or that is one of the tool's shapes, ends it with a message and no
// change.
void Scene::foraPoligono(CTipoSolSpezRec* target)
{
    Documento* win = m_mainWin;
    if (!target || !win)
        return;
    if (target->isHole()) {
        utility::alertMessage(tr("Non può essere un foro"));
        return;
    }
    for (CTipiElementi* e : qAsConst(m_foro_currentSelection)) {
        if (e == static_cast<CTipiElementi*>(target)) {
            utility::alertMessage(tr("Non può essere se stesso"));
            return;
        }
    }
    // Each shape is paired with the function that turns it into a polygon. Unsuitable ones drop
    // out one at a time, so a hole in the list doesn't stop the others, and no macro is opened
    // when nothing is left.
    QList<QPair<QGraphicsItem*, FormeForo::Foro>> shapes;
    for (CTipiElementi* e : qAsConst(m_foro_currentSelection)) {
        auto* item = dynamic_cast<QGraphicsItem*>(e);
        const FormeForo::Foro* foro = FormeForo::di(item);
        if (!foro || e->deleted())
            continue;
        if (const auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item); polygon && polygon->isHole()) {
            utility::alertMessage(tr("Non è possibile forare un foro!)"));
            continue;
        }
        shapes.append({item, *foro});
    }
    if (!shapes.isEmpty()) {
        // Turning shapes into polygons and piercing are one step.
        const bool record = win->undoStack && !win->sospendiUndoRedo();
        if (record)
            win->undoStack->beginMacro(tr("Fori"));
        QList<CTipoSolSpezRec*> holes;
        for (const auto& shape : qAsConst(shapes)) {
            // A conversion that returns null adds no hole; the remaining shapes still pierce the
            // target.
            if (CTipoSolSpezRec* hole = shape.second(shape.first, win))
                holes.append(hole);
        }
        if (!holes.isEmpty())
            win->pushUndoCommand(new ForaturaCommand(target, holes));
        if (record)
            win->undoStack->endMacro();
    }
    win->m_list_currentSelection.clear();
    target->setSelectableMovable();
    target->setSelected(true);
}

void Scene::sottraiPoligono()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() != 2)
        return;
    auto* first = qgraphicsitem_cast<CTipoSolSpezRec*>(selected.at(0));
    auto* second = qgraphicsitem_cast<CTipoSolSpezRec*>(selected.at(1));
    if (!first || !second)
        return;
    // The item stacked higher cuts the lower one: with z values 5 and 3 the first is the cutter.
    // On equal values the second is.
    CTipoSolSpezRec* cutter = first->zValue() > second->zValue() ? first : second;
    CTipoSolSpezRec* base = cutter == first ? second : first;
    QPainterPath a;
    a.addPolygon(base->polygon());
    a.closeSubpath();
    QPainterPath b;
    b.addPolygon(cutter->polygon());
    b.closeSubpath();
    CTipoLucRec* floor = m_mainWin ? m_mainWin->currentLayer() : nullptr;
    auto* area = new QGraphicsPathItem(a.subtracted(b), floor);
    area->setBrush(QColor(255, 0, 0));
    // As a child of the floor the item joins the floor's scene; without a parent it has to be
    // added here.
    if (!floor)
        addItem(area);
}
