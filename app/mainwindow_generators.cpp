// The menu commands that open the generator dialogs; each dialog builds by
// itself, so its answer is not looked at.

#include "mainwindow.h"

#include "Dialog/dialogestrusione.h"
#include "Dialog/dialogrooftiles.h"
#include "Dialog/dialogspiralstair.h"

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
