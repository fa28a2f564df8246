// The menu commands that open the generator dialogs; each dialog builds by
// itself, so its answer is not looked at.

#include "mainwindow.h"

#include "Dialog/dialogestrusione.h"
#include "Dialog/dialogfloorandroof.h"
#include "Dialog/dialogobjrot.h"
#include "Dialog/dialogrooftiles.h"
#include "Dialog/dialogspiralstair.h"
#include "Dialog/dialogsuper2dto3d.h"
#include "Dialog/dialogsuperpipe.h"
#include "Dialog/dialogsuperrailing.h"
#include "Dialog/dialogsuperrot.h"
#include "core/globaliunit.h"
#include "core/utility.h"
#include "elements/elementkinds.h"
#include "scene/scene.h"

void MainWindow::on_actionEstrusione_triggered()
{
    DialogEstrusione dialog(this);
    dialog.exec();
    usaRenderOneFrame();
}

void MainWindow::on_actionRoofTiles_triggered()
{
    DialogRoofTiles dialog(this);
    dialog.exec();
    usaRenderOneFrame();
}

void MainWindow::on_actionSpiralStair_triggered()
{
    DialogSpiralStair dialog(this);
    dialog.exec();
    usaRenderOneFrame();
}

void MainWindow::on_actionFloorAndRoof_triggered()
{
    DialogFloorAndRoof dialog(this);
    dialog.exec();
    usaRenderOneFrame();
}

void MainWindow::on_actionSuperRot_triggered()
{
    DialogSuperRot dialog(this);
    // A cancelled turn changed nothing the 3D view shows.
    if (dialog.exec() == QDialog::Accepted)
        usaRenderOneFrame();
}

void MainWindow::on_actionSuperPipe_triggered()
{
    DialogSuperPipe dialog(this);
    // A cancelled sweep changed nothing the 3D view shows.
    if (dialog.exec() == QDialog::Accepted)
        usaRenderOneFrame();
}

void MainWindow::on_actionSuper2Dto3D_triggered()
{
    DialogSuper2Dto3D dialog(this);
    dialog.initTable();
    dialog.exec();
    usaRenderOneFrame();
}

void MainWindow::on_actionSuperRailing_triggered()
{
    DialogSuperRailing dialog(this);
    dialog.exec();
    usaRenderOneFrame();
}

void MainWindow::on_actionObjRot_triggered()
{
    // The dialog turns the one selected object.
    const QList<QGraphicsItem*> selected = scene() ? scene()->listSelectedItemPrincipali() : QList<QGraphicsItem*>();
    if (selected.isEmpty()) {
        utility::alertMessage(tr("Nessun elemento selezionato"));
        return;
    }
    if (selected.size() > 1) {
        utility::alertMessage(tr("devi selezionare un solo oggetto"));
        return;
    }
    if (!ElementKinds::is(selected.first(), TYPE_OGGETTI)) {
        utility::alertMessage(tr("L'elemento selezionato non è un oggetto"));
        return;
    }
    DialogObjRot dialog(this);
    dialog.exec();
    usaRenderOneFrame();
}
