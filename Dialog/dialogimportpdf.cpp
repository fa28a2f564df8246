#include "Dialog/dialogimportpdf.h"

#include <limits>

#include <QLineEdit>

#include "core/myformatter.h"
#include "document/documento.h"
#include "ui_dialogimportpdf.h"

DialogImportPdf::DialogImportPdf(QWidget* parent, double res, double scale, int page)
    : QDialog(parent)
    , ui(new Ui::DialogImportPdf)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    MyFormatter plain;
    MyFormatter* formatter = win ? win->FormatCoefficienti() : &plain;
    ui->comboBox_scala_rif->setEditText(formatter->formatReal(scale, 0, 0));
    ui->comboBox_risoluzione->setEditText(formatter->formatReal(res, 0, 0));
    ui->spinBox->setValue(page);
}

DialogImportPdf::~DialogImportPdf()
{
    delete ui;
}

quint16 DialogImportPdf::getNumPag() const
{
    return quint16(ui->spinBox->value());
}

bool DialogImportPdf::getBackground() const
{
    return ui->checkBox_background->isChecked();
}

void DialogImportPdf::on_buttonBox_accepted()
{
    MyFormatter plain;
    MyFormatter* formatter = win ? win->FormatCoefficienti() : &plain;
    double scala = 0;
    int res = 0;
    // The page is rendered at a whole number of dots per inch; an empty or
    // zero one would divide by zero, a scale of 0 or less makes no picture.
    if (!formatter->lineEditToReal(ui->comboBox_scala_rif->lineEdit(), std::numeric_limits<double>::min(), 1e99,
                                   scala))
        return;
    if (!formatter->lineEditToInt(ui->comboBox_risoluzione->lineEdit(), 1, 65535, res))
        return;
    m_scala = scala;
    m_res = quint16(res);
    accept();
}
