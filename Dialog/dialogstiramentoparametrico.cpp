#include "Dialog/dialogstiramentoparametrico.h"

#include <QSignalBlocker>

#include "document/documento.h"
#include "core/myformatter.h"
#include "ui_dialogstiramentoparametrico.h"

namespace {
const double kLimite = 1e99;
} // namespace

DialogStiramentoParametrico::DialogStiramentoParametrico(QWidget* parent, bool isoriz, short stira)
    : QDialog(parent)
    , ui(new Ui::DialogStiramentoParametrico)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(isoriz ? 0 : 1);
    ui->lineEdit_stiramento_sinistra->setText(QStringLiteral("300"));
    ui->lineEdit_stiramento_destra->setText(QStringLiteral("300"));
    const QString zero = win ? win->FormatLunghezza()->formatReal(0) : QStringLiteral("0");
    ui->lineEdit_stiramento_alto->setText(zero);
    ui->lineEdit_stiramento_basso->setText(zero);
    if (stira == 2)
        setWindowTitle(tr("Parametri Stiramento Piano"));
    if (stira == 1) {
        setWindowTitle(tr("Parametri Stiramento Oggetto"));
        ui->checkBox_luci->hide();
        ui->checkBox_oggetti->hide();
        ui->checkBox_punti_aggancio->hide();
    }
    const auto pair = [this](QLineEdit* a, QLineEdit* b) {
        connect(a, &QLineEdit::textChanged, this,
                [this, a, b](const QString& t) { copiaSimmetrico(a, b, t); });
        connect(b, &QLineEdit::textChanged, this,
                [this, a, b](const QString& t) { copiaSimmetrico(b, a, t); });
    };
    pair(ui->lineEdit_stiramento_sinistra, ui->lineEdit_stiramento_destra);
    pair(ui->lineEdit_stiramento_alto, ui->lineEdit_stiramento_basso);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogStiramentoParametrico::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogStiramentoParametrico::reject);
    primo()->setFocus();
}

DialogStiramentoParametrico::~DialogStiramentoParametrico()
{
    delete ui;
}

void DialogStiramentoParametrico::copiaSimmetrico(QLineEdit*, QLineEdit* to, const QString& text)
{
    if (!ui->checkBox_simmetrico->isChecked())
        return;
    const QSignalBlocker blocker(to);
    to->setText(text);
}

QLineEdit* DialogStiramentoParametrico::primo() const
{
    return ui->stackedWidget->currentIndex() == 0 ? ui->lineEdit_stiramento_sinistra
                                                  : ui->lineEdit_stiramento_alto;
}

QLineEdit* DialogStiramentoParametrico::secondo() const
{
    return ui->stackedWidget->currentIndex() == 0 ? ui->lineEdit_stiramento_destra
                                                  : ui->lineEdit_stiramento_basso;
}

bool DialogStiramentoParametrico::leggi(QLineEdit* field, double& value) const
{
    if (win)
        return win->FormatLunghezza()->lineEditToReal(field, -kLimite, kLimite, value);
    bool ok = false;
    value = field->text().toDouble(&ok);
    return ok;
}

void DialogStiramentoParametrico::accept()
{
    // A field that does not read keeps the dialog open, its message shown.
    double value = 0;
    if (!leggi(primo(), value) || !leggi(secondo(), value))
        return;
    QDialog::accept();
}

double DialogStiramentoParametrico::valStretchsxup() const
{
    double value = 0;
    leggi(primo(), value);
    return value;
}

double DialogStiramentoParametrico::valStretchdxdown() const
{
    double value = 0;
    leggi(secondo(), value);
    return value;
}

bool DialogStiramentoParametrico::stretchMurPorFin() const
{
    return ui->checkBox_muri_porfin->isChecked();
}

bool DialogStiramentoParametrico::stretchOggetti() const
{
    return ui->checkBox_oggetti->isChecked();
}

bool DialogStiramentoParametrico::stretchPuntiAggancio() const
{
    return ui->checkBox_punti_aggancio->isChecked();
}

bool DialogStiramentoParametrico::stretchLuci() const
{
    return ui->checkBox_luci->isChecked();
}
