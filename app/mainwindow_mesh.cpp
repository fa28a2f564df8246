// The mesh tool's kind buttons, its menu action and the mesh page.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <cmath>

#include <QtMath>

#include "app/campodigitato.h"
#include "core/myformatter.h"
#include "elements/ctipomeshrec.h"
#include "scene/scene.h"

// New meshes take their kind from the default mesh.
void MainWindow::on_toolButton_GridMesh_clicked()
{
    if (CTipoMeshRec* def = defaultMesh())
        def->m_tipoMesh = kGridMesh;
}

void MainWindow::on_toolButton_Trimesh_clicked()
{
    if (CTipoMeshRec* def = defaultMesh())
        def->m_tipoMesh = kTriMesh;
}

// As in the other menu actions: the tool a moment later.
void MainWindow::on_actionMesh_e_TriMesh_triggered()
{
    ui->toolButton_Mesh->animateClick(100);
}

// --- the mesh page: undo steps over the selected meshes, or over the
// default mesh when none is selected ---

void MainWindow::on_lineEdit_quotamesh_editingFinished()
{
    double value = 0;
    if (m_scene && CampoDigitato::reale(ui->lineEdit_quotamesh, FormatLunghezza(), -1e99, 1e99, value))
        m_scene->applicaProprieta(Proprieta::QuotaMesh, value);
}

// The slope travels in degrees; the page's own unit button says how it
// was typed.
void MainWindow::on_lineEdit_meshpendenza_editingFinished()
{
    if (!m_scene)
        return;
    double value = 0;
    if (ui->radioButton_percentualemesh->isChecked()) {
        if (CampoDigitato::reale(ui->lineEdit_meshpendenza, FormatCoefficienti(), -99, 99, value,
                                 CampoDigitato::NonVuoto))
            m_scene->applicaProprieta(Proprieta::PendenzaMesh, qRadiansToDegrees(std::atan(value / 100)));
    } else if (CampoDigitato::reale(ui->lineEdit_meshpendenza, FormatAngle(), -89, 89, value,
                                    CampoDigitato::NonVuoto)) {
        m_scene->applicaProprieta(Proprieta::PendenzaMesh, value);
    }
}

void MainWindow::on_checkBox_meshbordivisibili_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::BordiVisibiliMesh, checked);
}

void MainWindow::on_checkBox_reticolovisibile_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::ReticoloVisibileMesh, checked);
}

void MainWindow::on_comboBox_materialemesh_currentIndexChanged(int index)
{
    if (!m_scene || index < 0)
        return;
    CTipoMateriale* material = index > 0 ? materiale.value(index, nullptr) : nullptr;
    if (m_scene->selectedItems().isEmpty())
        defaultMesh()->setMateriale(material);
    else
        m_scene->applicaProprieta(Proprieta::MaterialeMesh, material);
    usaRenderOneFrame();
}

void MainWindow::on_checkBox_meshsmussa_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::MeshSmussa, checked);
}

void MainWindow::on_comboBox_mappaturamesh_currentIndexChanged(int index)
{
    if (m_scene && index >= 0)
        m_scene->applicaProprieta(Proprieta::MappaturaMesh, index);
}

// The grid of new meshes: the default mesh only, no undo step.
void MainWindow::on_lineEdit_numerorighemesh_editingFinished()
{
    int value = 0;
    if (CampoDigitato::intero(ui->lineEdit_numerorighemesh, FormatCoefficienti(), 1, 3000, value,
                              CampoDigitato::NonVuoto))
        defaultMesh()->setNumPartiY(value);
}

void MainWindow::on_lineEdit_numerocolonnemesh_editingFinished()
{
    int value = 0;
    if (CampoDigitato::intero(ui->lineEdit_numerocolonnemesh, FormatCoefficienti(), 1, 3000, value,
                              CampoDigitato::NonVuoto))
        defaultMesh()->setNumPartiX(value);
}

void MainWindow::on_radioButtongradimesh_clicked(bool)
{
    CTipoMeshRec* def = defaultMesh();
    def->setTipoPendenza(kPenGradi);
    ui->lineEdit_meshpendenza->setText(FormatAngle()->formatReal(def->pendenzaSol));
}

void MainWindow::on_radioButton_percentualemesh_clicked(bool)
{
    CTipoMeshRec* def = defaultMesh();
    def->setTipoPendenza(kPenPercent);
    ui->lineEdit_meshpendenza->setText(
        FormatCoefficienti()->formatReal(std::tan(qDegreesToRadians(def->pendenzaSol)) * 100));
}
