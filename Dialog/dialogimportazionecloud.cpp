/*
 * Fills the form from the document, keeps it open until the distance reads, and lets the caller
 * ask for the other choices straight from the widgets. Leaving the field and pressing OK both go
 * through leggiDistanza, which writes a good value into the document and remembers a refused text.
 * Without a document there is nothing to read and OK closes at once.
 */
#include "Dialog/dialogimportazionecloud.h"

#include <QPushButton>

#include "core/myformatter.h"
#include "core/streamio.h"
#include "document/documento.h"
#include "ui_dialogimportazionecloud.h"

DialogImportazioneCloud::DialogImportazioneCloud(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImportazioneCloud)
    , m_documento(Documento::di(parent))
{
    ui->setupUi(this);
    if (m_documento) {
        MyFormatter* lunghezza = m_documento->FormatLunghezza();
        ui->lineEdit->setText(lunghezza->formatReal(m_documento->gPOE.distanzaMinimaCLoud));
        ui->label_unitadimisura->setText(lunghezza->unitaDiMisuraStr());
    }
    ui->checkBox_offset->setChecked(true);
    // The field is read before the dialog closes, so a bad one keeps it open.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogImportazioneCloud::on_buttonBox_accepted);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->lineEdit, &QLineEdit::editingFinished, this, &DialogImportazioneCloud::on_lineEdit_editingFinished);
}

DialogImportazioneCloud::~DialogImportazioneCloud()
{
    delete ui;
}

void DialogImportazioneCloud::setIndexUM(int index)
{
    ui->comboBox_UM->setCurrentIndex(index);
}

int DialogImportazioneCloud::getIndexUM() const
{
    return ui->comboBox_UM->currentIndex();
}

bool DialogImportazioneCloud::getOffsetActive() const
{
    return ui->checkBox_offset->isChecked();
}

bool DialogImportazioneCloud::get8bitColor() const
{
    return ui->checkBox_8bit_color->isChecked();
}

// Leaving the field for OK can run this twice on one text. If the formatter refuses it the first
// time, the second call finds it in m_rifiutato and returns false without asking again: one
// message, and the dialog still stays open.
bool DialogImportazioneCloud::leggiDistanza()
{
    if (!m_documento)
        return true;
    const QString text = ui->lineEdit->text();
    // The flag is needed because m_rifiutato starts empty: compared alone, it would match an empty
    // field and refuse it with no message.
    if (m_rifiutatoValido && text == m_rifiutato)
        return false;
    double value = 0;
    if (!m_documento->FormatLunghezza()->lineEditToReal(ui->lineEdit, -StreamIO::kMisuraMassima,
                                                       StreamIO::kMisuraMassima, value)) {
        m_rifiutato = text;
        m_rifiutatoValido = true;
        return false;
    }
    m_rifiutatoValido = false;
    m_documento->gPOE.distanzaMinimaCLoud = value;
    return true;
}

void DialogImportazioneCloud::on_lineEdit_editingFinished()
{
    leggiDistanza();
}

void DialogImportazioneCloud::on_buttonBox_accepted()
{
    if (leggiDistanza())
        accept();
    else
        ui->lineEdit->setFocus();
}
