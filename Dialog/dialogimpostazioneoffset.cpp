/*
 * Shows the given offsets as text and turns the text back into numbers only when OK is pressed.
 * accept reads the fields into locals, stops at the first that fails, and copies them to the
 * members only after all have read. Until then, and after Cancel, the getters return the values
 * passed to the constructor. With a window its formatters write and read the fields; without one
 * Qt's own conversions do both.
 */
#include "Dialog/dialogimpostazioneoffset.h"

#include "core/myformatter.h"
#include "document/documento.h"
#include "ui_dialogimpostazioneoffset.h"

namespace {
const double kLimite = 1e99;
// The largest 16-bit short, so the cast at the end of accept loses nothing; 32768 would no longer
// fit.
const int kMaxRipetizioni = 32767;
} // namespace

DialogImpostazioneOffset::DialogImpostazioneOffset(QWidget* parent, short nRipetizioni, double x, double y,
                                                   double z, double angolo, double parallela, bool parallelo)
    : QDialog(parent)
    , ui(new Ui::DialogImpostazioneOffset)
    , win(Documento::di(parent))
    , m_x(x)
    , m_y(y)
    , m_z(z)
    , m_angolo(angolo)
    , m_parallela(parallela)
    , m_ripetizioni(nRipetizioni)
{
    ui->setupUi(this);
    if (win) {
        MyFormatter* length = win->FormatLunghezza();
        ui->lineEdit_tras_X->setText(length->formatReal(x));
        ui->lineEdit_tras_Y->setText(length->formatReal(y));
        ui->lineEdit_tras_Z->setText(length->formatReal(z));
        ui->lineEdit_ang_rot->setText(win->FormatAngle()->formatReal(angolo));
        ui->lineEdit_tras_parallela->setText(length->formatReal(parallela));
        ui->lineEdit_N_rip->setText(win->FormatCoefficienti()->formatInt(nRipetizioni));
    } else {
        ui->lineEdit_tras_X->setText(QString::number(x));
        ui->lineEdit_tras_Y->setText(QString::number(y));
        ui->lineEdit_tras_Z->setText(QString::number(z));
        ui->lineEdit_ang_rot->setText(QString::number(angolo));
        ui->lineEdit_tras_parallela->setText(QString::number(parallela));
        ui->lineEdit_N_rip->setText(QString::number(nRipetizioni));
    }
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogImpostazioneOffset::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogImpostazioneOffset::reject);
    if (parallelo) {
        ui->tabWidget->setCurrentWidget(ui->tab_2);
        ui->lineEdit_tras_parallela->setFocus();
    } else {
        ui->tabWidget->setCurrentWidget(ui->tab_1);
        ui->lineEdit_tras_X->setFocus();
    }
}

DialogImpostazioneOffset::~DialogImpostazioneOffset()
{
    delete ui;
}

bool DialogImpostazioneOffset::leggiLunghezza(QLineEdit* field, double& value) const
{
    if (win)
        return win->FormatLunghezza()->lineEditToReal(field, -kLimite, kLimite, value);
    bool ok = false;
    // A text that is no number sets value to 0, so callers pass a local and look at the result
    // first.
    value = field->text().toDouble(&ok);
    return ok;
}

void DialogImpostazioneOffset::accept()
{
    // Form order; the field that does not read is shown on its own tab,
    // selected, the formatter's message given.
    double x = 0;
    double y = 0;
    double z = 0;
    double angolo = 0;
    double parallela = 0;
    int ripetizioni = 0;
    // Hands ok back so that a call can stand in a condition. The tab is turned before the field
    // gets the focus, since the field may be on the hidden one.
    const auto mostra = [this](QWidget* tab, QLineEdit* field, bool ok) {
        if (!ok) {
            ui->tabWidget->setCurrentWidget(tab);
            field->setFocus();
            field->selectAll();
        }
        return ok;
    };
    // The || stops at the first failure: with a bad Y, X has been read, Y is shown and Z is not
    // tried, so one message appears.
    if (!mostra(ui->tab_1, ui->lineEdit_tras_X, leggiLunghezza(ui->lineEdit_tras_X, x))
        || !mostra(ui->tab_1, ui->lineEdit_tras_Y, leggiLunghezza(ui->lineEdit_tras_Y, y))
        || !mostra(ui->tab_1, ui->lineEdit_tras_Z, leggiLunghezza(ui->lineEdit_tras_Z, z)))
        return;
    bool ok = false;
    if (win) {
        ok = win->FormatAngle()->lineEditToReal(ui->lineEdit_ang_rot, -kLimite, kLimite, angolo);
    } else {
        angolo = ui->lineEdit_ang_rot->text().toDouble(&ok);
    }
    if (!mostra(ui->tab_1, ui->lineEdit_ang_rot, ok))
        return;
    if (win) {
        ok = win->FormatCoefficienti()->lineEditToInt(ui->lineEdit_N_rip, 0, kMaxRipetizioni, ripetizioni);
    } else {
        ripetizioni = ui->lineEdit_N_rip->text().toInt(&ok);
        ok = ok && ripetizioni >= 0 && ripetizioni <= kMaxRipetizioni;
    }
    // This field belongs to neither tab, so the current one is passed and stays in front.
    if (!mostra(ui->tabWidget->currentWidget(), ui->lineEdit_N_rip, ok))
        return;
    // Read even when the translation tab is in front, so a bad distance stops OK and brings its
    // own tab forward.
    if (!mostra(ui->tab_2, ui->lineEdit_tras_parallela, leggiLunghezza(ui->lineEdit_tras_parallela, parallela)))
        return;
    m_x = x;
    m_y = y;
    m_z = z;
    m_angolo = angolo;
    m_parallela = parallela;
    m_ripetizioni = short(ripetizioni);
    // Comes last so that a slot on the accepted signal already finds the new values in the
    // getters.
    QDialog::accept();
}
