/*
 * Shows the viewer's tone mapping options as text and writes them back at OK. Values travel from
 * the viewer's option record to the fields in mostraValori and return in memorizza, which reads
 * all the numbers before it stores the first. The dialog keeps no copy of its own, so restoring
 * the defaults changes the viewer at once.
 */
#include "Dialog/dialogimageoptospary.h"

#include <QPushButton>

#include "Dialog/campirealiospray.h"
#include "document/documento.h"
#include "geometry3d/osprayviewermain.h"
#include "ui_dialogimageoptospary.h"

DialogImageOptOspary::DialogImageOptOspary(OSPRayViewerMain* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImageOptOspary)
    , m_viewer(parent)
{
    // on_buttonBox_clicked has no connect here: setupUi ties it by its name, which must keep
    // matching the button box's.
    ui->setupUi(this);
    // OK closes only on numbers: it is answered in on_buttonBox_clicked.
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    mostraValori();
}

DialogImageOptOspary::~DialogImageOptOspary()
{
    delete ui;
}

void DialogImageOptOspary::mostraValori()
{
    const ImageOptionOSPray* o = m_viewer->imageOptions();
    // Six significant digits are shown, and OK reads the text back: 1.23456789 appears and returns
    // as 1.23457.
    ui->lineEdit_exposure->setText(QString::number(o->exposure, 'g', 6));
    ui->lineEdit_contrast->setText(QString::number(o->contrast, 'g', 6));
    ui->lineEdit_shoulder->setText(QString::number(o->shoulder, 'g', 6));
    ui->lineEdit_midIn->setText(QString::number(o->midIn, 'g', 6));
    ui->lineEdit_midOut->setText(QString::number(o->midOut, 'g', 6));
    ui->lineEdit_hdrMax->setText(QString::number(o->hdrMax, 'g', 6));
    ui->checkBox_acesColor->setChecked(o->acesColor);
}

bool DialogImageOptOspary::memorizza()
{
    CampiRealiOspray campi(m_viewer->documento()->FormatCoefficienti());
    // These are filled one after another and the chain stops at the first refusal. They are used
    // only once all six have been read, so a bad last field leaves the viewer's options untouched.
    float exposure, contrast, shoulder, midIn, midOut, hdrMax;
    if (!campi.leggi(ui->lineEdit_exposure, exposure) || !campi.leggi(ui->lineEdit_contrast, contrast)
        || !campi.leggi(ui->lineEdit_shoulder, shoulder) || !campi.leggi(ui->lineEdit_midIn, midIn)
        || !campi.leggi(ui->lineEdit_midOut, midOut) || !campi.leggi(ui->lineEdit_hdrMax, hdrMax))
        return false;
    ImageOptionOSPray* o = m_viewer->imageOptions();
    o->exposure = exposure;
    o->contrast = contrast;
    o->shoulder = shoulder;
    o->midIn = midIn;
    o->midOut = midOut;
    o->hdrMax = hdrMax;
    o->acesColor = ui->checkBox_acesColor->isChecked();
    return true;
}

void DialogImageOptOspary::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        if (memorizza())
            accept();
        break;
    case QDialogButtonBox::RestoreDefaults:
        // Cancelling afterwards does not bring the earlier values back; the fields are refilled to
        // show what the viewer now holds.
        m_viewer->resetDefaultImgOpt();
        mostraValori();
        break;
    default:
        break;
    }
}
