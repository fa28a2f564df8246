/*
 * Shows the document's maxSegSpezzata in a spin box and writes it back on OK; a cancel leaves it
 * unchanged, and without a document nothing is read or written.
 */
#include "Dialog/dialognumerovertici.h"

#include "document/documento.h"
#include "ui_dialognumerovertici.h"

DialogNumeroVertici::DialogNumeroVertici(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogNumeroVertici)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    // The spin box clamps a stored count outside its range.
    if (win)
        ui->spinBox_numerovertici->setValue(win->gPOE.maxSegSpezzata);
    // These connections close the dialog; storing the value is left to on_buttonBox_accepted.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogNumeroVertici::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogNumeroVertici::reject);
}

DialogNumeroVertici::~DialogNumeroVertici()
{
    delete ui;
}

void DialogNumeroVertici::on_buttonBox_accepted()
{
    if (win)
        win->gPOE.maxSegSpezzata = ui->spinBox_numerovertici->value();
}
