/*
 * Edits the print sheets through the rows of a combo box: a row shows a sheet's name and carries
 * its index in layoutList as item data, or -1 if it was added here. The rename, add and remove
 * buttons change rows only. applicaRighe carries the rows into the document, on OK or just before
 * a duplication, so that until then the sheets stay as they were.
 */
#include "print/dialogtavole.h"

#include "core/utility.h"
#include "document/documento.h"
#include "print/printlayoutwindow.h"
#include "print/tipolayout.h"
#include "ui_dialogtavole.h"

DialogTavole::DialogTavole(QWidget* parent, int row)
    : QDialog(parent)
    , ui(new Ui::DialogTavole)
    , m_finestra(qobject_cast<PrintLayoutWindow*>(parent))
    , mainWindow(m_finestra ? m_finestra->documento() : nullptr)
{
    ui->setupUi(this);
    if (!mainWindow)
        return;
    // Filling the combo box would signal index changes; they are blocked to the end of the
    // constructor, so the name field is set by hand below.
    const QSignalBlocker block(ui->comboBoxTavole);
    // Row and index differ once a sheet is flagged as deleted: with sheet 1 of 0, 1 and 2 flagged,
    // the two rows carry 0 and 2.
    for (int i = 0; i < mainWindow->layoutList.size(); ++i) {
        const TipoLayout* sheet = mainWindow->layoutList.at(i);
        if (sheet && !sheet->deleted)
            ui->comboBoxTavole->addItem(sheet->nome, i);
    }
    ui->comboBoxTavole->setCurrentIndex(row);
    ui->lineEditNomeTavola->setText(ui->comboBoxTavole->currentText());
}

DialogTavole::~DialogTavole()
{
    delete ui;
}

int DialogTavole::getIndex() const
{
    return ui->comboBoxTavole->currentData().toInt();
}

void DialogTavole::on_comboBoxTavole_currentIndexChanged(int index)
{
    ui->lineEditNomeTavola->setText(ui->comboBoxTavole->itemText(index));
}

void DialogTavole::on_pushButtonCancellaTavola_clicked()
{
    // The last sheet stays.
    if (ui->comboBoxTavole->count() < 2)
        return;
    ui->comboBoxTavole->removeItem(ui->comboBoxTavole->currentIndex());
    ui->comboBoxTavole->setCurrentIndex(0);
    // Set by hand because setCurrentIndex signals nothing when row 0 is already current.
    ui->lineEditNomeTavola->setText(ui->comboBoxTavole->currentText());
}

void DialogTavole::on_pushButtonModificaTavola_clicked()
{
    const int row = ui->comboBoxTavole->currentIndex();
    if (row >= 0)
        ui->comboBoxTavole->setItemText(row, ui->lineEditNomeTavola->text());
}

void DialogTavole::on_pushButtonNuovaTavola_clicked()
{
    ui->comboBoxTavole->addItem(ui->lineEditNomeTavola->text(), -1);
    ui->comboBoxTavole->setCurrentIndex(ui->comboBoxTavole->count() - 1);
}

void DialogTavole::on_pushButton_duplicaTavola_clicked()
{
    const QString nome = ui->lineEditNomeTavola->text();
    if (nome.isEmpty()) {
        utility::alertMessage(tr("Non è stato inserito il nome della nuova tavola"));
        return;
    }
    if (!m_finestra)
        return;
    // What was edited in the rows counts, as OK would have it.
    applicaRighe();
    // Applying the rows first also gave a new row its real index, so getIndex no longer returns -1
    // for it.
    m_finestra->duplicaTavola(nome, getIndex());
    tavolaDuplicata = true;
    accept();
}

void DialogTavole::on_buttonBox_accepted()
{
    applicaRighe();
}

void DialogTavole::applicaRighe()
{
    if (!mainWindow || !m_finestra)
        return;
    QVector<TipoLayout*>& sheets = mainWindow->layoutList;
    // A sheet without a row is removed: it stays in the list, flagged.
    for (TipoLayout* sheet : qAsConst(sheets)) {
        if (sheet)
            sheet->deleted = true;
    }
    for (int row = 0; row < ui->comboBoxTavole->count(); ++row) {
        const int i = ui->comboBoxTavole->itemData(row).toInt();
        const QString nome = ui->comboBoxTavole->itemText(row);
        if (i < 0) {
            TipoLayout* sheet = m_finestra->nuovaTavola(nome);
            sheets.append(sheet);
            // The row now carries the index of the stored sheet, so applying the rows again would
            // rename that sheet and not add a second one.
            ui->comboBoxTavole->setItemData(row, int(sheets.size() - 1));
        } else if (TipoLayout* sheet = sheets.value(i, nullptr)) {
            sheet->deleted = false;
            sheet->nome = nome;
        }
    }
    m_finestra->segnaModificato();
}
