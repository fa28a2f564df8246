// The stratigraphy library dialog, the stratigraphy choices of the wall and
// slab pages, the side a wall's build-up starts from and the computation
// kind of the selection.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "Dialog/dialogstratigrafie.h"
#include "core/myformatter.h"
#include "elements/ctipielementi.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/tabellaproprieta.h"
#include "scene/changestratigrafiasolaiocommand.h"
#include "scene/scene.h"
#include "styles/ctipostratigrafia.h"

namespace {

// Picks the selected items of one kind. The type argument is a TYPE_ code without the
// QGraphicsItem::UserType offset, which the comparison adds. A null scene gives an empty list, and
// the callers treat that as nothing selected.
QList<QGraphicsItem*> selezionatiDelTipo(Scene* scene, int type)
{
    QList<QGraphicsItem*> out;
    if (!scene)
        return out;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->type() == QGraphicsItem::UserType + type)
            out.append(item);
    }
    return out;
}

} // namespace

// The dialog is modal. The menu is rebuilt after it closes whatever its result, because exec() is
// not checked for acceptance.
void MainWindow::on_actionStratigrafie_triggered()
{
    DialogStratigrafie dialog(this);
    dialog.initTable();
    dialog.exec();
    aggiornaMenuStratigrafie();
}

void MainWindow::on_comboBox_stratigrafiamuro_activated(int row)
{
    // Row 0 stands for no stratigraphy, so the table is shifted by one: row 3 reads stratigrafia
    // at index 2. A row past the end gives null.
    CTipoStratigrafia* chosen = row > 0 ? stratigrafia.value(row - 1, nullptr) : nullptr;
    // Null with a positive row means the table has no such entry. Without this exit it would be
    // taken for row 0 and clear the build-up.
    if (row > 0 && !chosen)
        return;
    // With no wall selected the choice goes to the prototype, null included, and no undo step is
    // made.
    if (muriDellaSelezione().isEmpty()) {
        if (CTipoMurRec* wall = defaultWall())
            wall->setStratigrafia(chosen);
        return;
    }
    if (!chosen) {
        // The walls keep their thickness; only the build-up goes.
        modificaGeometriaMuri(tr("Stratigrafia"), [](CTipoMurRec* copy) {
            // The stratum polygons are removed together with the stratigraphy they were made from,
            // inside the same geometry change.
            copy->setStratigrafia(nullptr);
            copy->eliminaPolSolai();
        });
        return;
    }
    // The walls take the build-up's thickness in the same step: one undo
    // gives back stratigraphy, stratum polygons and thickness together.
    const double total = chosen->spessore();
    ui->lineEdit_spessoreMuro->setText(FormatLunghezza()->formatReal(total));
    // QLineEdit::setText resets the modified flag, so it has to be raised after the text is set.
    ui->lineEdit_spessoreMuro->setModified(true);
    // The thickness is split evenly about the axis: a total of 0.30 gives 0.15 on each side. The
    // lambda captures by value, so it does not depend on the locals of this slot.
    modificaGeometriaMuri(tr("Modifica spessore"), [chosen, total](CTipoMurRec* copy) {
        copy->setStratigrafia(chosen);
        copy->setSpessP(total / 2, total / 2);
        copy->refreshSelectionPolygon(-1);
    });
    // The joints are made again by then: the polygons follow the final outline.
    for (CTipoMurRec* wall : muriDellaSelezione()) {
        // Only walls that really carry the chosen build-up get polygons; a wall the change did not
        // reach is passed over.
        if (wall->getStratigrafia() == chosen)
            wall->creaPolSolai();
    }
}

void MainWindow::on_comboBox_stratigrafiasolai_activated(int row)
{
    // The same shift as on the wall page: row 0 clears the stratigraphy and row 1 is the first
    // entry of the table.
    CTipoStratigrafia* chosen = row > 0 ? stratigrafia.value(row - 1, nullptr) : nullptr;
    if (row > 0 && !chosen)
        return;
    const QList<QGraphicsItem*> polygons = selezionatiDelTipo(m_scene, TYPE_POLYGON);
    if (polygons.isEmpty()) {
        if (CTipoSolSpezRec* polygon = defaultPolygon())
            polygon->setStratigrafia(chosen);
        return;
    }
    pushUndoCommand(new ChangeStratigrafiaSolaioCommand(polygons, chosen));
}

void MainWindow::on_comboBox_internostratigrafia_activated(int row)
{
    // Unlike the stratigraphy lists, the row is used unshifted here: it is itself the value stored
    // as the starting side, in the prototype or through the undoable command.
    const QList<QGraphicsItem*> walls = selezionatiDelTipo(m_scene, TYPE_WALL);
    if (walls.isEmpty()) {
        if (CTipoMurRec* wall = defaultWall())
            wall->setInizioStratigrafia(row);
        return;
    }
    pushUndoCommand(new PropertyCommand<int>(Proprieta::InizioStratigrafia, walls, row, this));
}

// Gives one computation kind to the whole selection as a single undo step. The elements are read
// through CTipiElementi for their present kind, while the command needs them as graphics items,
// hence the two lists.
void MainWindow::modificaTipoComputazione(TipoComputazione kind)
{
    if (selezioneAssente())
        return;
    QList<QGraphicsItem*> items;
    const QList<CTipiElementi*> selected = m_scene->listSelectedItem(true, false);
    for (CTipiElementi* element : selected) {
        if (auto* item = dynamic_cast<QGraphicsItem*>(element))
            items.append(item);
    }
    if (items.isEmpty())
        return;
    bool changes = false;
    // One differing element is enough to go on. With two elements at kVolume and one at kNumero,
    // asking for kVolume makes a step; with all three at kVolume only the status message appears
    // and the undo history stays as it was.
    for (CTipiElementi* element : selected)
        changes = changes || element->tipoDiComputazione() != kind;
    if (!changes) {
        mostraMessaggioStato(tr("Gli elementi selezionati hanno già questo tipo di computazione"));
        return;
    }
    pushUndoCommand(new PropertyCommand<int>(Proprieta::TipoComputazione, items, kind, this));
}

// This slot and those after it differ only in the constant they pass; the checks, the message and
// the undo step all live in modificaTipoComputazione.
void MainWindow::on_actionIngora_triggered()
{
    modificaTipoComputazione(kNiente);
}

void MainWindow::on_actionNumero_triggered()
{
    modificaTipoComputazione(kNumero);
}

void MainWindow::on_actionLughezza_triggered()
{
    modificaTipoComputazione(kLunghezza);
}

void MainWindow::on_actionPerimetro_triggered()
{
    modificaTipoComputazione(kPerimetro);
}

void MainWindow::on_actionUna_superficie_triggered()
{
    modificaTipoComputazione(kUnaSuperficie);
}

void MainWindow::on_actionSuperficie_impronta_triggered()
{
    modificaTipoComputazione(kSupImpronta);
}

void MainWindow::on_actionsuperficie_superiore_triggered()
{
    modificaTipoComputazione(kSupSuperiore);
}

void MainWindow::on_actionSuperficie_inferiore_triggered()
{
    modificaTipoComputazione(kSupInferiore);
}

void MainWindow::on_actionSuperficie_fianchi_triggered()
{
    modificaTipoComputazione(kSuperficiFianchi);
}

void MainWindow::on_actionSuperficie_totale_triggered()
{
    modificaTipoComputazione(kSuperficieTotale);
}

void MainWindow::on_actionVolume_triggered()
{
    modificaTipoComputazione(kVolume);
}

void MainWindow::on_actionContenuto_triggered()
{
    modificaTipoComputazione(kContenuto);
}
