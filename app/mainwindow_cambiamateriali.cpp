// Replacing materials: every use of one in the drawing, from the 3D bar's
// button and the menu, or one of the selected objects' from the object page.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include <QListWidget>

#include "Dialog/dialogcambiamateriale.h"
#include "Dialog/dialogparametrimateriali.h"
#include "app/panels/pannellielementi.h"
#include "core/utility.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"
#include "scene/sostituiscimaterialecommand.h"
#include "styles/ctipomateriale.h"

void MainWindow::on_toolButton_cambimateriali_clicked()
{
    DialogCambiaMateriale dialog(this);
    dialog.initTable();
    // The 3D view has no model rebuild yet: what it shows stays until then.
    dialog.exec();
}

void MainWindow::on_action_cambiamateriale_triggered()
{
    on_toolButton_cambimateriali_clicked();
}

void MainWindow::on_pushButton_modificamateriale_clicked()
{
    CTipoMateriale* const savedMaterial = materialeAttuale;
    const int savedIndex = indexMaterialeAttuale;
    QListWidgetItem* row = ui->listWidget_materialioggetto->currentItem();
    if (!row) {
        utility::alertMessage(tr("Nessun materiale selezionato. Seleziona un materiale"));
        return;
    }
    auto* old = static_cast<CTipoMateriale*>(row->data(Qt::UserRole).value<void*>());
    const int slot = materiale.indexOf(old);
    if (!old || slot < 1)
        return;
    materialeAttuale = old;
    indexMaterialeAttuale = slot;

    DialogParametriMateriali dialog(this);
    dialog.initTable();
    if (dialog.exec() == QDialog::Accepted) {
        aggiornaMenuMateriali();
        // The row's own material: after a header drag row r is no longer
        // slot r + 1.
        CTipoMateriale* chosen = dialog.materialeCorrente();
        if (chosen != old && m_scene) {
            QList<CTipoObjRec*> objects;
            const QList<QGraphicsItem*> items = m_scene->listSelectedItemPrincipali();
            for (QGraphicsItem* item : items) {
                if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(item))
                    objects.append(object);
            }
            if (!objects.isEmpty())
                pushUndoCommand(new SostituisciMaterialeCommand(objects, old, chosen, this));
        }
    }
    materialeAttuale = savedMaterial;
    indexMaterialeAttuale = savedIndex;
    PannelliElementi::riempiOggetto(this);
}
