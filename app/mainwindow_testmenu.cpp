// The actions of the "Test" menu: checks and probes for the developers.

#include "app/mainwindow.h"

#include <QUndoStack>

#include "core/utility.h"
#include "scene/scene.h"

void MainWindow::on_actionProva_action_triggered()
{
    utility::printMemoryUsage();
    utility::printAvailableMemory();
}

void MainWindow::on_actionOgre3D_triggered()
{
    const int removed = utility::checkTerminator(m_scene);
    utility::alertMessage(utility::tr("Totali terminatori cancellati:%1").arg(removed));
}

void MainWindow::on_actionSetMinimumRendedSize_1_triggered()
{
    m_scene->setMinimumRenderSize(1.0);
}

// Closes a macro left open and empties the bin of deleted elements.
void MainWindow::on_actionAction_provvisoria_triggered()
{
    if (undoStack)
        undoStack->endMacro();
    emptyGarbage();
}
