// The cut along a drawn segment: every element the segment crosses through
// is split by its kind's own cut, in one undo step.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QGraphicsItem>
#include <QUndoStack>

#include "core/xgeometriaunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"

namespace {

// The element's outline in the scene, closed back to its first point.
QPolygonF contorno(QGraphicsItem* item)
{
    if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item)) {
        const QLineF l = seg->getLineaScene();
        return QPolygonF({l.p1(), l.p2(), l.p1()});
    }
    QPolygonF outline = item->mapToScene(item->shape()).toFillPolygon();
    if (!outline.isEmpty() && outline.first() != outline.last())
        outline.append(outline.first());
    return outline;
}

int incroci(const QPolygonF& outline, const QLineF& cutter)
{
    int n = 0;
    for (int i = 0; i + 1 < outline.size(); ++i) {
        if (QLineF(outline.at(i), outline.at(i + 1)).intersects(cutter, nullptr)
            == QLineF::BoundedIntersection)
            ++n;
    }
    return n;
}

} // namespace

int MainWindow::tipoElementiAttivo() const
{
    if (!ui)
        return 0;
    for (const ElementKinds::Kind* k = ElementKinds::begin(); k != ElementKinds::end(); ++k) {
        if (!k->paletteButton)
            continue;
        auto* button = findChild<QAbstractButton*>(QLatin1String(k->paletteButton));
        if (button && button->isChecked())
            return k->code;
    }
    return 0;
}

void MainWindow::ritaglia(QGraphicsItem* origine, QGraphicsItem* parent1, QGraphicsItem* parent2,
                          CTipoSegRec* seg, bool tagliaTutto)
{
    if (!origine || !seg || !undoStack)
        return;
    const bool savedRender = m_usaRenderOneFrame;
    m_usaRenderOneFrame = false;
    const QLineF own = seg->getLineaScene();
    // Cut a little beyond the drawn ends, so that an end on an edge still cuts.
    QLineF cut = own;
    RiduciEspandiLinea(cut, 5);
    OrdinaSegmentoCm(cut);
    const int active = tipoElementiAttivo();
    const bool intoObjects =
        ElementKinds::is(parent1, TYPE_OGGETTI) && ElementKinds::is(parent2, TYPE_OGGETTI);

    undoStack->beginMacro(tr("Ritaglia selezione"));
    const QList<QGraphicsItem*> children = origine->childItems();
    for (QGraphicsItem* item : children) {
        if (!item->isVisible() || item == seg || ElementKinds::is(item, TYPE_HANDLE)
            || ElementKinds::is(item, TYPE_LABEL))
            continue;
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element)
            continue;
        const int crossings = incroci(contorno(item), own);
        const bool through = crossings > 0 && crossings % 2 == 0;
        const int kind = ElementKinds::of(item) ? ElementKinds::of(item)->code : 0;
        bool cutDone = false;
        if (through && !element->deleted() && (tagliaTutto || kind == active)) {
            // Only the kinds with a cut of their own are split.
            if (auto* piece = qgraphicsitem_cast<CTipoSegRec*>(item))
                cutDone = piece->Taglia(parent1, parent2, cut);
            else if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item))
                cutDone = mesh->Taglia(parent1, parent2, cut);
        }
        if (!cutDone && intoObjects) {
            // Whole into the side it lies on.
            const QPointF at = through ? item->scenePos() : item->mapToScene(item->boundingRect().center());
            item->setParentItem(Destra(at, cut) ? parent1 : parent2);
        }
    }
    undoStack->endMacro();
    m_usaRenderOneFrame = savedRender;
}
