#include "print/printlayoutwindow.h"

#include <QGraphicsRectItem>
#include <QLineEdit>

#include "core/utility.h"
#include "document/documento.h"
#include "print/dialogaggiungipianoimpaginazione.h"
#include "print/dialogcambiapiano.h"
#include "print/dialogdimensionidisegno.h"
#include "print/dialogduplicatavola.h"
#include "print/dialogtavole.h"
#include "print/picturegraphicsitem.h"
#include "print/sceneprintpreview.h"
#include "ui_dialogduplicatavola.h"
#include "ui_printlayoutwindow.h"

void PrintLayoutWindow::on_actionDimensione_disegno_triggered()
{
    if (!m_documento)
        return;
    DialogDimensioniDisegno dialog(this, this);
    dialog.initDialog(m_documento);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // OK may have brought another printer, with or without its page set-up.
    ui->actionFormato_di_stampa->setEnabled(m_documento->printSetup);
    dimensionaFoglio();
    updatePagesView();
    zoomTavola();
    raise();
}

void PrintLayoutWindow::on_pushButtonAggiungiPiano_clicked()
{
    DialogAggiungiPianoImpaginazione dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        riempiPianiImpaginati();
}

void PrintLayoutWindow::on_pushButtonAggiungiPiano_2_clicked()
{
    if (!m_documento)
        return;
    DialogTavole dialog(this, ui->comboBox_Tavole->currentIndex());
    if (dialog.exec() != QDialog::Accepted)
        return;
    riempiTavole();
    QComboBox* sheets = ui->comboBox_Tavole;
    if (dialog.tavolaDuplicata) {
        // The duplicate has already switched to the new sheet.
        const QSignalBlocker block(sheets);
        sheets->setCurrentIndex(sheets->count() - 1);
        raise();
        return;
    }
    // The chosen sheet, or the first one when it is gone; a sheet flagged
    // deleted is never left on show.
    int row = sheets->findData(dialog.getIndex());
    if (row < 0)
        row = sheets->count() ? 0 : -1;
    if (row < 0)
        return;
    {
        const QSignalBlocker block(sheets);
        sheets->setCurrentIndex(row);
    }
    if (sheets->itemData(row).toInt() != m_documento->layoutCorrente)
        on_comboBox_Tavole_currentIndexChanged(row);
}

void PrintLayoutWindow::cambiaPiano()
{
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.isEmpty()) {
        utility::alertMessage(tr("Seleziona un piano"));
        return;
    }
    if (selected.size() > 1) {
        utility::alertMessage(tr("Devi selezionare un solo piano"));
        return;
    }
    if (selected.first()->type() != PictureGraphicsItem::Type)
        return;
    DialogCambiaPiano dialog(this);
    dialog.initDialog(static_cast<PictureGraphicsItem*>(selected.first()));
    dialog.exec();
}

void PrintLayoutWindow::on_actionCambia_piano_selezionato_triggered()
{
    cambiaPiano();
}

void PrintLayoutWindow::on_pushButton_cambiaPiano_clicked()
{
    cambiaPiano();
}

void PrintLayoutWindow::on_actionDuplica_tavola_triggered()
{
    DialogDuplicaTavola dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString nome = dialog.ui->lineEdit_nomeTavola->text();
    if (nome.isEmpty()) {
        utility::alertMessage(tr("Non è statp inserito il nome della tavola"));
        return;
    }
    duplicaTavola(nome, ui->comboBox_Tavole->currentData().toInt());
}
