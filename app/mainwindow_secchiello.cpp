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
}

void MainWindow::on_actionPreferenze_secchiello_triggered()
{
    DialogParametriSecchiello dialog(this);
    dialog.exec();
}
