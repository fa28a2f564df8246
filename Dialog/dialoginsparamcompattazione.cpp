/*
 * Shows two tolerances through the document's formatters and reads them back on confirmation,
 * while the four switches are read straight from their checkboxes. The getters for the tolerances
 * return members that change only when accept has parsed both fields.
 */
#include "Dialog/dialoginsparamcompattazione.h"

#include "core/myformatter.h"
#include "document/documento.h"
#include "ui_dialoginsparamcompattazione.h"

namespace {
const double kLimite = 1e99;
} // namespace

DialogInsParamCompattazione::DialogInsParamCompattazione(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogInsParamCompattazione)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    if (win) {
        ui->lineEdit_max_dist_estremi->setText(win->FormatLunghezza()->formatReal(m_maxDist));
        ui->lineEdit_angolo_tolleranza->setText(win->FormatAngle()->formatReal(m_angolo));
    }
    connect(ui->pushButton, &QPushButton::clicked, this, &DialogInsParamCompattazione::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogInsParamCompattazione::reject);
}

DialogInsParamCompattazione::~DialogInsParamCompattazione()
{
    delete ui;
}

bool DialogInsParamCompattazione::soloOmogenei() const
{
    // Read from the live widget, so the answer holds after closing for as long as the dialog
    // object exists.
    return ui->checkBox_solo_omogenei->isChecked();
}

bool DialogInsParamCompattazione::soloStessoPiano() const
{
    return ui->checkBox_solo_stesso_piano->isChecked();
}

bool DialogInsParamCompattazione::eliminaPorzioniCoinc() const
{
    return ui->checkBox_elimina_porzioni->isChecked();
}

bool DialogInsParamCompattazione::eliminaPunti() const
{
    return ui->checkBox_elimna_punti->isChecked();
}

void DialogInsParamCompattazione::accept()
{
    // The formatter tells what is wrong and selects the field; the dialog
    // stays open on it.
    if (!win)
        return;
    // Locals first: if the angle is refused after the length has passed, both members keep their
    // earlier values.
    double dist = 0;
    double angolo = 0;
    if (!win->FormatLunghezza()->lineEditToReal(ui->lineEdit_max_dist_estremi, 0, kLimite, dist))
        return;
    if (!win->FormatAngle()->lineEditToReal(ui->lineEdit_angolo_tolleranza, 0, kLimite, angolo))
        return;
    m_maxDist = dist;
    m_angolo = angolo;
    // Qualified, since a plain accept() would call this override again.
    QDialog::accept();
}
