#include "Dialog/dialogsceltarisoluzione.h"

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "ui_dialogsceltarisoluzione.h"

DialogSceltaRisoluzione::DialogSceltaRisoluzione(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSceltaRisoluzione)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
}

DialogSceltaRisoluzione::~DialogSceltaRisoluzione()
{
    delete ui;
}

bool DialogSceltaRisoluzione::leggi(double& value)
{
    if (win)
        return win->FormatCoefficienti()->lineEditToReal(ui->_risoluzione, kMinima, kMassima, value);
    // Without a document the plain formatter still gives its messages.
    MyFormatter plain;
    return plain.lineEditToReal(ui->_risoluzione, kMinima, kMassima, value);
}

void DialogSceltaRisoluzione::on__risoluzione_editingFinished()
{
    // The focus the formatter puts back, left again, tells nothing new.
    if (ui->_risoluzione->text() == m_testoLetto)
        return;
    m_testoLetto = ui->_risoluzione->text();
    double value = 0;
    m_valido = leggi(value);
    if (m_valido)
        m_risoluzione = value;
}

void DialogSceltaRisoluzione::on_comboBox_risoluzione_activated(int index)
{
    ui->_risoluzione->setText(ui->comboBox_risoluzione->itemText(index));
    m_valido = true;
}

void DialogSceltaRisoluzione::on_buttonBox_accepted()
{
    double value = 0;
    // Read here, the text tells nothing more when the closing takes the
    // focus from the field.
    m_testoLetto = ui->_risoluzione->text();
    if (m_valido && leggi(value)) {
        m_risoluzione = value;
        accept();
        return;
    }
    utility::alertMessage(tr("Errore in intoduzione dati. Operazione annullata"));
    reject();
}
