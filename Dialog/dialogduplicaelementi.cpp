/*
 * Lists the floors of the parent's document, one row each, and gives back the row chosen. Row
 * number and index in mainHdl are the same thing, so the list must keep the document's order and
 * skip nothing.
 */
#include "Dialog/dialogduplicaelementi.h"

#include "core/myformatter.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "ui_dialogduplicaelementi.h"

DialogDuplicaElementi::DialogDuplicaElementi(QWidget* parent, const QString& titolo)
    : QDialog(parent)
    , ui(new Ui::DialogDuplicaElementi)
{
    ui->setupUi(this);
    ui->label_title->setText(titolo);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Documento* win = Documento::di(parent);
    if (!win)
        return;
    if (CTipoLucRec* current = win->currentLayer())
        ui->label_origine->setText(current->getNomeLuc());
    MyFormatter* length = win->FormatLunghezza();
    for (int k = 0; k < win->mainHdl.size(); ++k) {
        // A null floor still gets a row, with "-", no name and height 0; leaving it out would
        // shift the index of each floor after it.
        CTipoLucRec* floor = win->mainHdl.at(k);
        const bool pieno = floor && !floor->childItems().isEmpty();
        ui->listWidget_piani->addItem(QStringLiteral("%1 %2 %3 (%4)")
                                          .arg(k + 1)
                                          .arg(pieno ? QStringLiteral("*") : QStringLiteral("-"))
                                          .arg(floor ? floor->getNomeLuc() : QString())
                                          .arg(length->formatReal(floor ? floor->getQuotaLuc() : 0)));
    }
    // The remainder wraps past the last floor: with 3 floors and pnAtt 2, row 0 is chosen.
    if (!win->mainHdl.isEmpty())
        ui->listWidget_piani->setCurrentRow((win->pnAtt + 1) % win->mainHdl.size());
}

DialogDuplicaElementi::~DialogDuplicaElementi()
{
    delete ui;
}

int DialogDuplicaElementi::pianoScelto() const
{
    return ui->listWidget_piani->currentRow();
}
