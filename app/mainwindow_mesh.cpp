// The mesh tool's kind buttons and its menu action.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "elements/ctipomeshrec.h"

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
