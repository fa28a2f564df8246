#include "Dialog/dialogsceltaangolo.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalBlocker>
#include <QtMath>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "ui_dialogsceltaangolo.h"
#include "core/tracce.h"

namespace {
const QString kFileAngoli = ANGLE_SAVE;
const double kLimiteAngolo = 1e99;
} // namespace

DialogSceltaAngolo::DialogSceltaAngolo(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSceltaAngolo)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    const QSignalBlocker blocker(ui->comboAngoli);
    ui->comboAngoli->addItem(tr("Libero"));
    if (win) {
        for (qreal a : qAsConst(win->angoliPreferiti))
            ui->comboAngoli->addItem(win->FormatAngle()->formatReal(a));
    }
    preferitiModificati = false;
}

DialogSceltaAngolo::~DialogSceltaAngolo()
{
    delete ui;
}

bool DialogSceltaAngolo::angoloDigitato(double& value) const
{
    return win && win->FormatAngle()->lineEditToReal(ui->nomeAngolo, -kLimiteAngolo, kLimiteAngolo, value);
}

double DialogSceltaAngolo::valoreVoce(int index) const
{
    double value = 0;
    if (win)
        win->FormatAngle()->stringToReal(ui->comboAngoli->itemText(index), value);
    return value;
}

double DialogSceltaAngolo::getAngleValue() const
{
    double value = 0;
    if (win)
        win->FormatAngle()->stringToReal(ui->nomeAngolo->text(), value);
    return value;
}

int DialogSceltaAngolo::getIndex() const
{
    return ui->comboAngoli->currentIndex();
}

void DialogSceltaAngolo::on_comboAngoli_currentIndexChanged(int index)
{
    if (index > 0)
        ui->nomeAngolo->setText(ui->comboAngoli->itemText(index));
}

void DialogSceltaAngolo::on_aggiungi_clicked()
{
    double a = 0;
    if (!angoloDigitato(a))
        return;
    a -= 90 * std::floor(a / 90);
    ui->comboAngoli->addItem(win->FormatAngle()->formatReal(a));
    ui->comboAngoli->setCurrentIndex(ui->comboAngoli->count() - 1);
    preferitiModificati = true;
}

void DialogSceltaAngolo::on_cancella_clicked()
{
    if (ui->comboAngoli->count() < 2 || ui->comboAngoli->currentIndex() <= 0)
        return;
    ui->comboAngoli->removeItem(ui->comboAngoli->currentIndex());
    preferitiModificati = true;
}

void DialogSceltaAngolo::on_modifica_clicked()
{
    const int index = ui->comboAngoli->currentIndex();
    double a = 0;
    if (index <= 0 || !angoloDigitato(a))
        return;
    ui->comboAngoli->setItemText(index, QString::number(a, 'g'));
    preferitiModificati = true;
}

void DialogSceltaAngolo::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::RestoreDefaults:
        qCDebug(lcTraccia) << "QDialogButtonBox::RestoreDefaults";
        leggiParametriDefault();
        break;
    case QDialogButtonBox::Save:
        qCDebug(lcTraccia) << "QDialogButtonBox::Save";
        salvaParametriDefault();
        break;
    case QDialogButtonBox::Ok: {
        double a = 0;
        if (!angoloDigitato(a))
            return;
        if (preferitiModificati) {
            win->angoliPreferiti.clear();
            for (int i = 1; i < ui->comboAngoli->count(); ++i)
                win->angoliPreferiti.append(valoreVoce(i));
            win->finestra()->aggiornaMenuAngoliTecnigrafo();
        } else {
            win->modoOperativo = modoSegObliquo;
            win->gPOF.angoloTecnigrafoUtente = a;
        }
        win->angoloAttuale = ui->comboAngoli->currentIndex();
        accept();
        break;
    }
    default: qCDebug(lcTraccia) << button; break;
    }
}

QString DialogSceltaAngolo::fileParametri()
{
    return CartelleImpostazioni::lookupA(kFileAngoli);
}

void DialogSceltaAngolo::leggiParametriDefault()
{
    QFile file(fileParametri());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    loadParametriAngoli(in);
}

bool DialogSceltaAngolo::salvaParametriDefault()
{
    const bool ok = CartelleImpostazioni::scrivi(CartelleImpostazioni::fileUtente(kFileAngoli),
                                                 [this](QDataStream& out) { saveParametriAngoli(out); });
    if (!ok)
        utility::alertMessage(tr("Non Posso archiviare la lista degli angoli di tracciamento"));
    return ok;
}

bool DialogSceltaAngolo::loadParametriAngoli(QDataStream& in)
{
    // The whole list is read before the combo is touched: a damaged file
    // leaves the favourites as they were.
    qint32 count = 0;
    if (!StreamIO::readCount(in, count, sizeof(double)))
        return false;
    QVector<double> values;
    values.reserve(count);
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        double a = 0;
        in >> a;
        values.append(a);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    const QSignalBlocker blocker(ui->comboAngoli);
    ui->comboAngoli->clear();
    ui->comboAngoli->addItem(tr("Libero"));
    preferitiModificati = true;
    for (double a : qAsConst(values))
        ui->comboAngoli->addItem(win ? win->FormatAngle()->formatReal(a) : QString::number(a, 'g'));
    return true;
}

void DialogSceltaAngolo::saveParametriAngoli(QDataStream& out) const
{
    const int count = ui->comboAngoli->count() - 1;
    out << qint32(count);
    for (int i = 1; i <= count; ++i)
        out << valoreVoce(i);
}
