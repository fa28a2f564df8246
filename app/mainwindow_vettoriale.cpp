// The window while a hidden-line run lasts: the run lets events through to
// repaint its progress, and nothing the user clicks meanwhile may start
// another run or free the lists it works on.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "core/spentodurante.h"

namespace {

// Only what the run turned off is turned on again.
const char* const kSpentoDallaVista = "spentoDallaVistaVettoriale";

} // namespace

void MainWindow::vistaVettorialeInCorso(bool running)
{
    spentoDurante(ui->frame_paletteVR, running, kSpentoDallaVista);
    spentoDurante(ui->actionApri, running, kSpentoDallaVista);
    // New and the recent files come in as Open does.
    spentoDurante(ui->actionNuovo_Disegno, running, kSpentoDallaVista);
    spentoDurante(ui->menuApri_recenti->menuAction(), running, kSpentoDallaVista);
}
