#include "mainwindow.h"

#include "Dialog/dialoginformazioni.h"

void MainWindow::on_actionInformazioni_triggered()
{
    DialogInformazioni dialog(this);
    dialog.exec();
}
