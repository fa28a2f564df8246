// The editor of the strata library.

#include "app/mainwindow.h"

#include "Dialog/dialogstrati.h"

void MainWindow::on_actionStrati_triggered()
{
    DialogStrati dialog(this);
    dialog.initTable();
    dialog.exec();
}
