/*
 * Builds the wait box and lends out its progress bar, which is valid only while the dialog lives.
 */
#include "dialoginterpretadwg.h"
#include "ui_dialoginterpretadwg.h"

DialogInterpretaDWG::DialogInterpretaDWG(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogInterpretaDWG)
{
    ui->setupUi(this);
}

DialogInterpretaDWG::~DialogInterpretaDWG()
{
    delete ui;
}

QProgressBar* DialogInterpretaDWG::progressBar() const
{
    return ui->progressBar;
}
