// The overlay of two states of a floor, from the "Elabora" menu.

#include "mainwindow.h"

#include "Dialog/dialogsovrapposto.h"

void MainWindow::on_actionGenera_Stato_Sovrapposto_triggered()
{
    DialogSovrapposto dialog(this);
    dialog.exec();
}
