/*
 * Offers the file type, version and image format of an export, with the types that cannot be
 * written disabled. The version list depends on the type and is refilled whenever the type's
 * handler runs, so a version has to be chosen after the type. The getters return combo positions
 * or text as they stand.
 */
#include "dialogexportdxfdwg.h"
#include "ui_dialogexportdxfdwg.h"

#include <QStandardItemModel>

namespace {
const int kDwg = 0;
const int kDxf = 1;
const int kDwf = 3;
// A position in the version list filled for types other than kDwf: ACAD12 is 0, so ACAD2007 is 5.
// It must follow any change to that list.
const int kAcad2007 = 5;
} // namespace

DialogExportDxfDwg::DialogExportDxfDwg(QWidget* window, bool model3D)
    : QDialog(window)
    , ui(new Ui::DialogExportDxfDwg)
{
    ui->setupUi(this);
    // The list starts on DWG, so the handler filled the versions already.
    on_comboBox_Tipo_currentIndexChanged(ui->comboBox_Tipo->currentIndex());
    // If the combo's model is of another class the cast gives null: the entries then stay enabled
    // and only get the tooltip.
    auto* formati = qobject_cast<QStandardItemModel*>(ui->comboBox_Tipo->model());
    for (int i : {kDwg, kDwf}) {
        if (QStandardItem* item = formati ? formati->item(i) : nullptr)
            item->setEnabled(false);
        ui->comboBox_Tipo->setItemData(i, tr("Questo formato non può essere scritto in questa versione"),
                                       Qt::ToolTipRole);
    }
    ui->comboBox_Tipo->setCurrentIndex(kDxf);
    // This comes after the type because the handler clears the versions, and the choice with them.
    ui->comboBox_Versione->setCurrentIndex(kAcad2007);
    ui->stackedWidget->setCurrentIndex(model3D ? 1 : 0);
}

DialogExportDxfDwg::~DialogExportDxfDwg()
{
    delete ui;
}

int DialogExportDxfDwg::getTipo() const
{
    return ui->comboBox_Tipo->currentIndex();
}

int DialogExportDxfDwg::getVersione() const
{
    // The number has a meaning only together with getTipo: 1 is Xps for kDwf and ACAD13 for the
    // other types.
    return ui->comboBox_Versione->currentIndex();
}

QString DialogExportDxfDwg::getTipoImg() const
{
    return ui->comboBox_tipo_img->currentText();
}

bool DialogExportDxfDwg::getSplitFace() const
{
    return ui->radioButton_splitFace->isChecked();
}

void DialogExportDxfDwg::on_comboBox_Tipo_currentIndexChanged(int index)
{
    ui->comboBox_Versione->clear();
    if (index == kDwf) {
        ui->comboBox_Versione->addItems({QStringLiteral("v6.0"), QStringLiteral("Xps")});
        ui->groupBox_img_format->hide();
    } else {
        ui->comboBox_Versione->addItems({QStringLiteral("ACAD12"), QStringLiteral("ACAD13"), QStringLiteral("ACAD14"),
                                         QStringLiteral("ACAD2000"), QStringLiteral("ACAD2004"),
                                         QStringLiteral("ACAD2007"), QStringLiteral("ACAD2010"),
                                         QStringLiteral("ACAD2014"), QStringLiteral("ACAD2018")});
        ui->groupBox_img_format->show();
    }
}
