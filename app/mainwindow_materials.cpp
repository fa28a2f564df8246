// The material library dialog from the menu and the panel's material
// swatch.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "Dialog/dialogparametrimateriali.h"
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
