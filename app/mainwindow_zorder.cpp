// The main window's stacking-order commands.
#include "mainwindow.h"

#include "scene/graphicsview.h"
#include "scene/scene.h"

void MainWindow::on_actionIn_fondo_triggered()
{
    m_scene->PortaIndietro();
    m_view->setFocus();
}

void MainWindow::on_actionIn_cima_triggered()
{
    m_scene->PortaAvanti();
    m_view->setFocus();
}

void MainWindow::on_actionSotto_triggered()
{
    m_scene->PortaSotto();
    m_view->setFocus();
}

void MainWindow::on_actionSopra_triggered()
{
    m_scene->PortaSopra();
    m_view->setFocus();
}
