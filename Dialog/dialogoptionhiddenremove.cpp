/*
 * Moves the shared vector-view parameters into the form and back. init() fills the fields from
 * parametriVR(); memorizza() parses them into a local copy and assigns that copy to the shared
 * parameters at the end. OK and Save both go through memorizza(), and Save then writes the
 * parameters to file as well. Restore Defaults resets the shared parameters and refills the form.
 */
#include "Dialog/dialogoptionhiddenremove.h"

#include <QPushButton>

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "geometry3d/hiddenlineunit.h"
#include "geometry3d/parametrivr.h"
#include "ui_dialogoptionhiddenremove.h"

namespace {
constexpr double kMinimo = 1e-6;
constexpr double kMassimo = 1e99;
// Tolerances are small: they are shown to the seventh decimal.
constexpr int kDecimali = 7;
} // namespace

DialogOptionHiddenRemove::DialogOptionHiddenRemove(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogOptionHiddenRemove)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    init();
}

DialogOptionHiddenRemove::~DialogOptionHiddenRemove()
{
    delete ui;
}

void DialogOptionHiddenRemove::init()
{
    const ParametriVR& p = parametriVR();
    ui->checkBox_realunion->setChecked(p.isRealUnion);
    MyFormatter fallback;
    MyFormatter* f = win ? win->FormatLunghezza() : &fallback;
    const int decimali = f->numeroDecimali();
    // The document's formatter is shared, so its decimals are raised just for these six fields and
    // put back below. At two decimals a tolerance of 0.000001 would read as zero.
    f->setNumeroDecimali(kDecimali);
    ui->lineEdit_areaminima->setText(f->formatReal(p.minArea));
    ui->lineEdit_tolplanarita->setText(f->formatReal(p.planarTol));
    ui->lineEdit_angolo->setText(f->formatReal(p.alfa));
    ui->lineEdit_x->setText(f->formatReal(p.tolUnionX));
    ui->lineEdit_y->setText(f->formatReal(p.tolUnionY));
    ui->lineEdit_z->setText(f->formatReal(p.tolUnionZ));
    f->setNumeroDecimali(decimali);
}

bool DialogOptionHiddenRemove::memorizza()
{
    MyFormatter fallback;
    const MyFormatter* f = win ? win->FormatLunghezza() : &fallback;
    // A copy of the current values, so that a return halfway leaves the shared parameters as they
    // were.
    ParametriVR letti = parametriVR();
    QLineEdit* const campi[] = {ui->lineEdit_areaminima, ui->lineEdit_tolplanarita, ui->lineEdit_angolo,
                                ui->lineEdit_x,          ui->lineEdit_y,            ui->lineEdit_z};
    double* const valori[] = {&letti.minArea,   &letti.planarTol, &letti.alfa,
                              &letti.tolUnionX, &letti.tolUnionY, &letti.tolUnionZ};
    // campi[i] is read into valori[i]: the two arrays must keep the same order.
    for (int i = 0; i < 6; ++i) {
        // The formatter tells the user what is wrong with the field.
        if (!f->lineEditToReal(campi[i], kMinimo, kMassimo, *valori[i]))
            return false;
    }
    letti.isRealUnion = ui->checkBox_realunion->isChecked();
    parametriVR() = letti;
    return true;
}

void DialogOptionHiddenRemove::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::RestoreDefaults:
        defaultParametriVR();
        init();
        break;
    case QDialogButtonBox::Ok:
        if (memorizza())
            accept();
        break;
    case QDialogButtonBox::Save:
        if (!memorizza())
            break;
        // The new values are already in use here; a failed write leaves the dialog open for
        // another try.
        if (!parametriVR().salvaFile()) {
            utility::alertMessage(tr("Non è stato possibile archiviare i parametri della vista vettoriale!"));
            break;
        }
        utility::alertMessage(tr("Parametri finestra vettoriale archiviati!"));
        accept();
        break;
    default: break;
    }
}
