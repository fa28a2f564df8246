// The photoreal render window, from the 3D toolbar and the menu.
#include "app/mainwindow.h"

#include "app/renderavanzato.h"
#include "geometry3d/osprayviewermain.h"

void MainWindow::on_toolButton_renderingAvanzato_clicked()
{
    if (!m_viewerOSPRay) {
        m_serviziRender = new RenderAvanzato(this);
        m_viewerOSPRay = new OSPRayViewerMain(this, this, m_renderLetto);
        m_viewerOSPRay->setServizi(m_serviziRender);
        m_viewerOSPRay->show();
        return;
    }
    m_viewerOSPRay->raiseAll();
    m_viewerOSPRay->show();
}

void MainWindow::on_actionRendring_avanzato_triggered()
{
    on_toolButton_renderingAvanzato_clicked();
}
