// The floors dialog, from the menu and from the active floor's button.

#include "mainwindow.h"

#include "Dialog/dialogcaratpiani.h"

void MainWindow::on_actionPiani_triggered()
{
    DialogCaratPiani dialog(this);
    dialog.initTable();
    if (dialog.exec() == QDialog::Accepted)
        aggiornaPiani(true);
}

void MainWindow::on_toolButton_pnAtt_clicked()
{
    on_actionPiani_triggered();
}
