/*
 * Asks for one amount, or one per axis for an object, and keeps the values read only when OK
 * succeeds. Text is written and read through the document's length formatter when there is a
 * document, otherwise as a plain number.
 */
#include "Dialog/dialogespandiriduci.h"

#include "core/myformatter.h"
#include "document/documento.h"
#include "ui_dialogespandiriduci.h"

namespace {
const double kLimite = 1e99;
} // namespace

DialogEspandiRiduci::DialogEspandiRiduci(QWidget* parent, double valore, bool oggetto)
    : QDialog(parent)
    , ui(new Ui::DialogEspandiRiduci)
    , win(Documento::di(parent))
    , m_oggetto(oggetto)
    , m_x(valore)
    , m_y(valore)
{
    ui->setupUi(this);
    const QString testo = win ? win->FormatLunghezza()->formatReal(valore) : QString::number(valore);
    ui->lineEdit_espandi_riduci->setText(testo);
    ui->lineEdit_espandi_riduci_valY->setText(testo);
    ui->label_asseX->setVisible(oggetto);
    ui->label_asseY->setVisible(oggetto);
    ui->lineEdit_espandi_riduci_valY->setVisible(oggetto);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogEspandiRiduci::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogEspandiRiduci::reject);
    ui->lineEdit_espandi_riduci->setFocus();
}

DialogEspandiRiduci::~DialogEspandiRiduci()
{
    delete ui;
}

bool DialogEspandiRiduci::leggi(QLineEdit* field, double& value) const
{
    // The formatter gets the field itself and the limits; the plain reading below applies no
    // limits.
    if (win)
        return win->FormatLunghezza()->lineEditToReal(field, -kLimite, kLimite, value);
    bool ok = false;
    value = field->text().toDouble(&ok);
    return ok;
}

void DialogEspandiRiduci::accept()
{
    // Both amounts are read into locals first: if Y fails after X was read, the dialog stays open
    // and m_x and m_y keep their former values.
    double x = 0;
    double y = 0;
    if (!leggi(ui->lineEdit_espandi_riduci, x))
        return;
    // Outside object mode the Y field is hidden, so it is not read and cannot block OK.
    if (m_oggetto && !leggi(ui->lineEdit_espandi_riduci_valY, y))
        return;
    m_x = x;
    m_y = m_oggetto ? y : x;
    QDialog::accept();
}
