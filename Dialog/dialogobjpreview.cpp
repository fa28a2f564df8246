/*
 * Closes with the chosen picture as the result of exec(); transparency is read from the form, so
 * ask before the dialog is destroyed.
 */
#include "Dialog/dialogobjpreview.h"

#include "ui_dialogobjpreview.h"

DialogObjPreview::DialogObjPreview(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogObjPreview)
{
    ui->setupUi(this);
}

DialogObjPreview::~DialogObjPreview()
{
    delete ui;
}

bool DialogObjPreview::isTrasparent() const
{
    return ui->checkBox_isBackgroundTransparent->isChecked();
}

void DialogObjPreview::on_pushButton_pianta_clicked()
{
    // kPianta equals QDialog::Rejected, both 0.
    done(kPianta);
}

void DialogObjPreview::on_pushButton_3d_clicked()
{
    done(kVista3D);
}

void DialogObjPreview::on_pushButton_vr_clicked()
{
    done(kVistaVettoriale);
}
