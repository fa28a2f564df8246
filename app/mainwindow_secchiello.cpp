// The paint bucket tool: the scene fills on the release of its gesture.

#include "app/mainwindow.h"

#include "scene/scene.h"

void MainWindow::on_actionEsegui_Secchiello_triggered()
{
    Scene* s = scene();
    if (!s)
        return;
    // Straight into the scene: the measure tool stays as it is.
    switch (gPOF.modoSecchiello) {
    case kSecchielloClickNum: s->sceneMode = kSecchielloClick; break;
    case kSecchielloRettangoloNum: s->sceneMode = kSecchielloRettangolo; break;
    default: s->sceneMode = kSecchielloEntrambi; break;
    }
    s->clearSelection();
    s->setSecchielloCursor();
}
