#include "Dialog/dialoginputvalue.h"

#include "core/myformatter.h"
#include "document/documento.h"
#include "ui_dialoginputvalue.h"

DialogInputValue::DialogInputValue(QWidget* parent, QString title, double value)
    : QDialog(parent)
    , ui(new Ui::DialogInputValue)
    , win(Documento::di(parent))
    , m_value(value)
{
    ui->setupUi(this);
    ui->label_title->setText(title);
    if (win)
        ui->lineEdit_value->setText(win->FormatLunghezza()->formatReal(value));
}

DialogInputValue::~DialogInputValue()
{
    delete ui;
}

void DialogInputValue::on_buttonBox_accepted()
{
    // A refused value keeps the dialog open on its field: the caller only
    // ever sees an accepted dialog with a value the user meant.
    if (!win)
        return;
    double x = 0;
    if (!win->FormatLunghezza()->lineEditToReal(ui->lineEdit_value, -1e99, 1e99, x))
        return;
    m_value = x;
    accept();
}
