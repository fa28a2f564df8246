/*
 * Passes text and meter settings on to the form's label and progress bar; callers set the maximum,
 * then raise the value as the work goes on.
 */
#include "print/dialogstostampando.h"

#include "ui_dialogstostampando.h"

DialogStoStampando::DialogStoStampando(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogStoStampando)
{
    ui->setupUi(this);
    // The value over the maximum in place of a percentage: step 2 of 5 reads 2/5.
    ui->progressBar->setFormat(QStringLiteral("%v/%m"));
}

DialogStoStampando::~DialogStoStampando()
{
    delete ui;
}

void DialogStoStampando::setTesto(const QString& text)
{
    ui->label_2->setText(text);
}

void DialogStoStampando::setMeterMax(int maximum)
{
    ui->progressBar->setMaximum(maximum);
}

void DialogStoStampando::setMeterValue(int value)
{
    ui->progressBar->setValue(value);
}

void DialogStoStampando::setUndefprogressBar()
{
    // An empty range from 0 to 0 is what makes a QProgressBar show itself as busy.
    ui->progressBar->setMaximum(0);
    ui->progressBar->setMinimum(0);
    ui->progressBar->setValue(0);
    ui->progressBar->setTextVisible(false);
}

void DialogStoStampando::setTextVisible(bool visible)
{
    ui->progressBar->setTextVisible(visible);
}
