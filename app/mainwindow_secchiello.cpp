// The paint bucket tool: the scene fills on the release of its gesture.

#include "app/mainwindow.h"

#include "Dialog/dialogparametrisecchiello.h"
#include "scene/scene.h"

void MainWindow::on_actionEsegui_Secchiello_triggered()
{
    Scene* s = scene();
    if (!s)
        return;
    // Straight into the scene: the measure tool stays as it is.
    s->sceneMode = modoSecchiello();
    s->clearSelection();
    s->setSecchielloCursor();
    switch (s->sceneMode) {
    case kSecchielloClick: mostraMessaggioStato(tr("Clicca all'interno dell'area da riempire")); break;
    case kSecchielloRettangolo: mostraMessaggioStato(tr("Traccia il rettangolo dell'area da riempire")); break;
    default: mostraMessaggioStato(tr("Clicca all'interno dell'area da riempire o traccia un rettangolo")); break;
    }
}

void MainWindow::on_actionPreferenze_secchiello_triggered()
{
    DialogParametriSecchiello dialog(this);
    dialog.exec();
}
