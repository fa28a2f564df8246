/*
 * Wraps one label of the form behind a setter and a getter, so callers change the text without
 * touching the form's widgets.
 */
#include "Dialog/dialogaperturadocumento.h"

#include "ui_dialogaperturadocumento.h"

DialogAperturaDocumento::DialogAperturaDocumento(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogAperturaDocumento)
{
    ui->setupUi(this);
}

DialogAperturaDocumento::~DialogAperturaDocumento()
{
    delete ui;
}

void DialogAperturaDocumento::setLabel(const QString& text)
{
    ui->label->setText(text);
}

QString DialogAperturaDocumento::label() const
{
    return ui->label->text();
}
