// Imported drawings taken apart: their layers' elements onto the active
// floor, or each visible layer made a floor of its own.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QUndoStack>

#include <cmath>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/dxfgraphicsitem.h"
#include "scene/scene.h"

namespace {
// The result is a list of its own, so the drawings can be deleted while it is walked, even though
// each deletion changes the scene's selection.
QList<QGraphicsItem*> disegniSelezionati(Scene* scene)
{
    QList<QGraphicsItem*> drawings;
    for (QGraphicsItem* item : scene->selectedItems()) {
        if (item->isVisible() && qgraphicsitem_cast<DXFGraphicsItem*>(item))
            drawings.append(item);
    }
    return drawings;
}

// Deleting a graphics item also destroys its children: whatever is to survive must have another
// parent before this call.
void elimina(QGraphicsItem* item)
{
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}
} // namespace

void MainWindow::separaDWGDXF(QList<QGraphicsItem*> drawings, bool createLayer)
{
    for (QGraphicsItem* d : qAsConst(drawings)) {
        // With m11 = 0, m12 = 2, m21 = -2 and m22 = 0, the angle is atan2(2, 0) = 90 degrees and
        // the scale 2 by 2. The translation is left out, since the scene points in places already
        // carry it.
        const QTransform own = d->transform();
        // The drawing's turn and scale, which its elements take with them.
        const QTransform turn = QTransform()
                                    .rotate(std::atan2(own.m12(), own.m11()) * 180 / M_PI)
                                    .scale(std::hypot(own.m11(), own.m12()), std::hypot(own.m21(), own.m22()));
        const QList<QGraphicsItem*> layers = d->childItems();
        for (QGraphicsItem* k : layers) {
            // A child with nothing in it is passed over and goes with the drawing at the end.
            if (k->childItems().isEmpty())
                continue;
            auto* layer = qgraphicsitem_cast<CTipoLucRec*>(k);
            if (!layer)
                continue;
            if (!layer->visibile()) {
                elimina(layer);
                continue;
            }
            CTipoLucRec* target = currentLayer();
            const QList<QGraphicsItem*> elements = layer->childItems();
            // Scene positions are taken for all elements before the layer loses its parent and
            // transform, which would change the mapping. Entry i belongs to element i.
            QVector<QPointF> places;
            places.reserve(elements.size());
            for (QGraphicsItem* e : elements)
                places.append(d->mapToScene(layer->mapToParent(e->pos())));
            if (createLayer) {
                // Without this the new floor would be destroyed with the drawing. Its transform is
                // cleared because each element takes the turn itself.
                layer->setParentItem(nullptr);
                layer->setTransform(QTransform());
                mainHdl.append(layer);
                target = layer;
            }
            if (!target)
                continue;
            for (int i = 0; i < elements.size(); ++i) {
                QGraphicsItem* e = elements.at(i);
                auto* element = dynamic_cast<CTipiElementi*>(e);
                if (!element)
                    continue;
                if (e->parentItem() != target)
                    e->setParentItem(target);
                // The second argument combines the turn with the element's own transform instead
                // of replacing it.
                e->setTransform(turn, true);
                element->setSelectableMovable();
                // A new parent leaves the position's numbers unchanged but measures them from
                // another origin, so the saved scene point is mapped into the target after the
                // parent is set.
                element->setPosNoSignal(target->mapFromScene(places.at(i)));
                element->updateHandles();
            }
            // The moved elements now belong to the target, so they outlive their old layer. With
            // createLayer the layer is itself the target and must stay.
            if (!createLayer)
                elimina(layer);
        }
        // The entry is dropped while the drawing still exists: the cast needs a live object, and
        // the list would otherwise keep a dangling pointer.
        m_list_currentSelection.removeAll(dynamic_cast<CTipiElementi*>(d));
        elimina(d);
        if (createLayer) {
            // The menu's check mark and the global flag are cleared together, so that they agree
            // when the floors are refreshed below.
            ui->actionSolo_piano_attivo->setChecked(false);
            gPOG.visSoloPnAtt = false;
        }
        aggiornaPiani(true);
        aggiornaMenuPiani();
    }
    riempiPannello(kDWGDXFPanel);
}

void MainWindow::on_pushButton_pianoattuale_clicked()
{
    if (!utility::alertUndoRedo())
        return;
    separaDWGDXF(disegniSelezionati(m_scene), false);
}

void MainWindow::on_pushButton_pianidiversi_clicked()
{
    undoStack->beginMacro(tr("Separa DWG-DXF"));
    separaDWGDXF(disegniSelezionati(m_scene), true);
    undoStack->endMacro();
}
