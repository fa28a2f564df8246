// The material library dialog from the menu, the panel's material swatch
// and the object page's material list.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include <QListWidget>

#include "Dialog/dialogparametrimateriali.h"
#include "app/panels/pannellielementi.h"
#include "core/utility.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

void MainWindow::mostraTextureMaterialeAttuale()
{
    CtipoTexture* texture = materialeAttuale ? materialeAttuale->textureDiffuse : nullptr;
    if (materialeAttuale && materialeAttuale->textureAttiva && texture && texture->hBitDiffuse
        && !texture->hBitDiffuse->isNull()) {
        // The swatch shows the texture at the size it has on the plan.
        ui->mostraMateriale->setScala(texture->larghezza / gPOF.scalaNaturale * pixelCm()
                                      / texture->hBitDiffuse->width());
        ui->mostraMateriale->setTexture(texture);
    } else {
        ui->mostraMateriale->setTexture(nullptr);
    }
    ui->mostraMateriale->update();
}

void MainWindow::on_actionMateriali_triggered()
{
    DialogParametriMateriali dialog(this);
    dialog.initTable();
    // Save and Restore Defaults change the library also when the dialog is
    // then cancelled.
    dialog.exec();
    aggiornaMenuMateriali();
    mostraTextureMaterialeAttuale();
}

void MainWindow::on_mostraMateriale_clicked()
{
    on_actionMateriali_triggered();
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
            const QList<QGraphicsItem*> items = m_scene->listSelectedItemPrincipali();
            for (QGraphicsItem* item : items) {
                if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(item))
                    object->sostituisciMateriale(old, chosen);
            }
        }
    }
    materialeAttuale = savedMaterial;
    indexMaterialeAttuale = savedIndex;
    PannelliElementi::riempiOggetto(this);
}
