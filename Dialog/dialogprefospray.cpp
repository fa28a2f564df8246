/*
 * Shows the render preferences held by the viewer and writes them back when every text field can
 * be read. The form works on the viewer's own preferences object: initPref copies it into the
 * widgets and updateValues copies the widgets into it. OK and Save both go through updateValues,
 * but Save also writes the custom set to its file and leaves the dialog open. What Save or
 * RestoreDefaults has changed therefore stays when the dialog is then cancelled.
 */
#include "Dialog/dialogprefospray.h"

#include <QPushButton>

#include "Dialog/campirealiospray.h"
#include "Dialog/dialogimageoptospary.h"
#include "document/documento.h"
#include "geometry3d/osprayviewermain.h"
#include "ui_dialogprefospray.h"

namespace {
const int kSciVis = 1;
}

DialogPrefOspray::DialogPrefOspray(OSPRayViewerMain* parent)
    : QDialog(parent)
    , ui(new Ui::DialogPrefOspray)
    , m_viewer(parent)
{
    ui->setupUi(this);
    // Only rejection is connected here. OK must not close the dialog by itself, so
    // on_buttonBox_clicked calls accept once updateValues has succeeded.
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->comboBox_render->setCurrentIndex(0);
    initPref();
}

DialogPrefOspray::~DialogPrefOspray()
{
    delete ui;
}

void DialogPrefOspray::initPref()
{
    const PreferencesOSPray* p = m_viewer->preferences();
    if (p->renderName == QLatin1String("scivis"))
        ui->comboBox_render->setCurrentIndex(kSciVis);
    else if (p->renderName == QLatin1String("ao"))
        ui->comboBox_render->setCurrentIndex(-1);
    else
        ui->comboBox_render->setCurrentIndex(0);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so the
    // group has to be shown or hidden here too.
    ui->groupBox_3->setVisible(ui->comboBox_render->currentIndex() == kSciVis);
    ui->lineEdit_size_x->setText(QString::number(p->dimImg.width()));
    ui->lineEdit_size_y->setText(QString::number(p->dimImg.height()));
    ui->spinBox_nMaxIter->setValue(p->nMaxIter);
    ui->checkBox_denoise->setChecked(p->denoise);
    ui->spinBox_pixelSamples->setValue(p->pixelSamples);
    // Six significant digits are shown, and updateValues reads back that text: 0.0012345678
    // appears as 0.00123457 and is stored so.
    ui->lineEdit_varianceThreshold->setText(QString::number(p->varianceThreshold, 'g', 6));
    ui->spinBox_maxPathLength->setValue(p->maxPathLength);
    ui->spinBox_maxScatteringEvents->setValue(p->maxScatteringEvents);
    ui->spinBox_rouletteDepth->setValue(p->roulettePathLength);
    ui->spinBox_lightSamples->setValue(p->lightSamples);
    ui->lineEdit_minContribution->setText(QString::number(p->minContribution, 'g', 6));
    ui->checkBox_enableShadow->setChecked(p->enableShadow);
    ui->spinBox_aoSamples->setValue(p->aoSamples);
    ui->lineEdit_volumeSamplingRate->setText(QString::number(p->volumeSamplingRate, 'g', 6));
}

bool DialogPrefOspray::updateValues()
{
    CampiRealiOspray campi(m_viewer->documento()->FormatCoefficienti());
    int x = 0, y = 0;
    // All text fields are read into locals before the preferences are touched, and the chain below
    // stops at the first one refused.
    float variance = 0, contribution = 0, volume = 0;
    // An image below 1 x 1 never reaches the renderer.
    if (!campi.leggiIntero(ui->lineEdit_size_x, 1, x) || !campi.leggiIntero(ui->lineEdit_size_y, 1, y)
        || !campi.leggi(ui->lineEdit_varianceThreshold, variance)
        || !campi.leggi(ui->lineEdit_minContribution, contribution)
        || !campi.leggi(ui->lineEdit_volumeSamplingRate, volume))
        return false;
    PreferencesOSPray* p = m_viewer->preferences();
    // Any index other than kSciVis, even -1 for no selection, is stored as the path tracer.
    p->renderName = ui->comboBox_render->currentIndex() == kSciVis ? QStringLiteral("scivis")
                                                                   : QStringLiteral("pathtracer");
    p->dimImg = QSize(x, y);
    p->nMaxIter = ui->spinBox_nMaxIter->value();
    p->denoise = ui->checkBox_denoise->isChecked();
    p->pixelSamples = ui->spinBox_pixelSamples->value();
    p->varianceThreshold = variance;
    p->maxPathLength = ui->spinBox_maxPathLength->value();
    p->maxScatteringEvents = ui->spinBox_maxScatteringEvents->value();
    p->roulettePathLength = ui->spinBox_rouletteDepth->value();
    p->lightSamples = ui->spinBox_lightSamples->value();
    p->minContribution = contribution;
    p->enableShadow = ui->checkBox_enableShadow->isChecked();
    p->aoSamples = ui->spinBox_aoSamples->value();
    p->volumeSamplingRate = volume;
    return true;
}

bool DialogPrefOspray::savePrefOspRay()
{
    // A refused field stops before the file is written. If the writing itself fails, the viewer's
    // preferences already hold the new values.
    return updateValues() && m_viewer->saveCustomRender();
}

bool DialogPrefOspray::loadPrefOspRay(OSPRayViewerMain* viewer)
{
    return viewer->loadCustomRender();
}

void DialogPrefOspray::on_comboBox_render_activated(int index)
{
    ui->groupBox_3->setVisible(index == kSciVis);
}

void DialogPrefOspray::on_pushButton_image_option_clicked()
{
    DialogImageOptOspary dialog(m_viewer);
    dialog.exec();
}

void DialogPrefOspray::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        if (updateValues())
            accept();
        break;
    case QDialogButtonBox::Save:
        savePrefOspRay();
        break;
    case QDialogButtonBox::RestoreDefaults:
        // The viewer's preferences are replaced first, then the form is filled again from them;
        // the other way round it would show the old values.
        m_viewer->createNormalPreferences();
        initPref();
        break;
    default:
        break;
    }
}
