/*
 * Wraps its form thinly: callers set the label's text and move the bar through a pointer that is
 * valid only while the dialog lives.
 */
#include "dialogreadwritedxfdwg.h"
#include "ui_dialogreadwritedxfdwg.h"

DialogReadWriteDxfDwg::DialogReadWriteDxfDwg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogReadWriteDxfDwg)
{
    ui->setupUi(this);
}

DialogReadWriteDxfDwg::~DialogReadWriteDxfDwg()
{
    delete ui;
}

void DialogReadWriteDxfDwg::setNameFile(const QString& text)
{
    ui->label_path->setText(text);
}

QProgressBar* DialogReadWriteDxfDwg::progressBar() const
{
    return ui->progressBar;
}
