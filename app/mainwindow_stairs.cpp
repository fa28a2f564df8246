// The stair page of the element panel: each field is one undo step over the
// selected stairs, or over the default stair when none is selected.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/campodigitato.h"
#include "core/myformatter.h"
#include "scene/scene.h"

namespace {

// Upper bound shared by most length fields of the page; the starting height and the tread depth
// have bounds of their own.
constexpr double kLimite = 1e10;

} // namespace

// The scene is tested first, so without one the field is not even read. The property is applied
// only when the reading succeeds. This is the one length here that may be negative: -1.5 is within
// its range, while the other lengths start at 0.
void MainWindow::on_lineEdit_quotainiziale_editingFinished()
{
    double value = 0;
    if (m_scene && CampoDigitato::reale(ui->lineEdit_quotainiziale, FormatLunghezza(), -1e99, 1e99, value))
        m_scene->applicaProprieta(Proprieta::QuotaIniziale, value);
}

void MainWindow::on_lineEdit_pedata_editingFinished()
{
    double value = 0;
    // The tread depth stops at 10000 instead of kLimite.
    if (m_scene && CampoDigitato::reale(ui->lineEdit_pedata, FormatLunghezza(), 0, 10000, value))
        m_scene->applicaProprieta(Proprieta::Pedata, value);
}

void MainWindow::on_lineEdit_pedatevisibili_editingFinished()
{
    int value = 0;
    // A plain count, read as an integer with the coefficient format instead of the length one.
    // Zero is accepted here, unlike in the total number of treads.
    if (m_scene && CampoDigitato::intero(ui->lineEdit_pedatevisibili, FormatCoefficienti(), 0, 10000, value))
        m_scene->applicaProprieta(Proprieta::PedateVis, value);
}

void MainWindow::on_lineEdit_numeropedate_editingFinished()
{
    int value = 0;
    // The lower bound is 1, so a flight can't be left without treads from this field; 0 and 1001
    // are both out of range.
    if (m_scene && CampoDigitato::intero(ui->lineEdit_numeropedate, FormatCoefficienti(), 1, 1000, value))
        m_scene->applicaProprieta(Proprieta::NumeroPedate, value);
}

void MainWindow::on_lineEdit_dislivello_editingFinished()
{
    double value = 0;
    // Total rise and riser height are sent as two separate properties. Nothing here derives one
    // from the other, so any link between them belongs to the code that applies the property.
    if (m_scene && CampoDigitato::reale(ui->lineEdit_dislivello, FormatLunghezza(), 0, kLimite, value))
        m_scene->applicaProprieta(Proprieta::Dislivello, value);
}

void MainWindow::on_lineEdit_alzata_editingFinished()
{
    double value = 0;
    if (m_scene && CampoDigitato::reale(ui->lineEdit_alzata, FormatLunghezza(), 0, kLimite, value))
        m_scene->applicaProprieta(Proprieta::Alzata, value);
}

void MainWindow::on_lineEdit_spessoresoletta_editingFinished()
{
    double value = 0;
    if (m_scene && CampoDigitato::reale(ui->lineEdit_spessoresoletta, FormatLunghezza(), 0, kLimite, value))
        m_scene->applicaProprieta(Proprieta::SpessoreSoletta, value);
}

void MainWindow::on_lineEdit_largezza_editingFinished()
{
    double value = 0;
    if (m_scene && CampoDigitato::reale(ui->lineEdit_largezza, FormatLunghezza(), 0, kLimite, value))
        m_scene->applicaProprieta(Proprieta::LarghezzaScala, value);
}

void MainWindow::on_lineEdit_pianerottoloiniziale_editingFinished()
{
    double value = 0;
    // Zero is within the range, for the landing at the start as for the one at the end.
    if (m_scene
        && CampoDigitato::reale(ui->lineEdit_pianerottoloiniziale, FormatLunghezza(), 0, kLimite, value))
        m_scene->applicaProprieta(Proprieta::PianerottoloIniziale, value);
}

void MainWindow::on_lineEdit_pianerottolofine_editingFinished()
{
    double value = 0;
    if (m_scene && CampoDigitato::reale(ui->lineEdit_pianerottolofine, FormatLunghezza(), 0, kLimite, value))
        m_scene->applicaProprieta(Proprieta::PianerottoloFinale, value);
}

// The row number itself is the value sent, row 2 as 2, so reordering the box's rows changes what a
// choice means. Row -1, which Qt reports when the box is emptied or has no current row, is
// ignored.
void MainWindow::on_comboBox_ventaglioiniziale_currentIndexChanged(int index)
{
    if (m_scene && index >= 0)
        m_scene->applicaProprieta(Proprieta::VentaglioIniziale, index);
}

void MainWindow::on_comboBox_ventagliofinale_currentIndexChanged(int index)
{
    if (m_scene && index >= 0)
        m_scene->applicaProprieta(Proprieta::VentaglioFinale, index);
}

// Qt emits clicked only for the user's action, not for setChecked, so filling the page from code
// does not come back here as an edit.
void MainWindow::on_checkBox_mostrafreccia_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::MostraFreccia, checked);
}

void MainWindow::on_lineEdit_spessorepedata_editingFinished()
{
    double value = 0;
    if (m_scene && CampoDigitato::reale(ui->lineEdit_spessorepedata, FormatLunghezza(), 0, kLimite, value))
        m_scene->applicaProprieta(Proprieta::SpessorePedata, value);
}

void MainWindow::on_lineEdit_aggettopedata_editingFinished()
{
    double value = 0;
    if (m_scene && CampoDigitato::reale(ui->lineEdit_aggettopedata, FormatLunghezza(), 0, kLimite, value))
        m_scene->applicaProprieta(Proprieta::AggettoPedata, value);
}

void MainWindow::on_checkBox_mostrastruttura_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::MostraStruttura, checked);
}

// Row 0 of the material boxes is "Nessuno".
static CTipoMateriale* materialeDellaRiga(MainWindow* win, int row)
{
    // Row 3 reads entry 3 of materiale, without a shift, so the box and materiale must keep the
    // same numbering. A row with no entry gives null, the same as row 0, and null is passed on as
    // the choice of no material.
    return row > 0 ? win->materiale.value(row, nullptr) : nullptr;
}

void MainWindow::on_comboBox_materialepedate_currentIndexChanged(int index)
{
    // Row -1 must stop here: materialeDellaRiga would turn it into null, and emptying the box
    // would strip the material from the stairs.
    if (!m_scene || index < 0)
        return;
    m_scene->applicaProprieta(Proprieta::MaterialePedata, materialeDellaRiga(this, index));
    // Requested after the property is set, so that the 3D view draws the new material.
    usaRenderOneFrame();
}

void MainWindow::on_comboBox_materialealzate_currentIndexChanged(int index)
{
    if (!m_scene || index < 0)
        return;
    m_scene->applicaProprieta(Proprieta::MaterialeAlzata, materialeDellaRiga(this, index));
    usaRenderOneFrame();
}

// This signal also fires when code changes the current row, so whoever fills the material boxes
// must block their signals if no edit is meant.
void MainWindow::on_comboBox_materialefianchi_currentIndexChanged(int index)
{
    if (!m_scene || index < 0)
        return;
    m_scene->applicaProprieta(Proprieta::MaterialeFianchi, materialeDellaRiga(this, index));
    usaRenderOneFrame();
}

void MainWindow::on_comboBox_materialeinferiore_currentIndexChanged(int index)
{
    if (!m_scene || index < 0)
        return;
    m_scene->applicaProprieta(Proprieta::MaterialeInferiore, materialeDellaRiga(this, index));
    usaRenderOneFrame();
}
