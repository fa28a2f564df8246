#include "Dialog/dialogimportazionexyz.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/globaliunit.h"
#include "ui_dialogimportazionexyz.h"
#include "core/tracce.h"

namespace {
const QString kFileFormato = QStringLiteral("xyzformat.vltcfg");

bool nelCampo(qint32 value, int count)
{
    return value >= 0 && value < count;
}
} // namespace

DialogImportazioneXYZ::DialogImportazioneXYZ(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImportazioneXYZ)
{
    ui->setupUi(this);
    const tFormatoXYZ iniziale;
    for (int column = 0; column < LetturaXYZ::kColonne; ++column)
        comboColonna(column)->setCurrentIndex(iniziale.indexCampi[column]);
    ui->comboSeparatore->setCurrentIndex(iniziale.indexSeparatore);
    ui->comboUnita->setCurrentIndex(LetturaXYZ::kCentimetri);

    QFile file(fileParametri());
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in.setVersion(_DataStream_);
        leggiParametri(in);
    }
}

DialogImportazioneXYZ::~DialogImportazioneXYZ()
{
    delete ui;
}

QComboBox* DialogImportazioneXYZ::comboColonna(int column) const
{
    QComboBox* const combos[LetturaXYZ::kColonne] = {ui->comboColonna1, ui->comboColonna2, ui->comboColonna3,
                                                     ui->comboColonna4, ui->comboColonna5};
    return combos[column];
}

tFormatoXYZ DialogImportazioneXYZ::formato() const
{
    tFormatoXYZ f;
    for (int column = 0; column < LetturaXYZ::kColonne; ++column)
        f.indexCampi[column] = comboColonna(column)->currentIndex();
    f.indexSeparatore = ui->comboSeparatore->currentIndex();
    f.separatore = LetturaXYZ::carattereSeparatore(f.indexSeparatore);
    return f;
}

int DialogImportazioneXYZ::getIndexUM() const
{
    return ui->comboUnita->currentIndex();
}

QString DialogImportazioneXYZ::fileParametri()
{
    const QString user =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + kFileFormato;
    if (QFile::exists(user))
        return user;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + kFileFormato;
}

bool DialogImportazioneXYZ::leggiParametri(QDataStream& in)
{
    // All is read and checked before a combo changes.
    qint32 campi[LetturaXYZ::kColonne];
    for (qint32& campo : campi)
        in >> campo;
    qint32 separatore = 0;
    qint32 unita = 0;
    in >> separatore >> unita;
    if (in.status() != QDataStream::Ok)
        return false;
    for (qint32 campo : campi) {
        if (!nelCampo(campo, LetturaXYZ::kIgnora + 1))
            return false;
    }
    if (!nelCampo(separatore, LetturaXYZ::kSeparatori) || !nelCampo(unita, LetturaXYZ::kUnita))
        return false;
    for (int column = 0; column < LetturaXYZ::kColonne; ++column)
        comboColonna(column)->setCurrentIndex(campi[column]);
    ui->comboSeparatore->setCurrentIndex(separatore);
    ui->comboUnita->setCurrentIndex(unita);
    return true;
}

void DialogImportazioneXYZ::scriviParametri(QDataStream& out) const
{
    for (int column = 0; column < LetturaXYZ::kColonne; ++column)
        out << qint32(comboColonna(column)->currentIndex());
    out << qint32(ui->comboSeparatore->currentIndex()) << qint32(ui->comboUnita->currentIndex());
}

void DialogImportazioneXYZ::accept()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + kFileFormato;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QDataStream out(&file);
        out.setVersion(_DataStream_);
        scriviParametri(out);
        ok = out.status() == QDataStream::Ok && file.commit();
    }
    // The choices still apply to this import; only the next run forgets them.
    if (!ok)
        qCDebug(lcTraccia) << "formato XYZ non salvato" << path;
    QDialog::accept();
}
