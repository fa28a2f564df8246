#include "app/mainwindow.h"

#include "document/vista3d.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "scene/changequotasezionecloud.h"
#include "ui_mainwindow.h"

void MainWindow::on_checkBox_abilitasezione_clicked(bool checked)
{
    CTipoLucRec* floor = currentLayer();
    if (!floor)
        return;
    floor->setVediSezioneCloud(checked);
    vista3DDi(this)->aggiornaSezione();
    setModificato(true);
}

void MainWindow::on_checkBox_abilitasezione3D_clicked(bool checked)
{
    CTipoLucRec* floor = currentLayer();
    if (!floor)
        return;
    floor->setVediSezioneCLoud3D(checked);
    vista3DDi(this)->aggiornaSezione();
    setModificato(true);
}

void MainWindow::on_horizontalSlider_quotasezione_sliderPressed()
{
    delete m_comandoQuotaSezione;
    m_comandoQuotaSezione = new ChangeQuotaSezioneCloud(this);
}

void MainWindow::on_horizontalSlider_quotasezione_valueChanged(int value)
{
    CTipoLucRec* floor = currentLayer();
    if (!floor)
        return;
    // With no cloud to cut the floor only keeps the height: no undo step.
    if (CTipoCloudRec::nuvole(this).isEmpty()) {
        floor->setQuotaSezioneCloud(value);
        return;
    }
    // A step of the keys or the wheel is a whole change of its own.
    const bool alone = !m_comandoQuotaSezione;
    if (alone)
        on_horizontalSlider_quotasezione_sliderPressed();
    floor->setQuotaSezioneCloud(value);
    CTipoCloudRec::spostaSezioni(this, floor->getQuotaLuc() + value);
    usaRenderOneFrame();
    if (alone)
        on_horizontalSlider_quotasezione_sliderReleased();
}

void MainWindow::on_horizontalSlider_quotasezione_sliderReleased()
{
    ChangeQuotaSezioneCloud* command = m_comandoQuotaSezione;
    m_comandoQuotaSezione = nullptr;
    CTipoLucRec* floor = currentLayer();
    if (!command || !floor) {
        delete command;
        return;
    }
    command->setQuota(floor->getQuotaLuc() + ui->horizontalSlider_quotasezione->value());
    pushUndoCommand(command);
}
