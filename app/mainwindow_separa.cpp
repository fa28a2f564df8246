// Splitting the selection into segments and into faces, from the edit menu,
// and the crop choice that the hole tool asks when it cuts a picture.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QGraphicsItem>
#include <QLoggingCategory>
#include <QSet>
#include <QUndoStack>

#include "Dialog/dialogsceltaritaglio.h"
#include "Dialog/dialogseparafacce.h"
#include "core/tracce.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/cspliface.h"
#include "scene/addcommand.h"
#include "scene/scene.h"

namespace {

// Whether one of the item's parents is in the set.
bool dentroDi(const QGraphicsItem* item, const QSet<QGraphicsItem*>& set)
{
    // The climb starts at the direct parent, so an item that is itself in the set does not count.
    // A null item or one without a parent gives false. The const_cast only matches the set's key
    // type; nothing is changed through the pointer.
    for (const QGraphicsItem* p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (set.contains(const_cast<QGraphicsItem*>(p)))
            return true;
    }
    return false;
}

void deseleziona(QGraphicsItem* item)
{
    item->setSelected(false);
    for (QGraphicsItem* child : item->childItems()) {
        if (child->isSelected())
            child->setSelected(false);
    }
}

} // namespace

void MainWindow::on_actionSepara_in_segmenti_triggered()
{
    if (m_scene)
        m_scene->separaSelezioneInSegmenti();
}

void MainWindow::on_actionSepara_in_facce_triggered()
{
    CTipoLucRec* floor = currentLayer();
    // Floor, scene and undo stack are used below without another test, so this must come before
    // the dialog opens.
    if (!m_scene || !floor || !undoStack)
        return;
    DialogSeparaFacce dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Element by element, so that what gives no face is known: it stays,
    // selected, instead of vanishing with nothing in its place.
    CSpliFace builder(0, false);
    QSet<QGraphicsItem*> split;
    QList<CTipiElementi*> kept;
    for (CTipiElementi* element : qAsConst(m_list_currentSelection)) {
        // The builder gathers the faces of all elements in one list, so only its growth tells what
        // this element gave: 4 faces before and 6 after puts it in split, 4 and 4 in kept.
        const int before = builder.facce().size();
        builder.splitToFace(element, false);
        if (builder.facce().size() > before)
            split.insert(dynamic_cast<QGraphicsItem*>(element));
        else
            kept.append(element);
    }
    const QVector<tipoPolyRec> faces = builder.facce();
    // Leaving before the macro opens means that no empty step reaches the undo stack and the
    // selection stays as it was.
    if (faces.isEmpty())
        return;

    QList<CTipoSolSpezRec*> polygons;
    polygons.reserve(faces.size());
    for (const tipoPolyRec& f : faces) {
        qCDebug(lcTraccia) << "Gruppo:" << f.gruppo;
        auto* polygon = new CTipoSolSpezRec(floor, this);
        polygon->setMyDocument(this);
        polygon->setChiuso(true);
        polygon->setTipo3D(solaio);
        polygon->quota = f.quota();
        polygon->spessoreSolaio = 0;
        polygon->pendenzaSol = 0;
        polygon->setComplanare(false);
        // Only part 0 is shown, though the face's material is given to all three slots below.
        polygon->setParteVisibile(0, true);
        polygon->setParteVisibile(1, false);
        polygon->setParteVisibile(2, false);
        polygon->setColoreArea(Qt::black);
        for (int i = 0; i < 3; ++i)
            polygon->setSolaioMat(i, f.getMat());
        // The face's points are taken as scene points, and the mapping depends on the polygon's
        // parent, so the floor must already be set when this runs.
        polygon->setPolygon(polygon->mapFromScene(QPolygonF(f.polygon())));
        polygon->mz = f.getQtVert();
        polygon->aggiornaPos();
        polygon->createSelectionPolygon();
        polygon->addHandles();
        polygon->setSelectableMovable();
        polygons.append(polygon);
    }

    // Deletion and additions share this macro: a single undo takes away the faces and brings back
    // the elements they came from.
    undoStack->beginMacro(tr("Separa in facce"));
    // Only what gave faces is deleted; an opening goes with its wall.
    QList<CTipiElementi*> stays;
    for (CTipiElementi* element : qAsConst(kept)) {
        QGraphicsItem* item = dynamic_cast<QGraphicsItem*>(element);
        if (!item)
            continue;
        // Kept elements must lose their selection before deleteSelectedElements runs, or they
        // would be deleted along with those that were split.
        deseleziona(item);
        // A kept opening in a split wall is deselected too but not listed in stays: it leaves with
        // the wall and must not be selected again afterwards.
        if (!dentroDi(item, split))
            stays.append(element);
    }
    m_scene->deleteSelectedElements();
    for (CTipoSolSpezRec* polygon : qAsConst(polygons))
        undoStack->push(new AddCommand(polygon, m_scene, floor, false));
    undoStack->endMacro();
    // Raised only while the kept elements are selected again, and lowered before the selection is
    // classified.
    selezionaTutto = true;
    for (CTipiElementi* element : qAsConst(stays))
        element->selectItem();
    selezionaTutto = false;
    // The list is set by hand to match what was just selected again; it is empty when every
    // element gave faces.
    m_list_currentSelection = stays;
    m_statoSelezione = verificaSelezione(false, false);
}

void MainWindow::aggiornaSeparaInSegmenti()
{
    if (!ui)
        return;
    bool any = false;
    if (m_scene) {
        const QList<QGraphicsItem*> selected = m_scene->selectedItems();
        // One separable item is enough, whatever else is selected. Without a scene the result
        // stays false and the action is disabled.
        for (const QGraphicsItem* item : selected)
            any = any || Scene::separabileInSegmenti(item);
    }
    abilitaSeGestita(ui->actionSepara_in_segmenti, any);
}

// On cancel the result is false and neither output is written, so the caller must test the result
// before reading them.
bool MainWindow::chiediRitaglio(bool& interno, bool& conserva)
{
    DialogSceltaRitaglio dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    interno = dialog.ritaglioInterno();
    conserva = dialog.conservaOriginale();
    return true;
}
