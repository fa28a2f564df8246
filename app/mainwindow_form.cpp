#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "slotpernome.h"

// The generated form is one very large function: it lives alone in this file
// so that changes elsewhere in the window never rebuild it.
void MainWindow::buildForm()
{
    ui->setupUi(this);
    SlotPerNome::collega(this);
    // The panel's fill button is answered by on_fillAree_clicked alone.
    ui->fillAree->setApreSelettore(false);
}
