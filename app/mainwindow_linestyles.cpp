// The editors of the document's pen thicknesses and line types.

#include "app/mainwindow.h"

#include "Dialog/dialogspessori.h"
#include "Dialog/dialogtipilinea.h"

void MainWindow::on_actionSpessori_triggered()
{
    DialogSpessori dialog(this);
    dialog.initTable();
    dialog.exec();
}

void MainWindow::on_actionTipi_di_linea_triggered()
{
    DialogTipiLinea dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        aggiornaMenuTipiLinea();
}
