/*
 * Copies the caller's three strings into labels once, at construction; a later change of printer
 * or page does not reach a dialog already built.
 */
#include "print/dialogfastprint.h"

#include "ui_dialogfastprint.h"

DialogFastPrint::DialogFastPrint(QWidget* parent, const QString& printer, const QString& page,
                                 const QString& orientation)
    : QDialog(parent)
    , ui(new Ui::DialogFastPrint)
{
    ui->setupUi(this);
    ui->label_namePrinter->setText(printer);
    ui->label_namePage->setText(page);
    ui->label_namePrinter_Orientation->setText(orientation);
}

DialogFastPrint::~DialogFastPrint()
{
    delete ui;
}
