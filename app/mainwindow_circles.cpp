// The circle page of the element panel: each field goes to the selected
// circles and ellipses, or to the default circle when none is selected.
#include "mainwindow.h"

#include "app/campodigitato.h"
#include "core/myformatter.h"
#include "elements/ctipoellisserec.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

// Passes what is typed or chosen on the circle page on to the drawing. The numeric slots have
// CampoDigitato read the field and stop when it refuses the text. They then call
// applicaProprieta() on the scene with a key naming the property, as the check boxes for the link,
// the chamfer and the visible edges do. The material and opaque background slots look at the
// selection themselves and can write straight to defaultCircle(), so they also mark the window
// modified there. cerchiSelezionati() serves the background slot, and gives an empty list without
// a scene.
QList<CTipoEllisseRec*> MainWindow::cerchiSelezionati() const
{
    QList<CTipoEllisseRec*> out;
    if (!m_scene)
        return out;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->type() == CTipoEllisseRec::Type)
            out.append(static_cast<CTipoEllisseRec*>(item));
    }
    return out;
}

void MainWindow::on_lineEditRaggioX_editingFinished()
{
    double value = 0;
    // The field is read before the scene is tested, so a wrong entry is handled even with no
    // scene.
    if (!CampoDigitato::positivo(ui->lineEditRaggioX, FormatLunghezza(), 1e99, value) || !m_scene)
        return;
    m_scene->applicaProprieta(Proprieta::RaggioX, value);
}

void MainWindow::on_lineEditRaggioY_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::positivo(ui->lineEditRaggioY, FormatLunghezza(), 1e99, value) || !m_scene)
        return;
    m_scene->applicaProprieta(Proprieta::RaggioY, value);
}

void MainWindow::on_checkBoxCollegati_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::Collegamento, checked);
}

void MainWindow::on_comboBox_currentIndexChanged(int index)
{
    // Qt sends -1 when the combo box is emptied or loses its choice.
    if (index < 0)
        return;
    // Index 0 shows page 0 and every later one page 1; past 2 the page still changes but the
    // solid's type is left alone.
    ui->stackedWidgetCerchio->setCurrentIndex(index == 0 ? 0 : 1);
    if (index > 2)
        return;
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::TipoSolidoCerchio, int(index == 1   ? cilindro
                                                                    : index == 2 ? cono
                                                                                 : dueDim));
}

void MainWindow::on_lineEditQuotaC_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->lineEditQuotaC, FormatLunghezza(), -1e99, 1e99, value) || !m_scene)
        return;
    m_scene->applicaProprieta(Proprieta::QuotaEllisse, value);
}

void MainWindow::on_lineEditAltezzaC_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->lineEditAltezzaC, FormatLunghezza(), 0, 1e99, value) || !m_scene)
        return;
    m_scene->applicaProprieta(Proprieta::AltezzaEllisse, value);
}

void MainWindow::on_comboBoxMaterialeC_currentIndexChanged(int index)
{
    // Row 0 means no material, and so does an index that materiale doesn't hold; row 3 takes entry
    // 3, with no offset.
    CTipoMateriale* material = index > 0 ? materiale.value(index, nullptr) : nullptr;
    const QList<QGraphicsItem*> selected = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem*>();
    if (selected.isEmpty()) {
        defaultCircle()->setMateriale(material);
        setWindowModified(true);
    } else if (m_scene) {
        m_scene->applicaProprieta(Proprieta::MaterialeCerchio, material);
    }
    usaRenderOneFrame();
}

void MainWindow::on_checkBox_smussa_cilindro_stateChanged(int state)
{
    m_scene->applicaProprieta(Proprieta::Smussa, state != 0);
}

void MainWindow::on_checkBox_bordovisibileCerchio_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::BordiVisibiliCerchio, checked);
}

void MainWindow::on_checkBox_sfondoopacocerchio_clicked(bool checked)
{
    const QList<CTipoEllisseRec*> circles = cerchiSelezionati();
    // Only circles count here: with just a wall selected the list is empty and the default circle
    // takes the setting.
    if (circles.isEmpty())
        defaultCircle()->setSfondoOpaco(checked);
    for (CTipoEllisseRec* circle : circles) {
        circle->setSfondoOpaco(checked);
        circle->update();
    }
    setWindowModified(true);
}
