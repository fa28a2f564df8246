/*
 * Builds the form; its widgets belong to the dialog, while the ui object is deleted here.
 */
#include "print/dialogduplicatavola.h"

#include "ui_dialogduplicatavola.h"

DialogDuplicaTavola::DialogDuplicaTavola(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogDuplicaTavola)
{
    ui->setupUi(this);
}

DialogDuplicaTavola::~DialogDuplicaTavola()
{
    delete ui;
}
