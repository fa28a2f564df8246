#include "Dialog/dialogparametrisecchiello.h"

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "ui_dialogparametrisecchiello.h"

namespace {
const double kLimiteRaggio = 1e99;
} // namespace

DialogParametriSecchiello::DialogParametriSecchiello(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogParametriSecchiello)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    if (win) {
        modo = win->gPOF.modoSecchiello;
        raggio = win->gPOF.raggioRiempConSpez;
        ui->checkBox_generasolaio->setChecked(win->gPOX.generaSolaioMuriAlti);
        ui->checkBox_generapoligono->setChecked(win->gPOX.generaPoligonoMuriAlti);
        ui->lineEdit_raggio->setText(win->FormatLunghezza()->formatReal(raggio));
    }
    const int stored = modo;
    switch (stored) {
    case kSecchielloClickNum: ui->radioButton_singoloclick->setChecked(true); break;
    case kSecchielloRettangoloNum: ui->radioButton_rettangoloinclusione->setChecked(true); break;
    default: ui->radioButton_entrambi->setChecked(true); break;
    }
    // An unknown stored mode reads as "both" everywhere, and is kept until a button is chosen.
    modo = stored;
    mostraRaggio(modo != kSecchielloRettangoloNum);
}

DialogParametriSecchiello::~DialogParametriSecchiello()
{
    delete ui;
}

void DialogParametriSecchiello::mostraRaggio(bool shown)
{
    ui->label->setVisible(shown);
    ui->lineEdit_raggio->setVisible(shown);
}

void DialogParametriSecchiello::on_radioButton_singoloclick_toggled(bool on)
{
    if (!on)
        return;
    modo = kSecchielloClickNum;
    mostraRaggio(true);
}

void DialogParametriSecchiello::on_radioButton_rettangoloinclusione_toggled(bool on)
{
    if (!on)
        return;
    modo = kSecchielloRettangoloNum;
    mostraRaggio(false);
}

void DialogParametriSecchiello::on_radioButton_entrambi_toggled(bool on)
{
    if (!on)
        return;
    modo = kSecchielloEntrambiNum;
    mostraRaggio(true);
}

bool DialogParametriSecchiello::leggiRaggio()
{
    // The formatter tells what is wrong and selects the field for correction;
    // its own limits come second, as it keeps them.
    double value = 0;
    if (!win || !win->FormatLunghezza()->lineEditToReal(ui->lineEdit_raggio, -kLimiteRaggio, kLimiteRaggio, value)
        || !win->FormatLunghezza()->lineEditToReal(ui->lineEdit_raggio, value))
        return false;
    raggio = value;
    return true;
}

void DialogParametriSecchiello::on_checkBox_generapoligono_toggled(bool on)
{
    if (on)
        ui->checkBox_generasolaio->setChecked(false);
}

void DialogParametriSecchiello::on_checkBox_generasolaio_toggled(bool on)
{
    if (on)
        ui->checkBox_generapoligono->setChecked(false);
}

void DialogParametriSecchiello::accept()
{
    // A refused radius keeps the dialog open on the field, with nothing stored.
    if (!win)
        return;
    // The rectangle does not use the radius: its hidden field keeps the stored one.
    if (modo != kSecchielloRettangoloNum && !leggiRaggio())
        return;
    win->gPOF.modoSecchiello = modo;
    win->gPOF.raggioRiempConSpez = raggio;
    win->gPOX.generaSolaioMuriAlti = ui->checkBox_generasolaio->isChecked();
    win->gPOX.generaPoligonoMuriAlti = ui->checkBox_generapoligono->isChecked();
    QDialog::accept();
}
