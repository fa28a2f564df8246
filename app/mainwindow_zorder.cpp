// The main window's stacking-order commands.
#include "mainwindow.h"

#include "scene/graphicsview.h"
#include "scene/scene.h"

void MainWindow::on_actionIn_fondo_triggered()
{
    // The guard comes first, so when it answers true neither the scene nor the keyboard focus is
    // touched.
    if (selezioneAssente())
        return;
    m_scene->PortaIndietro();
    m_view->setFocus();
}

void MainWindow::on_actionIn_cima_triggered()
{
    if (selezioneAssente())
        return;
    m_scene->PortaAvanti();
    m_view->setFocus();
}

void MainWindow::on_actionSotto_triggered()
{
    if (selezioneAssente())
        return;
    // A false answer from the scene only adds a status message; focus goes back to the view either
    // way, so keyboard input reaches the drawing again after the click.
    if (!m_scene->PortaSotto())
        mostraMessaggioStato(tr("Nessun elemento sovrapposto sotto la selezione: l'ordine resta com'è"));
    m_view->setFocus();
}

void MainWindow::on_actionSopra_triggered()
{
    if (selezioneAssente())
        return;
    if (!m_scene->PortaSopra())
        mostraMessaggioStato(tr("Nessun elemento sovrapposto sopra la selezione: l'ordine resta com'è"));
    m_view->setFocus();
}
