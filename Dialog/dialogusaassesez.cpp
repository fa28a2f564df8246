#include "Dialog/dialogusaassesez.h"

#include "ui_dialogusaassesez.h"

DialogUsaAsseSez::DialogUsaAsseSez(QWidget* parent) : QDialog(parent), ui(new Ui::DialogUsaAsseSez)
{
    ui->setupUi(this);
}

DialogUsaAsseSez::~DialogUsaAsseSez()
{
    delete ui;
}

void DialogUsaAsseSez::on_pushButton_VersoBasso_clicked()
{
    done(kVersoBasso);
}

void DialogUsaAsseSez::on_pushButton_VersoAlto_clicked()
{
    done(kVersoAlto);
}
