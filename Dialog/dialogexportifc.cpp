#include "Dialog/dialogexportifc.h"

#include "ui_dialogexportifc.h"

DialogExportIFC::DialogExportIFC(QWidget* parent) : QDialog(parent), ui(new Ui::DialogExportIFC)
{
    ui->setupUi(this);
    // The form keeps a fourth schema that no file of ours is written in.
    ui->radioButton_version4->hide();
}

DialogExportIFC::~DialogExportIFC()
{
    delete ui;
}

int DialogExportIFC::getVersion() const
{
    if (ui->radioButton_version2->isChecked())
        return 1;
    if (ui->radioButton_version3->isChecked())
        return 2;
    if (ui->radioButton_version4->isChecked())
        return 3;
    return 0;
}
