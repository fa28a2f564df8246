#include "Dialog/dialogunitamisura.h"

#include <QPushButton>
#include <QSignalBlocker>

#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "ui_dialogunitamisura.h"

namespace {

// The bounds of the user unit's length, in cm.
constexpr double kMinUnitaUtente = 0.0001;
constexpr double kMaxUnitaUtente = 100000000;

// Precision items: decimals for every unit but feet and inches with
// fractions, whose items are the smallest fraction of an inch.
void retitle(QComboBox* box, bool fractions)
{
    static const char* const kDecimali[] = {"xxx", "xxx.X", "xxx.XX", "xxx.XXX", "xxx.XXXX"};
    static const char* const kFrazioni[] = {"1/2\"", "1/4\"", "1/8\"", "1/16\"", "1/32\""};
    const QSignalBlocker blocker(box);
    for (int i = 0; i < box->count() && i < 5; ++i)
        box->setItemText(i, QString::fromLatin1(fractions ? kFrazioni[i] : kDecimali[i]));
}

} // namespace

DialogUnitaMisura::DialogUnitaMisura(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogUnitaMisura)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    if (!win)
        return;
    // The unit before its precision: the unit's own preselection must not
    // replace the stored precision.
    ui->comboBoxLunghezza->setCurrentIndex(win->FormatLunghezza()->unitaDiMisura());
    indexUnitaDiMisuraPrecedente = ui->comboBoxLunghezza->currentIndex();
    ui->comboBoxdecimalilungh->setCurrentIndex(win->FormatLunghezza()->numeroDecimali());
    indexNumeroDecimaliPrecedente = ui->comboBoxdecimalilungh->currentIndex();
    ui->comboBoxArea->setCurrentIndex(win->FormatArea()->unitaDiMisura());
    ui->comboBoxdecimaliarea->setCurrentIndex(win->FormatArea()->numeroDecimali());
    lunghUnitaMisuraUtente = win->lughezzaUM;
    ui->lineEdit_lunghezzaum->setText(win->FormatCoefficienti()->formatReal(lunghUnitaMisuraUtente, 1, 4));
    ui->lineEdit_nomeumlineare->setText(win->nomeUMlineare);
    ui->lineEdit_nomeunsuperficie->setText(win->nomeUMaree);
    minputOK = true;
}

DialogUnitaMisura::~DialogUnitaMisura()
{
    delete ui;
}

void DialogUnitaMisura::on_comboBoxLunghezza_currentIndexChanged(int index)
{
    retitle(ui->comboBoxdecimalilungh, index == MyFormatter::kpiediFraz);
    if (index == MyFormatter::kmillimetri)
        ui->comboBoxdecimalilungh->setCurrentIndex(0);
    else if (index == MyFormatter::kcentimetri)
        ui->comboBoxdecimalilungh->setCurrentIndex(1);
    else if (index == MyFormatter::kmetri)
        ui->comboBoxdecimalilungh->setCurrentIndex(2);
}

void DialogUnitaMisura::on_comboBoxArea_currentIndexChanged(int index)
{
    retitle(ui->comboBoxdecimaliarea, index == MyFormatter::kpiediFraz);
}

void DialogUnitaMisura::on_lineEdit_lunghezzaum_editingFinished()
{
    if (!win)
        return;
    double value = 0;
    minputOK = win->FormatCoefficienti()->lineEditToReal(ui->lineEdit_lunghezzaum, kMinUnitaUtente,
                                                         kMaxUnitaUtente, value);
}

bool DialogUnitaMisura::applica()
{
    if (!win)
        return false;
    double length = 0;
    minputOK = win->FormatCoefficienti()->lineEditToReal(ui->lineEdit_lunghezzaum, kMinUnitaUtente,
                                                         kMaxUnitaUtente, length);
    if (!minputOK)
        return false;
    win->lughezzaUM = length;
    win->nomeUMlineare = ui->lineEdit_nomeumlineare->text();
    win->nomeUMaree = ui->lineEdit_nomeunsuperficie->text();
    win->impostaUnitaMisura(ui->comboBoxLunghezza->currentIndex(), ui->comboBoxdecimalilungh->currentIndex(),
                            ui->comboBoxArea->currentIndex(), ui->comboBoxdecimaliarea->currentIndex());
    return true;
}

void DialogUnitaMisura::on_buttonBox_accepted()
{
    if (salvataggioEseguito)
        return;
    if (!minputOK) {
        utility::alertMessage(tr("Errore: i dati non sono stati modificati"));
        return;
    }
    applica();
}

void DialogUnitaMisura::on_buttonBox_clicked(QAbstractButton* button)
{
    if (button != ui->buttonBox->button(QDialogButtonBox::Save))
        return;
    salvataggioEseguito = true;
    salvaParametriDefault();
}

bool DialogUnitaMisura::salvaParametriDefault()
{
    if (!minputOK) {
        utility::alertMessage(tr("Errore: i dati non sono stati salvati"));
        return false;
    }
    if (!applica())
        return false;
    QString error;
    if (!CartelleImpostazioni::scrivi(
            CartelleImpostazioni::fileUtente(UNIT_SAVE),
            [this](QDataStream& out) { win->saveParametriUnitaMisura(out); }, &error)) {
        utility::alertMessage(tr("Impossibile salvare le unità di misura: %1").arg(error));
        return false;
    }
    return true;
}

bool DialogUnitaMisura::needUpdateDimension()
{
    return ui->comboBoxLunghezza->currentIndex() != indexUnitaDiMisuraPrecedente
           || ui->comboBoxdecimalilungh->currentIndex() != indexNumeroDecimaliPrecedente;
}
