// The main window's commands that join the selected segments and polylines
// of the active floor.
#include "mainwindow.h"

#include "core/utility.h"

void MainWindow::on_actionCongiungi_segmenti_contigui_triggered()
{
    // Every kind of element may stay selected while the join runs.
    selezionaTutto = true;
    utility::SubCongiungiSegmentiInSpezzate(currentLayer(), false, false);
    selezionaTutto = false;
}

void MainWindow::on_actionCongiungi_spezzate_contigue_triggered()
{
    selezionaTutto = true;
    utility::SubCongiungiSpezzate(currentLayer(), false);
    selezionaTutto = false;
}

void MainWindow::on_actionCompatta_segmenti_triggered()
{
    utility::SubCongiungiSpezzate(currentLayer(), false);
}

void MainWindow::on_actionCongiungi_segmenti_e_spezzate_triggered()
{
    utility::SubCongiungiSegmentiESpezzate(currentLayer(), false);
}

void MainWindow::on_toolButton_unisciinpoligono_clicked()
{
    utility::SubCongiungiSegmentiESpezzate(currentLayer(), false);
}
