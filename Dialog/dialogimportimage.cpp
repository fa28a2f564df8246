#include "Dialog/dialogimportimage.h"

#include <cmath>

#include "core/utility.h"
#include "ui_dialogimportimage.h"

DialogImportImage::DialogImportImage(QWidget* parent, double resolution, double naturalScale, double width,
                                     double height)
    : QDialog(parent)
    , ui(new Ui::DialogImportImage)
    , m_width(width)
    , m_height(height)
{
    ui->setupUi(this);
    ui->spinRisoluzione->setValue(qRound(resolution));
    ui->spinScala->setValue(naturalScale);
    connect(ui->spinRisoluzione, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DialogImportImage::mostraPixel);
    connect(ui->spinScala, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &DialogImportImage::mostraPixel);
    mostraPixel();
}

DialogImportImage::~DialogImportImage()
{
    delete ui;
}

double DialogImportImage::getRes() const
{
    return ui->spinRisoluzione->value();
}

double DialogImportImage::getScalaRef() const
{
    return ui->spinScala->value();
}

void DialogImportImage::mostraPixel()
{
    double h = m_height;
    double w = m_width;
    utility::calculateDimImage(getRes(), getScalaRef(), h, w);
    ui->labelPixel->setText(tr("%1 x %2 pixel").arg(std::round(w), 0, 'f', 0).arg(std::round(h), 0, 'f', 0));
}
