/*
 * Hands the form's combo box and name field to DialogListaNomi once setupUi has created them, and
 * forwards the button.
 */
#include "Dialog/dialoginsieme.h"
#include "ui_dialoginsieme.h"

DialogInsieme::DialogInsieme(QWidget* parent)
    : DialogListaNomi(parent, Insiemi, "DialogInsieme")
    , ui(new Ui::DialogInsieme)
{
    ui->setupUi(this);
    inizia(ui->comboBox, ui->lineEdit_nome);
}

DialogInsieme::~DialogInsieme()
{
    delete ui;
}

void DialogInsieme::on_pushButton_modifica_clicked()
{
    modifica();
}
