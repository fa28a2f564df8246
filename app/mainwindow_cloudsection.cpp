// The clouds' horizontal section from the cloud panel: its height on the
// current floor and its thickness, a drag or a key step one undo step each.
#include "app/mainwindow.h"

#include "core/myformatter.h"
#include "document/vista3d.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "scene/changequotasezionecloud.h"
#include "scene/changespessoresezionecloud.h"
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
    {
        const QSignalBlocker quiet(ui->lineEdit_quotasezione);
        ui->lineEdit_quotasezione->setText(FormatLunghezza()->formatReal(value));
    }
    ui->label_quotasezione->setText(FormatLunghezza()->formatReal(floor->getQuotaLuc() + value));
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
    aggiornaSopraSotto();
    command->setQuota(floor->getQuotaLuc() + ui->horizontalSlider_quotasezione->value());
    pushUndoCommand(command);
}

void MainWindow::on_lineEdit_quotasezione_editingFinished()
{
    QLineEdit* field = ui->lineEdit_quotasezione;
    CTipoLucRec* floor = currentLayer();
    if (!floor || field->text().isEmpty() || !field->isModified())
        return;
    field->setModified(false);
    double value = 0;
    if (!FormatLunghezza()->lineEditToReal(field, -1e99, 1e99, value))
        return;
    auto* command = new ChangeQuotaSezioneCloud(this);
    command->setQuota(floor->getQuotaLuc() + value);
    pushUndoCommand(command);
    aggiornaSopraSotto();
}

void MainWindow::on_horizontalSlider_spessoresezione_sliderPressed()
{
    delete m_comandoSpessoreSezione;
    m_comandoSpessoreSezione = new ChangeSpessoreSezioneCloud(this);
}

void MainWindow::on_horizontalSlider_spessoresezione_valueChanged(int value)
{
    // A step of the keys or the wheel is a whole change of its own; the
    // command alone sets the window's thickness, so it and the clouds agree.
    const bool alone = !m_comandoSpessoreSezione;
    if (alone)
        on_horizontalSlider_spessoresezione_sliderPressed();
    {
        const QSignalBlocker quiet(ui->lineEdit_spessoresezione);
        ui->lineEdit_spessoresezione->setText(FormatLunghezza()->formatReal(value));
    }
    CTipoCloudRec::spessoreSezioni(this, value);
    usaRenderOneFrame();
    if (alone)
        on_horizontalSlider_spessoresezione_sliderReleased();
}

void MainWindow::on_horizontalSlider_spessoresezione_sliderReleased()
{
    ChangeSpessoreSezioneCloud* command = m_comandoSpessoreSezione;
    m_comandoSpessoreSezione = nullptr;
    if (!command)
        return;
    command->setSpessore(ui->horizontalSlider_spessoresezione->value());
    pushUndoCommand(command);
}

void MainWindow::on_lineEdit_spessoresezione_editingFinished()
{
    QLineEdit* field = ui->lineEdit_spessoresezione;
    if (field->text().isEmpty() || !field->isModified())
        return;
    field->setModified(false);
    double value = 0;
    if (!FormatLunghezza()->lineEditToReal(field, 1, 1000, value))
        return;
    auto* command = new ChangeSpessoreSezioneCloud(this);
    command->setSpessore(value);
    pushUndoCommand(command);
}
