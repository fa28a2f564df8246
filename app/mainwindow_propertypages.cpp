// The polygon, light and point pages' handlers: each hands the typed value
// to the scene, which makes it one undo step.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <cmath>

#include <QAbstractSlider>
#include <QColorDialog>
#include <QtMath>

#include "app/campodigitato.h"
#include "app/panels/pannellielementi.h"
#include "core/myformatter.h"
#include "scene/tabellaproprieta.h"
#include "scene/scene.h"

int MainWindow::paginaPannello() const
{
    return ui ? ui->stackedWidget->currentIndex() : -1;
}

void MainWindow::mostraPulsantePadiglione(bool visible)
{
    if (ui)
        ui->toolButton_poligono_2->setVisible(visible);
}

// --- polygon page ---

void MainWindow::on_comboBox_Poligono_activated(int index)
{
    m_scene->applicaProprieta(Proprieta::Poligono2D3D, index);
}

void MainWindow::on_lineEdit_spessoresolaio_editingFinished()
{
    double value = 0;
    if (CampoDigitato::reale(ui->lineEdit_spessoresolaio, FormatLunghezza(), 0, 1e9, value))
        m_scene->applicaProprieta(Proprieta::SpessoreSolaio, value);
}

void MainWindow::on_lineEdit_quotasolaio_editingFinished()
{
    double value = 0;
    if (CampoDigitato::reale(ui->lineEdit_quotasolaio, FormatLunghezza(), -1e9, 1e9, value,
                             CampoDigitato::NonVuoto))
        m_scene->applicaProprieta(Proprieta::QuotaSolaio, value);
}

// The slope travels in degrees whatever unit the page shows.
void MainWindow::on_lineEdit_solaiopendenza_editingFinished()
{
    double value = 0;
    if (ui->radioButton_percentuale->isChecked()) {
        if (CampoDigitato::reale(ui->lineEdit_solaiopendenza, FormatCoefficienti(), -1000, 1000, value,
                                 CampoDigitato::NonVuoto))
            m_scene->applicaProprieta(Proprieta::PendenzaSolaio, qRadiansToDegrees(std::atan(value / 100)));
    } else if (CampoDigitato::reale(ui->lineEdit_solaiopendenza, FormatAngle(), -89, 89, value,
                                    CampoDigitato::NonVuoto)) {
        m_scene->applicaProprieta(Proprieta::PendenzaSolaio, value);
    }
}

void MainWindow::on_radioButtongradi_clicked()
{
    m_scene->applicaProprieta(Proprieta::TipoPendenza, int(kPenGradi));
}

void MainWindow::on_radioButton_percentuale_clicked()
{
    m_scene->applicaProprieta(Proprieta::TipoPendenza, int(kPenPercent));
}

void MainWindow::on_checkBox_solaiosopra_clicked(bool checked)
{
    m_scene->applicaProprieta(TabellaProprieta::parte(Proprieta::VediParteSolaioSopra, 0), checked);
}

void MainWindow::on_checkBox_solaiofianchi_clicked(bool checked)
{
    m_scene->applicaProprieta(TabellaProprieta::parte(Proprieta::VediParteSolaioSopra, 1), checked);
}

void MainWindow::on_checkBox_solaiosotto_clicked(bool checked)
{
    m_scene->applicaProprieta(TabellaProprieta::parte(Proprieta::VediParteSolaioSopra, 2), checked);
}

void MainWindow::on_checkBox_solaiosmussa_clicked(bool checked)
{
    m_scene->applicaProprieta(Proprieta::Smussa, checked);
}

void MainWindow::on_checkBox_complaneritavertici_clicked(bool checked)
{
    m_scene->applicaProprieta(Proprieta::Complanareita, checked);
}

// Row 0 of the material boxes is "Nessuno".
void MainWindow::on_comboBox_materialesolaiosopra_currentIndexChanged(int index)
{
    if (index >= 0)
        m_scene->applicaProprieta(TabellaProprieta::parte(Proprieta::MaterialeSolaioSopra, 0),
                                  index > 0 ? materiale.value(index, nullptr) : nullptr);
}

void MainWindow::on_comboBox_materialesolaiofianchi_currentIndexChanged(int index)
{
    if (index >= 0)
        m_scene->applicaProprieta(TabellaProprieta::parte(Proprieta::MaterialeSolaioSopra, 1),
                                  index > 0 ? materiale.value(index, nullptr) : nullptr);
}

void MainWindow::on_comboBox_solaiosotto_currentIndexChanged(int index)
{
    if (index >= 0)
        m_scene->applicaProprieta(TabellaProprieta::parte(Proprieta::MaterialeSolaioSopra, 2),
                                  index > 0 ? materiale.value(index, nullptr) : nullptr);
}

void MainWindow::on_toolButtonscorrimeno_clicked()
{
    m_scene->applicaProprieta(Proprieta::ScorriSolaio, 1);
}

void MainWindow::on_toolButtonscorripiu_clicked()
{
    m_scene->applicaProprieta(Proprieta::ScorriSolaio, -1);
}

// --- light page ---

void MainWindow::on_comboBox_tipodiluce_currentIndexChanged(int index)
{
    PannelliElementi::mostraGruppiLuce(this, index);
    m_scene->applicaProprieta(Proprieta::TipoLuce, index);
}

void MainWindow::on_checkBox_luceaccesa_clicked(bool checked)
{
    m_scene->applicaProprieta(Proprieta::LuceAccesa, checked);
}

void MainWindow::on_lineEdit_x_editingFinished()
{
    double value = 0;
    if (FormatCoordinate()->lineEditToReal(ui->lineEdit_x, -1e9, 1e9, value))
        pushUndoCommand(
            new PropertyCommand<qreal>(Proprieta::SpostamentoX, m_scene->selectedItems(), value, this));
}

// The page shows y growing upwards, the scene downwards.
void MainWindow::on_lineEdit_y_editingFinished()
{
    double value = 0;
    if (FormatCoordinate()->lineEditToReal(ui->lineEdit_y, -1e9, 1e9, value))
        pushUndoCommand(
            new PropertyCommand<qreal>(Proprieta::SpostamentoY, m_scene->selectedItems(), -value, this));
}

void MainWindow::on_lineEdit_z_editingFinished()
{
    double value = 0;
    if (FormatCoordinate()->lineEditToReal(ui->lineEdit_z, -1e9, 1e9, value))
        pushUndoCommand(
            new PropertyCommand<qreal>(Proprieta::SpostamentoZ, m_scene->selectedItems(), value, this));
}

// A dial wraps: it shows a negative angle as the same angle plus 360.
void MainWindow::direzioneDaCampo(QLineEdit* field, QAbstractSlider* dial, double min, double max,
                                  Proprieta proprieta)
{
    if (field->text().isEmpty())
        return;
    double value = 0;
    if (!FormatAngle()->lineEditToReal(field, min, max, value))
        return;
    m_scene->applicaProprieta(proprieta, value);
    const QSignalBlocker quiet(dial);
    dial->setValue(qRound(value < 0 ? value + 360 : value));
}

void MainWindow::on_lineEdit_direzioneLuceOrizzontale_3_editingFinished()
{
    direzioneDaCampo(ui->lineEdit_direzioneLuceOrizzontale_3, ui->dial_direzioneLuceorizzontale_3, -400, 400,
                     Proprieta::DirezioneOrizzontale);
}

void MainWindow::on_lineEdit_direzioneLuceVerticale_3_editingFinished()
{
    direzioneDaCampo(ui->lineEdit_direzioneLuceVerticale_3, ui->dial_direzioneLuceVerticale_3, -90, 90,
                     Proprieta::DirezioneVerticale);
}

void MainWindow::on_lineEdit_angoloSpot_3_editingFinished()
{
    direzioneDaCampo(ui->lineEdit_angoloSpot_3, ui->horizontalSlider_angoloSpot_3, 1, 150,
                     Proprieta::AngoloLuce);
}

void MainWindow::on_lineEdit_angoloSpot_Esterno_editingFinished()
{
    direzioneDaCampo(ui->lineEdit_angoloSpot_Esterno, ui->horizontalSlider_angoloSpot_Esterno, 1, 150,
                     Proprieta::AngoloEsternoLuce);
}

void MainWindow::on_pushButton_Coloreluce_4_clicked()
{
    const QColor colour = QColorDialog::getColor(ui->pushButton_Coloreluce_4->color(), this, QString());
    if (!colour.isValid())
        return;
    m_scene->applicaProprieta(Proprieta::ColoreLuce, colour);
    ui->pushButton_Coloreluce_4->setColor(colour);
    ui->pushButton_Coloreluce_4->update();
}

// --- point page ---

void MainWindow::on_comboBox_tipodipunto_currentIndexChanged(int index)
{
    if (index >= 0)
        m_scene->applicaProprieta(Proprieta::MarkerPunto, index);
}
