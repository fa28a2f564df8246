// The window while a hidden-line run lasts: the run lets events through to
// repaint its progress, and nothing the user clicks meanwhile may start
// another run or free the lists it works on.
#include "mainwindow.h"
#include "ui_mainwindow.h"

namespace {

// Only what the run turned off is turned on again.
const char* const kSpentoDallaVista = "spentoDallaVistaVettoriale";

template <typename T>
void spegni(T* target, bool running)
{
    if (running) {
        if (target->isEnabled()) {
            target->setProperty(kSpentoDallaVista, true);
            target->setEnabled(false);
        }
    } else if (target->property(kSpentoDallaVista).toBool()) {
        target->setProperty(kSpentoDallaVista, QVariant());
        target->setEnabled(true);
    }
}

} // namespace

void MainWindow::vistaVettorialeInCorso(bool running)
{
    spegni(ui->frame_paletteVR, running);
    spegni(ui->actionApri, running);
    // New and the recent files come in as Open does.
    spegni(ui->actionNuovo_Disegno, running);
    spegni(ui->menuApri_recenti->menuAction(), running);
}
