#include "Dialog/dialogimport3dmodel.h"

#include "core/myformatter.h"
#include "ui_dialogimport3dmodel.h"

DialogImport3DModel::DialogImport3DModel(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImport3DModel)
{
    ui->setupUi(this);
}

DialogImport3DModel::~DialogImport3DModel()
{
    delete ui;
}

double DialogImport3DModel::getFatConv() const
{
    // The formatter's own factor, so the units agree with the rest of the
    // program; fractional feet keep its initial 1 and read as centimetres.
    MyFormatter formatter;
    formatter.setUnitaDiMisura(MyFormatter::UnitOfMeasure(ui->comboBox_UM->currentIndex() + 1));
    return 1.0 / formatter.fattoreConversione();
}

int DialogImport3DModel::getAsseVerticale() const
{
    return ui->comboBox_asse_verticale->currentIndex();
}

bool DialogImport3DModel::getSmussaBordi() const
{
    return ui->checkBox_smussaBordi->isChecked();
}

bool DialogImport3DModel::getOttimizza() const
{
    return ui->checkBox_ottimizza->isChecked();
}
