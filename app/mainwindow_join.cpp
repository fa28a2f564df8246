// The main window's commands that join the selected segments and polylines
// of the active floor.
#include "mainwindow.h"

#include "core/utility.h"

void MainWindow::on_actionCongiungi_segmenti_contigui_triggered()
{
    // Every kind of element may stay selected while the join runs.
    selezionaTutto = true;
    const int steps = undoStack->count();
    const bool ran = utility::SubCongiungiSegmentiInSpezzate(currentLayer(), false, false);
    selezionaTutto = false;
    if (!ran)
        mostraMessaggioStato(tr("Seleziona almeno tre segmenti da congiungere"));
    else if (undoStack->count() == steps)
        mostraMessaggioStato(tr("Nessuno dei segmenti selezionati ne tocca un altro: niente da congiungere"));
}

void MainWindow::on_actionCongiungi_spezzate_contigue_triggered()
{
    selezionaTutto = true;
    const int steps = undoStack->count();
    const bool ran = utility::SubCongiungiSpezzate(currentLayer(), false);
    selezionaTutto = false;
    if (!ran)
        mostraMessaggioStato(tr("Seleziona almeno due spezzate da congiungere"));
    else if (undoStack->count() == steps)
        mostraMessaggioStato(tr("Nessuna delle spezzate selezionate ne tocca un'altra: niente da congiungere"));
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
