// The units of measure command.

#include "app/mainwindow.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "Dialog/dialogunitamisura.h"
#include "elements/ctipoquoterec.h"

void MainWindow::on_actionUnit_di_misura_triggered()
{
    DialogUnitaMisura dialog(this);
    if (dialog.exec() != QDialog::Accepted || !dialog.needUpdateDimension())
        return;
    QMessageBox box(this);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setIcon(QMessageBox::Question);
    box.setText(tr("L'unità di misura delle lunghezze è cambiata. Vuoi aggiornare le quote?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() == QMessageBox::Yes)
        CTipoQuoteRec::aggiornaQuote(this);
}
