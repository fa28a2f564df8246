// The paint bucket tool: the scene fills on the release of its gesture.

#include "app/mainwindow.h"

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
