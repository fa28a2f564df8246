/*
 * Checks the scale when OK is pressed and keeps no copy of the answers: each getter reads its
 * widget at the moment of the call. The caller therefore has to ask while the dialog object still
 * exists, and gets whatever the form then holds. The document serves only to supply the formatter
 * that checks the scale.
 */
#include "Dialog/dialogimportpdfoptions.h"

#include <limits>

#include "core/letturaxyz.h"
#include "core/myformatter.h"
#include "core/tracce.h"
#include "document/documento.h"
#include "ui_dialogimportpdfoptions.h"

DialogImportPdfOptions::DialogImportPdfOptions(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImportPdfOptions)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    // A whole number with no decimal or group sign, so it needs no formatter to be written.
    ui->lineEdit_scale->setText(QStringLiteral("100"));
    ui->spinBox_numPag->setValue(1);
}

DialogImportPdfOptions::~DialogImportPdfOptions()
{
    delete ui;
}

void DialogImportPdfOptions::on_buttonBox_accepted()
{
    // Declared outside the choice below because formatter may point to it until the function ends.
    MyFormatter plain;
    MyFormatter* formatter = win ? win->FormatCoefficienti() : &plain;
    // Receives the checked number and is then dropped; getScale reads the text again. With the
    // smallest positive normal double as lower bound, 0 and -100 are refused and 0.5 is taken.
    double scale = 0;
    // A scale of 0 would import a page of no size, a negative one a mirror.
    if (!formatter->lineEditToReal(ui->lineEdit_scale, std::numeric_limits<double>::min(), 1e99, scale))
        return;
    accept();
}

int DialogImportPdfOptions::getNumPage() const
{
    qCDebug(lcTraccia) << "valore" << ui->spinBox_numPag->value() << ui->spinBox_numPag->text();
    return ui->spinBox_numPag->value();
}

double DialogImportPdfOptions::getScale() const
{
    double value = 0;
    if (!LetturaXYZ::leggiNumero(ui->lineEdit_scale->text(), value))
        return 0;
    return value;
}

double DialogImportPdfOptions::getRotation() const
{
    return ui->comboBox_rotation->currentText().toDouble();
}

bool DialogImportPdfOptions::getVector_Geom() const
{
    return ui->checkBox_Vector_Geom->isChecked();
}

bool DialogImportPdfOptions::getSolidFill() const
{
    return ui->checkBox_Solid_Fill->isChecked();
}

bool DialogImportPdfOptions::getTrueTypeText() const
{
    return ui->checkBox_TrueType_Text->isChecked();
}

bool DialogImportPdfOptions::getRasterImage() const
{
    return ui->checkBox_Raster_Image->isChecked();
}

bool DialogImportPdfOptions::getShadingObject() const
{
    return ui->checkBox_Shading_Object->isChecked();
}

bool DialogImportPdfOptions::getWidget() const
{
    return ui->checkBox_Widgets->isChecked();
}

bool DialogImportPdfOptions::getJoinSegArc() const
{
    return ui->checkBox_Join_Seg_Arc->isChecked();
}

bool DialogImportPdfOptions::getConvertSolidFillHatches() const
{
    return ui->checkBox_Convert_SolidFill_Hatches->isChecked();
}

bool DialogImportPdfOptions::getLineWeight() const
{
    return ui->checkBox_LineWeight->isChecked();
}

bool DialogImportPdfOptions::get2D_optimization() const
{
    return ui->checkBox__2D_Optimization->isChecked();
}

bool DialogImportPdfOptions::getUse_RGB_Color() const
{
    return ui->checkBox_Use_RGB_Color->isChecked();
}

bool DialogImportPdfOptions::getClipping() const
{
    return ui->checkBox_Clipping->isChecked();
}

bool DialogImportPdfOptions::getClipPageBorder() const
{
    return ui->checkBox_Clip_Page_Border->isChecked();
}

bool DialogImportPdfOptions::getClipImage() const
{
    return ui->checkBox_Clip_Image->isChecked();
}
