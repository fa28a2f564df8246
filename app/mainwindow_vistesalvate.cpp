// The saved 3D views of the camera page: the current camera kept under a
// name, overwritten or dropped. Keeping a view is no undo step but it
// changes the document.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QGraphicsScene>

#include "core/utility.h"
#include "elements/cameraitem.h"

namespace {

// A copy of the camera that lives outside the drawing.
cameraItem* copiaFuoriScena(cameraItem* camera)
{
    auto* view = static_cast<cameraItem*>(camera->newclone());
    if (view->scene())
        view->scene()->removeItem(view);
    return view;
}

} // namespace

void MainWindow::on_toolButton_AggiungiVitsa_clicked()
{
    const QString name = ui->lineEdit_NomeVista->text();
    if (name.isEmpty()) {
        utility::alertMessage(tr("Manca il nome della vista"));
        return;
    }
    if (!mycamera)
        return;
    mycamera->setNomeVista(name);
    cameraItem* view = copiaFuoriScena(mycamera);
    view->setNomeVista(name);
    savedView.append(view);
    // Only the name is shown: no view is applied, no step is made.
    m_SospendiUndoRedo = true;
    ui->comboBox_vista->addItem(name);
    ui->comboBox_gestioneviste->addItem(name);
    ui->comboBox_vista->setCurrentIndex(ui->comboBox_vista->count() - 1);
    m_SospendiUndoRedo = false;
    setModificato(true);
}

void MainWindow::on_toolButton_CancellaVista_clicked()
{
    const int index = ui->comboBox_gestioneviste->currentIndex();
    if (index < 8 || index - 8 >= savedView.size())
        return;
    delete savedView.takeAt(index - 8);
    ui->comboBox_vista->removeItem(index);
    ui->comboBox_gestioneviste->removeItem(index);
    setModificato(true);
}

void MainWindow::on_toolButton_ModificaVista_clicked()
{
    const int index = ui->comboBox_gestioneviste->currentIndex();
    if (index < 8 || index - 8 >= savedView.size() || !mycamera)
        return;
    const QString name = ui->lineEdit_NomeVista->text();
    mycamera->setNomeVista(name);
    cameraItem* view = savedView.at(index - 8);
    view->clone(mycamera);
    view->setNomeVista(name);
    ui->comboBox_vista->setItemText(index, name);
    ui->comboBox_gestioneviste->setItemText(index, name);
    setModificato(true);
}

void MainWindow::on_comboBox_gestioneviste_activated(int index)
{
    ui->comboBox_vista->setCurrentIndex(index);
    on_comboBox_vista_activated(index);
}
