#include "Dialog/dialogimportimage.h"

#include <cmath>
#include <limits>

#include <QLineEdit>

#include "core/letturaxyz.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "ui_dialogimportimage.h"

namespace {

constexpr double kByteMega = 1048576.0;

// The formatter shows what it writes; with no window the C form stands in.
QString senzaDecimali(Documento* win, double value)
{
    return win ? win->FormatCoefficienti()->formatReal(value, 0, 0) : QString::number(value, 'f', 0);
}

} // namespace

DialogImportImage::DialogImportImage(QWidget* parent, double res, double scale, double width, double height)
    : QDialog(parent)
    , ui(new Ui::DialogImportImage)
    , win(Documento::di(parent))
    , m_width(width)
    , m_height(height)
    , m_res(res)
    , m_scala(scale)
{
    ui->setupUi(this);
    connect(ui->comboBox_risoluzione, &QComboBox::editTextChanged, this, &DialogImportImage::mostraPixel);
    connect(ui->comboBox_scala_rif, &QComboBox::editTextChanged, this, &DialogImportImage::mostraPixel);
    ui->comboBox_scala_rif->setEditText(senzaDecimali(win, scale));
    // A file's own resolution is trusted only within reason.
    if (!(res >= 1 && res <= 99999))
        m_res = 72;
    ui->comboBox_risoluzione->setEditText(senzaDecimali(win, m_res));
    if (width == 0)
        ui->groupBox->hide();
    // Until OK reads them again, the answers are the numbers shown.
    LetturaXYZ::leggiNumero(ui->comboBox_scala_rif->currentText(), m_scala);
    LetturaXYZ::leggiNumero(ui->comboBox_risoluzione->currentText(), m_res);
    mostraPixel();
}

DialogImportImage::~DialogImportImage()
{
    delete ui;
}

void DialogImportImage::mostraPixel()
{
    double r = 0;
    double n = 0;
    if (!LetturaXYZ::leggiNumero(ui->comboBox_risoluzione->currentText(), r)
        || !LetturaXYZ::leggiNumero(ui->comboBox_scala_rif->currentText(), n) || r < 1 || !(n > 0)) {
        // Nothing sensible to announce for what is typed so far.
        ui->label_width->clear();
        return;
    }
    double w = m_width;
    double h = m_height;
    utility::calculateDimImage(r, n, h, w);
    const double mega = w * 4 * h / kByteMega;
    const QString mb = win ? win->FormatCoefficienti()->formatReal(mega, 0, 4) : QString::number(mega, 'f', 4);
    ui->label_width->setText(
        tr("%1 x %2 (%3 MB)").arg(std::round(w), 0, 'f', 0).arg(std::round(h), 0, 'f', 0).arg(mb));
}

void DialogImportImage::on_buttonBox_accepted()
{
    MyFormatter plain;
    MyFormatter* formatter = win ? win->FormatCoefficienti() : &plain;
    double scala = 0;
    double res = 0;
    // A scale of 0 would make a picture of no size, a negative one a mirror.
    if (!formatter->lineEditToReal(ui->comboBox_scala_rif->lineEdit(), std::numeric_limits<double>::min(), 1e99,
                                   scala))
        return;
    if (!formatter->lineEditToReal(ui->comboBox_risoluzione->lineEdit(), 1, 1e99, res))
        return;
    m_scala = scala;
    m_res = res;
    accept();
}
