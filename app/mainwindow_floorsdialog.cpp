// The floors dialog, from the menu and from the active floor's button.

#include "mainwindow.h"

#include "Dialog/dialogcaratpiani.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/ogre3dwin.h"

void MainWindow::on_actionPiani_triggered()
{
    DialogCaratPiani dialog(this);
    dialog.initTable();
    if (dialog.exec() != QDialog::Accepted)
        return;
    aggiornaPiani(true);
    // Levels, names and the floors shown in 3D may all have changed.
    if (m_ogreApp) {
        for (CTipoLucRec* floor : qAsConst(mainHdl))
            m_ogreApp->updateLayer(floor);
        aggiornaModello3D();
    }
}

void MainWindow::on_toolButton_pnAtt_clicked()
{
    on_actionPiani_triggered();
}
