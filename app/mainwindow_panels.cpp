#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "scene/scene.h"
#include "scene/tabellaproprieta.h"

// The ">" buttons leave currentPanel alone, so the general page keeps
// working on the element kind the panel was showing.

void MainWindow::on_toolButton_altrosegmento_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altrosegmento_2_clicked()
{
    ui->stackedWidget->setCurrentIndex(kkAltroCloud);
}
void MainWindow::on_toolButton_altrospoligono_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altromesh_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altrocerchio_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altroarco_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altrorettangolo_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altroscala_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altroimmagini_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altrooggetto_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altromuro_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altroaperture_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altroluce_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}
void MainWindow::on_toolButton_altropunti_clicked()
{
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}

void MainWindow::on_toolButton_indietro_clicked()
{
    if (currentPanel >= 0 && currentPanel < ui->stackedWidget->count())
        ui->stackedWidget->setCurrentIndex(currentPanel);
}

void MainWindow::on_toolButton_indietro_2_clicked()
{
    ui->stackedWidget->setCurrentIndex(kCloudPanel);
}

// --- 3D-point page ---

void MainWindow::on_horizontalSliderScala_sliderReleased()
{
    pushUndoCommand(new PropertyCommand<qreal>(Proprieta::ScalaPunto,
                                               scene() ? scene()->selectedItems() : QList<QGraphicsItem*>(),
                                               ui->horizontalSliderScala->value() / 10.0, this));
}

void MainWindow::on_checkBoxMostraALtezza_clicked(bool checked)
{
    pushUndoCommand(new PropertyCommand<bool>(Proprieta::MostraAltezza,
                                              scene() ? scene()->selectedItems() : QList<QGraphicsItem*>(),
                                              checked, this));
}
