// The default rectangle and the rectangle page of the element panel.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <functional>

#include <QLineEdit>

#include "app/campodigitato.h"
#include "app/panelchoicevalues.h"
#include "core/myformatter.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"
#include "app/panels/pannellielementi.h"

namespace {

// The selected rectangles; none means the page edits the default one.
QList<CTipoRetRec*> rettangoliSelezionati(Scene* scene)
{
    QList<CTipoRetRec*> out;
    if (!scene)
        return out;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (auto* r = qgraphicsitem_cast<CTipoRetRec*>(item))
            out.append(r);
    }
    return out;
}

} // namespace

// Applies edit to the rectangles the page stands for and shows the result,
// for what the page changes without an undo step: a change of the drawing
// is made at once and marks the document.
static void modificaRettangoli(MainWindow* win, const std::function<void(CTipoRetRec*)>& edit)
{
    const QList<CTipoRetRec*> rects = rettangoliSelezionati(win->scene());
    if (rects.isEmpty()) {
        edit(win->defaultRect());
    } else {
        for (CTipoRetRec* r : rects) {
            edit(r);
            r->update();
        }
        win->setWindowModified(true);
    }
    PannelliElementi::riempiRettangolo(win);
}

void MainWindow::on_comboBoxRettangolo_currentIndexChanged(int index)
{
    ui->stackedWidget_Rettangolo->setCurrentIndex(PanelChoiceValues::rectPage(index));
    const int solid = PanelChoiceValues::rectSolid(index);
    if (solid < 0)
        return;
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::TipoSolidoRettangolo, int(tipoSolido(solid)));
}

void MainWindow::on_lineEditBase_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::positivo(ui->lineEditBase, FormatLunghezza(), 1e99, value))
        return;
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::BaseRec, value);
}

void MainWindow::on_lineEditAltezza_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::positivo(ui->lineEditAltezza, FormatLunghezza(), 1e99, value))
        return;
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::AltezzaRec, value);
}

void MainWindow::on_checkBoxCollegati_2_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::CollegamentoRec, checked);
}

void MainWindow::on_checkBox_bordovisibileRettangolo_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::BordiVisibiliRettangolo, checked);
}

void MainWindow::on_checkBox_sfondoopacorett_clicked(bool checked)
{
    modificaRettangoli(this, [checked](CTipoRetRec* r) { r->setSfondoOpaco(checked); });
}

void MainWindow::on_lineEditQuotaR_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->lineEditQuotaR, FormatLunghezza(), -1e99, 1e99, value))
        return;
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::QuotaRec3D, value);
}

void MainWindow::on_lineEditAltezzaR_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->lineEditAltezzaR, FormatLunghezza(), -1e99, 1e99, value))
        return;
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::AltezzaRec3D, value);
}

void MainWindow::on_comboBoxMaterialeR_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    CTipoMateriale* material = index > 0 ? materiale.value(index, nullptr) : nullptr;
    if (m_scene && !m_scene->selectedItems().isEmpty())
        m_scene->applicaProprieta(Proprieta::MaterialeRettangolo, material);
    else
        defaultRect()->setMateriale(material);
    usaRenderOneFrame();
}

void MainWindow::on_checkBox_visualizzapoligoni_2_clicked(bool checked)
{
    // The flag travels in the document's defaults block.
    if (visibiliPolDocfa != checked)
        setWindowModified(true);
    visibiliPolDocfa = checked;
    if (m_scene)
        m_scene->update();
}

void MainWindow::on_comboBox_tipologia_rettangoli_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    modificaRettangoli(this, [index](CTipoRetRec* r) { r->setTipologia(index); });
}
