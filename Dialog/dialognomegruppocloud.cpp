/*
 * Copies the typed text into m_nomeGruppo on acceptance and then closes; a cancel leaves the
 * earlier value, at first an empty one.
 */
#include "Dialog/dialognomegruppocloud.h"

#include "ui_dialognomegruppocloud.h"

DialogNomeGruppoCLoud::DialogNomeGruppoCLoud(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogNomeGruppoCLoud)
{
    ui->setupUi(this);
}

DialogNomeGruppoCLoud::~DialogNomeGruppoCLoud()
{
    delete ui;
}

void DialogNomeGruppoCLoud::on_buttonBox_accepted()
{
    m_nomeGruppo = ui->lineEdit_nomegruppo->text();
    accept();
}
