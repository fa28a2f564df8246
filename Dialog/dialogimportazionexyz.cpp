/*
 * Moves an XYZ column layout between the lists on the form, a tFormatoXYZ in memory and the user's
 * settings file. Opening goes from file to format to lists, OK from lists to format, Save from
 * lists to format to file. The unit is never in that file and is read straight from its list. The
 * format is the document's own when there is one, so it outlives the dialog. A Save that cannot
 * write sets m_restaAperta, which holds back the accept set off by the same click.
 */
#include "Dialog/dialogimportazionexyz.h"

#include <QAbstractButton>
#include <QDataStream>
#include <QFile>
#include <QPushButton>

#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "ui_dialogimportazionexyz.h"

namespace {

// The leading number of the settings record.
constexpr qint32 kMarca = 100;

bool nelCampo(qint32 value, int count)
{
    return value >= 0 && value < count;
}

// The unit entry of a length unit; centimetres for the user's own unit and
// for feet with fractions, which the list has not.
int unitaDi(MyFormatter::UnitOfMeasure unit)
{
    switch (unit) {
    case MyFormatter::kmillimetri: return LetturaXYZ::kMillimetri;
    case MyFormatter::kcentimetri: return LetturaXYZ::kCentimetri;
    case MyFormatter::kmetri:
    case MyFormatter::kchilometri: return LetturaXYZ::kMetri;
    case MyFormatter::kpiedi: return LetturaXYZ::kPiedi;
    case MyFormatter::kpollici: return LetturaXYZ::kPollici;
    default: return LetturaXYZ::kCentimetri;
    }
}

QString fileFormato()
{
    return CartelleImpostazioni::fileUtente(FORMATOXYZ_SAVE);
}

} // namespace

DialogImportazioneXYZ::DialogImportazioneXYZ(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImportazioneXYZ)
{
    ui->setupUi(this);
    Documento* documento = Documento::di(parent);
    // Chosen before the file is read, since deserialize writes through m_formato. The lists are
    // filled last, so they show the file's layout, or the format as it stood when the file is
    // absent or refused.
    m_formato = documento ? &documento->mformatoxyz : &m_proprio;
    leggiParametriDefault();
    setIndexUM(documento ? unitaDi(documento->FormatLunghezza()->unitaDiMisura()) : LetturaXYZ::kCentimetri);
    initDialog();
}

DialogImportazioneXYZ::~DialogImportazioneXYZ()
{
    delete ui;
}

// column must be from 0 to kColonne - 1. A larger kColonne would leave null pointers at the end of
// the array, so a new column needs its list added here too.
QComboBox* DialogImportazioneXYZ::campo(int column) const
{
    QComboBox* const combos[LetturaXYZ::kColonne] = {ui->campo1, ui->campo2, ui->campo3, ui->campo4, ui->campo5};
    return combos[column];
}

bool DialogImportazioneXYZ::leggiParametriDefault()
{
    const QString path = fileFormato();
    if (!utility::fileExists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    return deserialize(in);
}

// Writes m_formato, not the lists, so accetta has to run first, as it does for the Save button.
bool DialogImportazioneXYZ::salvaParametriDefault()
{
    const QString path = fileFormato();
    QString error;
    if (CartelleImpostazioni::scrivi(path, [this](QDataStream& out) { serialize(out); }, &error))
        return true;
    utility::alertMessage(tr("Impossibile salvare il formato XYZ in %1").arg(path) + QLatin1Char('\n') + error);
    return false;
}

void DialogImportazioneXYZ::serialize(QDataStream& out) const
{
    // The casts fix the entries at 32 bits whatever the type of the fields, so the record is 7 x 4
    // = 28 bytes.
    out << kMarca;
    for (int column = 0; column < LetturaXYZ::kColonne; ++column)
        out << qint32(m_formato->indexCampi[column]);
    out << qint32(m_formato->indexSeparatore);
}

bool DialogImportazioneXYZ::deserialize(QDataStream& in)
{
    // Everything read and checked before the format changes.
    qint32 marca = 0;
    qint32 campi[LetturaXYZ::kColonne];
    qint32 separatore = 0;
    in >> marca;
    for (qint32& value : campi)
        in >> value;
    in >> separatore;
    // A stream that ran short keeps its error status through the later reads, so one check covers
    // all seven values.
    if (in.status() != QDataStream::Ok)
        return false;
    for (qint32 value : campi) {
        // kIgnora is itself a valid role, hence the + 1: 0 and kIgnora pass, -1 and kIgnora + 1 do
        // not.
        if (!nelCampo(value, LetturaXYZ::kIgnora + 1))
            return false;
    }
    if (!nelCampo(separatore, LetturaXYZ::kSeparatori))
        return false;
    for (int column = 0; column < LetturaXYZ::kColonne; ++column)
        m_formato->indexCampi[column] = campi[column];
    m_formato->indexSeparatore = separatore;
    return true;
}

void DialogImportazioneXYZ::initDialog()
{
    for (int column = 0; column < LetturaXYZ::kColonne; ++column)
        campo(column)->setCurrentIndex(m_formato->indexCampi[column]);
    ui->separatore->setCurrentIndex(m_formato->indexSeparatore);
}

void DialogImportazioneXYZ::accetta()
{
    for (int column = 0; column < LetturaXYZ::kColonne; ++column)
        m_formato->indexCampi[column] = campo(column)->currentIndex();
    const int index = ui->separatore->currentIndex();
    m_formato->indexSeparatore = index;
    // With nothing selected the index is -1, which has no character, so the previous separator
    // stays.
    if (nelCampo(index, LetturaXYZ::kSeparatori))
        m_formato->separatore = LetturaXYZ::carattereSeparatore(index);
}

int DialogImportazioneXYZ::getIndexUM() const
{
    return ui->comboBox->currentIndex();
}

void DialogImportazioneXYZ::setIndexUM(int index)
{
    ui->comboBox->setCurrentIndex(index);
}

// Only reads the flag, which on_buttonBox_accepted clears. Of the two, this has to run first on a
// click, or a failed Save would close the dialog.
void DialogImportazioneXYZ::accept()
{
    if (m_restaAperta)
        return;
    QDialog::accept();
}

void DialogImportazioneXYZ::on_buttonBox_accepted()
{
    if (m_restaAperta) {
        m_restaAperta = false;
        return;
    }
    accetta();
}

void DialogImportazioneXYZ::on_buttonBox_rejected() {}

// QDialogButtonBox emits clicked before accepted, so a Save has already stored and written the
// layout, and set the flag, when accept is called.
void DialogImportazioneXYZ::on_buttonBox_clicked(QAbstractButton* button)
{
    const QDialogButtonBox::StandardButton which = ui->buttonBox->standardButton(button);
    if (which == QDialogButtonBox::RestoreDefaults) {
        qCDebug(lcTraccia) << "QDialogButtonBox::RestoreDefaults";
        // If the file cannot be read, the lists go back to the format in memory and choices not
        // yet taken by accetta are dropped.
        leggiParametriDefault();
        initDialog();
    } else if (which == QDialogButtonBox::Save) {
        qCDebug(lcTraccia) << "QDialogButtonBox::Save";
        accetta();
        // The accept that follows does not close a dialog whose Save failed.
        m_restaAperta = !salvaParametriDefault();
    } else {
        qCDebug(lcTraccia) << "pulsante" << button->text();
    }
}

void DialogImportazioneXYZ::on_comboBox_activated(int index)
{
    ui->comboBox->setCurrentIndex(index);
}
