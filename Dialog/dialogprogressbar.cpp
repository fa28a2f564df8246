/*
 * Drives a progress dialog through free functions that write its widgets directly. The init call
 * names the file and leaves the bar busy, update calls turn it into a percentage and refresh the
 * figures at intervals, and the status call makes it busy again. The counters and the start time
 * belong to the caller and come in with each call; nothing here stores them.
 */
#include "Dialog/dialogprogressbar.h"

#include <QCoreApplication>
#include <QTime>

#include <cmath>

#include "ui_dialogprogressbar.h"

namespace {

constexpr qint64 kGiorno = 24LL * 3600 * 1000;

void mostra(DialogProgressBar* dialog)
{
    dialog->repaint();
    // Lets the window redraw while the import holds the thread. Other pending events are handled
    // too, so slots can run inside this call.
    QCoreApplication::processEvents();
}

// The L in the pattern asks for the locale's digit grouping: 1234567 reads 1.234.567 under an
// Italian locale.
QString conta(qint64 n)
{
    return QStringLiteral("%L1").arg(n);
}

} // namespace

DialogProgressBar::DialogProgressBar(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogProgressBar)
{
    ui->setupUi(this);
    // "Courier New" may be missing: any fixed-pitch face will do.
    for (QLabel* label : {ui->label, ui->label_puntiLetti, ui->label_2, ui->label_puntiInseriti, ui->label_3,
                          ui->label_tempo}) {
        QFont font = label->font();
        font.setStyleHint(QFont::TypeWriter);
        label->setFont(font);
    }
}

DialogProgressBar::~DialogProgressBar()
{
    delete ui;
}

QString DialogProgressBar::tempoRimasto(qint64 elapsed, qint64 read, qint64 total)
{
    if (read <= 0)
        return QString();
    // Projects the whole time from the share read, then takes off the time spent: 100 of 400
    // points in 2000 ms give 8000 ms in all and 6000 left, shown as 00:00:06.
    const double left = std::trunc(double(elapsed) / double(read) * double(total)) - double(elapsed);
    // Written as a negated range so that NaN is refused too. A read count above total gives a
    // negative rest and an empty text.
    if (!(left >= 0 && left < double(kGiorno)))
        return QString();
    return QTime::fromMSecsSinceStartOfDay(int(left)).toString();
}

void initProgressBarDialog(DialogProgressBar* dialog, qint64 total, const QString& fileName, int fileIndex,
                           int fileCount, qint64 inserted)
{
    Ui::DialogProgressBar* ui = dialog->ui;
    ui->label_nomefile->setText(fileName);
    ui->label_numfile->setText(QString::number(fileIndex + 1) + QLatin1Char('/') + QString::number(fileCount));
    ui->label_puntiLetti->setText(conta(0) + QStringLiteral(" / ") + conta(total));
    ui->label_puntiInseriti->setText(conta(inserted));
    ui->label_tempo->setText(QStringLiteral("0,00"));
    // Qt shows a range of 0 to 0 as a busy bar.
    ui->progressBar->setRange(0, 0);
    ui->label_progressbar->setText(DialogProgressBar::tr("Preparazione..."));
    mostra(dialog);
}

void updateProgressBarDialog(DialogProgressBar* dialog, qint64 read, qint64 total, int startTime, qint64 inserted,
                             qint64 step)
{
    Ui::DialogProgressBar* ui = dialog->ui;
    // Stands before the step test, so the busy bar ends at the first item even when that call
    // shows nothing else.
    if (read <= 1) {
        ui->label_progressbar->setText(DialogProgressBar::tr("Importazione..."));
        ui->progressBar->setRange(0, 100);
    }
    // The zero test comes first because the remainder of a division by zero is undefined.
    if (step <= 0 || read % step != 0)
        return;
    if (total != 0)
        ui->progressBar->setValue(int(100.0 * double(read) / double(total)));
    ui->progressBar->repaint();
    const QTime now = QTime::currentTime();
    const qint64 elapsed = (now.isValid() ? now.msecsSinceStartOfDay() : 0) - qint64(startTime);
    ui->label_tempo->setText(DialogProgressBar::tempoRimasto(elapsed, read, total));
    ui->label_puntiLetti->setText(conta(read) + QStringLiteral(" / ") + conta(total));
    ui->label_puntiInseriti->setText(conta(inserted));
    mostra(dialog);
}

void statoProgressBarDialog(DialogProgressBar* dialog, const QString& status)
{
    Ui::DialogProgressBar* ui = dialog->ui;
    if (!status.isEmpty())
        ui->label_progressbar->setText(status);
    ui->progressBar->setRange(0, 0);
    mostra(dialog);
}
